/*
 * Compares the folder's stamp with the inputs, and if they differ or only some jobs are wanted,
 * runs the jobs and then those for the sheets. A full run writes its stamp last, so one that
 * throws leaves none.
 */
#include "assets/builder/core/Build.hpp"

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/Output.hpp"
#include "assets/builder/core/Stamp.hpp"

namespace tovalune::builder {

std::size_t build(const BuildRequest& request, const std::function<Jobs(const Sources&)>& plan,
                  const Progress& progress) {
  const Stamp stamp(request.out);
  const std::string inputs = fingerprint("/proc/self/exe", request.sources);
  if (!request.only && stamp.matches(inputs)) return 0;

  const Sources sources(request.sources);
  Jobs jobs = plan(sources);
  if (request.only) {
    std::erase_if(jobs,
                  [&](const Job& job) { return job.name.find(*request.only) == job.name.npos; });
    if (jobs.empty()) fail("no job's name holds \"{}\"", *request.only);
  } else {
    // The stamp lists these files, so this must come before revoke deletes it.
    stamp.removeFiles();
  }
  stamp.revoke();

  Output output(request.out, request.only ? Output::Frames::Loose : Output::Frames::InSheets);
  runJobs(jobs, output, progress);
  // A sheet's frames are complete only once all other jobs have run.
  runJobs(output.takeSheetJobs(), output);

  const std::vector<std::string> files = output.files();
  if (!request.only) stamp.write(inputs, files);
  return files.size();
}

}  // namespace tovalune::builder
