#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tovalune::builder {

class Output;

/// Makes one asset, or a few that belong together. Jobs run side by side and in no set order, so
/// none may depend on another's files.
struct Job {
  std::string name;  ///< "family/asset"
  std::function<void(Output&)> run;
};

using Jobs = std::vector<Job>;

/// Told, by one thread at a time, how many of the jobs are done.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

/// Runs the jobs on all cores. Once one has thrown no more are started, and its error is thrown
/// from here with the job's name before it.
void runJobs(const Jobs& jobs, Output& output, const Progress& progress = {});

}  // namespace tovalune::builder
