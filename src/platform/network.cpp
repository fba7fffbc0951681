/*
 * Asks the settings' time host for the time on a worker thread and carries the answer forward with
 * the boot clock, so that requests within the next minute need no network. Requests that come
 * while one is under way share its answer. The worker posts its result back to the main thread, so
 * the waiting list and the stored answer are not touched from two threads.
 */
#include "platform/network.hpp"

#include <fmt/format.h>

#include <ctime>
#include <thread>
#include <utility>

#include "platform/http.hpp"
#include "platform/settings.hpp"

namespace platform {
namespace {

using namespace std::chrono;

constexpr auto kAnswerLifetime = 60s;
constexpr auto kShortestTrip = 5ms;

// Unlike the wall clock it cannot be set, and unlike the steady clock it runs on while the machine sleeps.
microseconds SinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return seconds(now.tv_sec) + microseconds(now.tv_nsec / 1000);
}

class HttpNetwork : public Network {
 public:
  // The jthread joins after this body, so the flag handed to the request must be raised first.
  ~HttpNetwork() override { isCancelled = true; }

  void RequestTime(Callback<const NetworkTime&> answer) override {
    const WallClock::Instant deviceTime = WallClock::Now();
    if (isCutOff) {
      AnswerSoon(answer, {false, deviceTime, "no connection"});
    } else if (host.empty()) {
      AnswerSoon(answer, {true, deviceTime});
    } else if (HasFreshAnswer()) {
      Later([this, answer] { answer({true, HostTime()}); });
    } else {
      waiting.push_back({answer, deviceTime});
      // The first to wait starts the request, the others join it. Receive empties the list, and
      // the next one to wait starts another.
      if (waiting.size() == 1) Ask();
    }
  }

  bool CheckConnection() override {
    if (isCutOff) return false;
    return host.empty() || HttpGet(host, timeout, isCancelled).Succeeded();
  }

 private:
  struct Request {
    Callback<const NetworkTime&> answer;
    WallClock::Instant deviceTime;
  };

  // No sooner than a host could, however fast the frames run: the day counter ignores a time that equals the device's.
  void AnswerSoon(const Callback<const NetworkTime&>& answer, const NetworkTime& result) {
    Later([this, answer, result] {
      abs(WallClock::Now() - result.time) < kShortestTrip ? AnswerSoon(answer, result) : answer(result);
    });
  }

  bool HasFreshAnswer() const { return answeredAt && SinceBoot() - *answeredAt < kAnswerLifetime; }
  // Needs a stored answer. One of 12:00:00, taken 100 s after boot, reads 12:00:30 at 130 s.
  WallClock::Instant HostTime() const { return answeredTime + (SinceBoot() - *answeredAt); }

  void Ask() {
    // The posted call holds the id, not `this`: the service may be gone when it runs, and the
    // answer is then dropped.
    worker = std::jthread([this, id = Id()] {
      Application::Post([id, answer = HttpGet(host, timeout, isCancelled)] {
        if (const auto self = Handle<HttpNetwork>::FromId(id)) self->Receive(answer);
      });
    });
  }

  void Receive(const HttpAnswer& http) {
    std::string error = http.error;
    const auto date = ParseHttpDate(http.date);
    if (http.status >= 400) error = fmt::format("the time host answered with status {}", http.status);
    if (error.empty() && !date) error = "the time host sent no readable date";
    if (error.empty()) {
      answeredTime = *date;
      answeredAt = SinceBoot();
    }
    // The list is emptied before the walk, so a receiver that asks again after a failure joins a
    // new list and starts a new request.
    for (const Request& request : std::exchange(waiting, {})) {
      Guarded([&] { request.answer({error.empty(), error.empty() ? answeredTime : request.deviceTime, error}); });
    }
  }

  const std::string host = Settings::Get().timeHost;
  const float timeout = Settings::Get().networkTimeout;
  std::vector<Request> waiting;
  WallClock::Instant answeredTime;
  std::optional<microseconds> answeredAt;
  std::atomic<bool> isCancelled = false;
  std::jthread worker;  // last, so that it is joined before what it reads is gone
};

}  // namespace

std::unique_ptr<Network> Network::MakeLocal() { return std::make_unique<HttpNetwork>(); }

}  // namespace platform
