#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace platform {

struct HttpAnswer {
  long status = 0;    // 0: nobody answered
  std::string date;   // the "date" header, when there was one
  std::string error;  // why nobody answered

  bool Succeeded() const { return status >= 200 && status <= 298; }
};

// A GET whose body is thrown away. Blocks until the answer, the time-out, or `cancelled` is set.
HttpAnswer HttpGet(const std::string& address, float timeoutSeconds, const std::atomic<bool>& cancelled);

// Reads exactly "Mon, 10 Mar 2025 12:00:00 GMT".
std::optional<std::chrono::sys_seconds> ParseHttpDate(const std::string& text);

}  // namespace platform
