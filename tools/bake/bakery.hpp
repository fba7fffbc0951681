#pragma once

#include "job.hpp"

namespace bake {

struct Folders {
  fs::path source, output;
  fs::path cache;  // Results by recipe, shared between build folders. Empty for none.
};

struct Report {
  int written = 0, removed = 0;
  std::vector<std::string> errors;
};

// Brings the output folder up to date with the source folder, touching only what has changed.
Report Bake(const Folders& folders);

}  // namespace bake
