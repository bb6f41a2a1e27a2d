/*
 * A pool of threads, one for each core, takes task numbers from a shared counter until they run
 * out or a task throws. One mutex guards the counters, the first error and the progress calls; the
 * tasks themselves run outside it.
 */
#include "assets/builder/core/Job.hpp"

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

void runJobs(const Jobs& jobs, Output& output, const Progress& progress) {
  runOnAllCores(
      jobs.size(), [&](std::size_t job) { jobs[job].run(output); },
      [&](std::size_t job) { return jobs[job].name; }, progress);
}

void runOnAllCores(std::size_t count, const std::function<void(std::size_t)>& task,
                   const std::function<std::string(std::size_t)>& nameOf,
                   const Progress& progress) {
  std::mutex mutex;
  std::size_t started = 0;
  std::size_t done = 0;
  std::optional<std::string> firstError;

  const auto takeTask = [&]() -> std::optional<std::size_t> {
    const std::scoped_lock lock(mutex);
    // After an error, tasks already running still go on to their end, since the threads are
    // joined.
    if (firstError || started == count) return std::nullopt;
    return started++;
  };
  const auto work = [&] {
    while (const std::optional<std::size_t> number = takeTask()) {
      try {
        task(*number);
        const std::scoped_lock lock(mutex);
        if (progress) progress(++done, count);
      } catch (const std::exception& error) {
        // The lock from the try block is released by now, even if progress threw.
        const std::scoped_lock lock(mutex);
        if (!firstError) firstError = nameOf(*number) + ": " + error.what();
      }
    }
  };

  // hardware_concurrency may give 0 when it can't tell.
  std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();
  if (firstError) fail("{}", *firstError);
}

}  // namespace tovalune::builder
