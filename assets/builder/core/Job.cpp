#include "assets/builder/core/Job.hpp"

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

void runJobs(const Jobs& jobs, Output& output, const Progress& progress) {
  std::mutex mutex;
  std::size_t started = 0;
  std::size_t done = 0;
  std::optional<std::string> firstError;

  const auto takeJob = [&]() -> const Job* {
    const std::scoped_lock lock(mutex);
    return firstError || started == jobs.size() ? nullptr : &jobs[started++];
  };
  const auto work = [&] {
    while (const Job* job = takeJob()) {
      try {
        job->run(output);
        const std::scoped_lock lock(mutex);
        if (progress) progress(++done, jobs.size());
      } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        if (!firstError) firstError = job->name + ": " + error.what();
      }
    }
  };

  std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();
  if (firstError) fail("{}", *firstError);
}

}  // namespace tovalune::builder
