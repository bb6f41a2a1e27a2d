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

/// Runs `task` for each of 0 .. count - 1, side by side on all cores, and tells `progress` of each
/// that is done. Once one has thrown no more are started, and its error is thrown from here with
/// `nameOf` its number before it.
void runOnAllCores(std::size_t count, const std::function<void(std::size_t)>& task,
                   const std::function<std::string(std::size_t)>& nameOf,
                   const Progress& progress = {});

}  // namespace tovalune::builder
