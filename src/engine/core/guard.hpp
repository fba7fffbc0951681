#pragma once

namespace engine {

// Logs the exception that is being handled as a fault. Only inside a catch block.
void ReportCurrentException() noexcept;

// Runs game code so that an exception ends only that call. Answers whether it ran to its end.
template <class Function>
bool Guarded(Function&& function) {
  try {
    function();
    return true;
  } catch (...) {
    ReportCurrentException();
    return false;
  }
}

}  // namespace engine
