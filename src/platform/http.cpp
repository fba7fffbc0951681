/*
 * Makes one blocking GET with curl and keeps just the status and the "date" header, which
 * ParseHttpDate can turn into a time. Each HttpGet sets up its own request, and curl calls
 * AbortWhenCancelled during the transfer, so another thread can end it by setting the flag. When
 * the transfer fails, the status stays 0 and the error text says why.
 */
#include "platform/http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <memory>
#include <sstream>

namespace platform {
namespace {

// It must report the full size: curl takes a smaller number for a write error and ends the
// transfer.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

int AbortWhenCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

}  // namespace

HttpAnswer HttpGet(const std::string& address, float timeoutSeconds, const std::atomic<bool>& cancelled) {
  // Runs once, even with several threads, and the result is kept: after a failed start, every
  // later call gets the error too.
  static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(started ? curl_easy_init() : nullptr,
                                                                    curl_easy_cleanup);
  HttpAnswer answer;
  if (!request) {
    answer.error = "the HTTP library did not start";
    return answer;
  }

  CURL* curl = request.get();
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // To curl, a time-out of 0 means "for ever".
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
  // Progress calls are off by default, and without them `cancelled` would never be read.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancelled);

  if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
    answer.error = curl_easy_strerror(result);
    return answer;
  }
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_header* date = nullptr;
  // The -1 asks for the last request's headers, so after a redirect the date is that of the final
  // answer.
  if (curl_easy_header(curl, "date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK) answer.date = date->value;
  return answer;
}

std::optional<std::chrono::sys_seconds> ParseHttpDate(const std::string& text) {
  using namespace std::chrono;
  constexpr size_t kLength = sizeof("Mon, 10 Mar 2025 12:00:00 GMT") - 1;
  if (text.size() != kLength) return std::nullopt;

  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  std::tm parts{};
  if (!(stream >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S GMT"))) return std::nullopt;

  const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
  // get_time accepts day 31 in any month, so "31 Feb" gets this far and is refused here.
  if (!date.ok()) return std::nullopt;
  return sys_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

}  // namespace platform
