/*
 * Turns a source folder into an output folder, redoing just the work whose result could differ.
 * Plan reads the sources and lists jobs, Bake compares their fingerprints with the manifest of the
 * last run, RunAll makes the stale ones on several threads, and Produce takes a result from the
 * cache where it can. An error while planning ends the run before the output is touched, whereas a
 * failing job costs only its own file. The manifest is written both before and after the jobs.
 */
#include "bakery.hpp"

#include <fmt/core.h>

#include <atomic>
#include <set>
#include <thread>

#include "dice.hpp"
#include "files.hpp"
#include "formats.hpp"
#include "lines.hpp"

namespace bake {
namespace {

constexpr auto kCacheLife = std::chrono::days(30);

// The fingerprint of each file that the last run left in the output folder.
using Manifest = std::map<std::string, std::string>;
constexpr const char* kManifestName = ".baked";

Manifest ReadManifest(const fs::path& folder) {
  Manifest manifest;
  // The first blank ends the fingerprint, so a file name may contain blanks: "stale a b.png" gives
  // the file "a b.png". With no manifest the map is empty and each job counts as new.
  for (const std::string& line : Split(ReadFile(folder / kManifestName).value_or(""), '\n'))
    if (const size_t blank = line.find(' '); blank != std::string::npos)
      manifest[line.substr(blank + 1)] = line.substr(0, blank);
  return manifest;
}

void WriteManifest(const fs::path& folder, const Manifest& manifest) {
  std::string text;
  for (const auto& [file, fingerprint] : manifest) text += fmt::format("{} {}\n", fingerprint, file);
  WriteFile(folder / kManifestName, text);
}

// BAKE_VERSION follows this tool's sources, so that a change to the tool bakes everything anew.
std::string Fingerprint(const Job& job) {
  // The output's name is left out, so equal recipes with the same extension share a cache entry.
  // What a job's bytes depend on must therefore show in its recipe or in BAKE_VERSION, or an old
  // result would be reused.
  return fmt::format("{:016x}{}", Hash(job.recipe, Hash(BAKE_VERSION)), job.output.extension().string());
}

std::string MustRead(const fs::path& path) {
  auto bytes = ReadFile(path);
  if (!bytes) throw Error(path.string(), "cannot be read");
  return std::move(*bytes);
}

void PlanFile(Source source, Jobs& jobs, std::vector<Source>& phrases) {
  const fs::path extension = source.path.extension();
  if (extension == ".svg") return PlanSvg(source, jobs);
  if (extension == ".emoji") return PlanEmoji(source, jobs);
  if (extension == ".textures") return PlanTextures(source, jobs);
  if (extension == ".sounds") return PlanSounds(source, jobs);
  // Phrase files are gathered instead of planned one by one, because PlanPhrases takes them
  // together. A .tsv elsewhere is copied like other plain files.
  if (extension == ".tsv" && *source.path.begin() == "phrases") return phrases.push_back(std::move(source));
  if (extension != ".md") jobs.push_back({source.path, source.path.string(), std::move(source.text)});
}

Jobs Plan(const fs::path& folder, std::vector<std::string>& errors) {
  // Catches the Error of a single step, so that one run can report the mistakes of several files.
  const auto attempt = [&errors](const auto& step) {
    try {
      step();
    } catch (const Error& error) {
      errors.emplace_back(error.what());
    }
  };
  // The set sorts the paths, so jobs and errors come in an order that does not hang on how the
  // file system lists a folder.
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.insert(entry.path());

  Jobs jobs{{"fonts/main.ttf", BAKE_MAIN_FONT, MustRead(BAKE_MAIN_FONT)}};
  std::vector<Source> phrases;
  for (const fs::path& file : files)
    attempt([&] { PlanFile({file.lexically_relative(folder), MustRead(file)}, jobs, phrases); });
  attempt([&] { PlanPhrases(phrases, jobs); });

  std::map<fs::path, std::string> origins;
  for (const Job& job : jobs) {
    const auto [first, isNew] = origins.emplace(job.output, job.origin);
    // Two jobs writing one file would leave the result to chance. An .emoji file that names "cat"
    // beside a plain cat.png is such a clash; .meta files may repeat.
    if (!isNew && job.output.extension() != ".meta")
      errors.emplace_back(
          Error(job.origin, fmt::format("{} is also made by {}", job.output.string(), first->second)).what());
  }
  return jobs;
}

std::string Produce(const Job& job, const fs::path& cache) {
  if (!job.make) return job.recipe;
  if (cache.empty()) return job.make();
  const fs::path entry = cache / Fingerprint(job);
  // An empty entry counts as missing and is made again.
  if (auto cached = ReadFile(entry); cached && !cached->empty()) return std::move(*cached);
  std::string bytes = job.make();
  try {
    WriteFile(entry, bytes);
  } catch (const std::exception&) {
    // A cache that cannot be written only costs time.
  }
  return bytes;
}

void PruneCache(const fs::path& cache) {
  std::error_code ignored;
  // Age runs from the last write, and a cache hit does not renew it, so an entry in steady use is
  // also made anew after 30 days.
  const auto oldest = fs::file_time_type::clock::now() - kCacheLife;
  for (const auto& entry : fs::directory_iterator(cache, ignored))
    if (const auto written = entry.last_write_time(ignored); !ignored && written < oldest) fs::remove(entry, ignored);
}

// Gives each job's error, or an empty text.
std::vector<std::string> RunAll(const Jobs& jobs, const Folders& folders) {
  std::vector<std::string> errors(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic counter gives each index to one worker. Each slot of errors thus has a single
    // writer and needs no lock.
    for (size_t i; (i = next++) < jobs.size();) {
      try {
        WriteFile(folders.output / jobs[i].output, Produce(jobs[i], folders.cache));
      } catch (const std::exception& error) {
        errors[i] = Error(jobs[i].origin, error.what()).what();
      }
    }
  };
  // The count may be reported as 0 or 1, and half of either is 0, so at least one worker is
  // forced.
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency() / 2, 1u));
  for (auto& worker : workers) worker = std::jthread(work);
  // Clearing joins the threads, which must be done before errors is returned.
  workers.clear();
  return errors;
}

}  // namespace

Report Bake(const Folders& folders) {
  Report report;
  Jobs jobs = Plan(folders.source, report.errors);
  if (!report.errors.empty()) return report;

  Manifest before = ReadManifest(folders.output), after;
  for (const Job& job : jobs) after[job.output] = Fingerprint(job);
  std::erase_if(jobs, [&](const Job& job) {
    // A file deleted from the output is made again even if its fingerprint still matches. Looking
    // up a new file adds an empty fingerprint to `before`, which differs from a real one.
    return before[job.output] == after[job.output] && fs::exists(folders.output / job.output);
  });
  // With no jobs left the manifests can still differ, when a source has gone and its output has to
  // be removed.
  if (jobs.empty() && before == after) return report;

  for (const auto& [file, fingerprint] : before)
    if (!after.contains(file)) report.removed += fs::remove(folders.output / file);

  // Until a job is known to have succeeded its file counts as stale, even if this run is interrupted.
  for (const Job& job : jobs) after[job.output] = "stale";
  WriteManifest(folders.output, after);
  const std::vector<std::string> errors = RunAll(jobs, folders);
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (errors[i].empty()) {
      after[jobs[i].output] = Fingerprint(jobs[i]);
      ++report.written;
    } else {
      report.errors.push_back(errors[i]);
    }
  }
  WriteManifest(folders.output, after);
  PruneCache(folders.cache);
  return report;
}

}  // namespace bake
