/*
 * Runs the network clock against a small HTTP server on the loopback interface and checks when a
 * reply counts as network time, when it counts as a connection and how often the host is asked.
 * Serve starts the server and writes its port into the settings, so it comes before the first
 * request; Ask then runs frames until the answer arrives.
 */
#include "platform/network.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/assets/files.hpp"
#include "platform/http.hpp"
#include "support/engine_test.hpp"

namespace platform {

namespace {

using namespace std::chrono;

const std::string kDated = "HTTP/1.1 200 OK\r\nDate: Tue, 01 Jul 2031 08:30:15 GMT\r\nContent-Length: 0\r\n\r\n";
constexpr auto kHostTime = sys_days(2031y / July / 1) + 8h + 30min + 15s;

// Gives every request on a loopback port the same reply; with none, it keeps the caller waiting.
class Server {
 public:
  Server(std::string reply, milliseconds delay) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    // The port was left at zero, so the system picks a free one and getsockname reads it back.
    // With no accepting thread, the backlog still lets a caller connect, and it then waits until
    // its own timeout.
    EXPECT_TRUE(bind(listener, name, size) == 0 && listen(listener, 4) == 0 && getsockname(listener, name, &size) == 0);
    port = ntohs(address.sin_port);
    if (reply.empty()) return;
    thread = std::jthread([this, reply, delay] {
      for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
        char request[2048];
        requests += recv(client, request, sizeof request, 0) > 0;
        std::this_thread::sleep_for(delay);
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
    });
  }
  ~Server() {
    // The shutdown makes the blocked accept fail, which ends the loop, and assigning an empty
    // thread joins it. Only then is the descriptor closed, so the thread cannot use a number that
    // has been given out again.
    shutdown(listener, SHUT_RDWR);
    thread = {};
    close(listener);
  }

  int port = 0;
  std::atomic<int> requests = 0;

 private:
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::jthread thread;
};

class NetworkTest : public EngineTest {
 protected:
  void Serve(const std::string& reply, milliseconds delay = 0ms) {
    // Keeps a proxy set in the environment from taking the loopback requests.
    setenv("no_proxy", "127.0.0.1", 1);
    server.emplace(reply, delay);
    const auto settings = fmt::format(R"({{"timeHost": "http://127.0.0.1:{}/", "networkTimeout": {}}})", server->port,
                                      reply.empty() ? 0.05 : 30);
    ASSERT_TRUE(WriteFile(folder.Path() / "settings.json", settings));
  }

  // A failure has to arrive as an answer too, because nothing else ends the loop. The callback
  // must come in a later frame, not from within RequestTime.
  NetworkTime Ask() {
    std::optional<NetworkTime> answer;
    Network::Get().RequestTime([&](const NetworkTime& time) { answer = time; });
    EXPECT_FALSE(answer) << "it answered inside the call";
    while (!answer) RunFrames();
    return *answer;
  }

  std::optional<Server> server;
};

TEST_F(NetworkTest, WithNoHostTheDeviceClockSucceedsUntilTheNetworkIsCutOff) {
  const auto now = WallClock::Now();
  const NetworkTime answer = Ask();
  EXPECT_TRUE(answer.succeeded && Network::Get().CheckConnection());
  EXPECT_EQ(answer.time, now);

  Network::isCutOff = true;
  EXPECT_FALSE(Ask().succeeded || Network::Get().CheckConnection());
  // The flag is static and would outlive this test, cutting off those that run after it.
  Network::isCutOff = false;
}

TEST_F(NetworkTest, ASlowHostIsAskedOnceForManyRequests) {
  Serve(kDated, 100ms);
  int others = 0;
  Network::Get().RequestTime([&](const NetworkTime& time) { others += time.succeeded; });
  // The 100 ms delay keeps the first request open while Ask makes a second, and one reply serves
  // both. The third is answered from the time already obtained, so the server still counts one
  // request.
  EXPECT_EQ(Ask().time, kHostTime);
  EXPECT_EQ(others, 1);
  const NetworkTime again = Ask();
  EXPECT_TRUE(again.succeeded && again.time >= kHostTime);
  EXPECT_EQ(server->requests, 1);
}

// The two flags differ for a 200 without a date: the host was reached, but the time falls back to
// the device clock.
struct Reply {
  std::string text;
  bool givesTime, isConnected;
};
class ReplyTest : public NetworkTest, public testing::WithParamInterface<int> {};
const Reply kReplies[] = {
    {kDated, true, true},
    {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, true},
    {"HTTP/1.1 299 Odd\r\nDate: yesterday\r\nContent-Length: 0\r\n\r\n", false, false},
    {"HTTP/1.1 503 Busy\r\nDate: Tue, 01 Jul 2031 08:30:15 GMT\r\nContent-Length: 0\r\n\r\n", false, false},
    {"", false, false},
};

TEST_P(ReplyTest, OnlyADatedSuccessIsNetworkTime) {
  const Reply& reply = kReplies[GetParam()];
  Serve(reply.text);
  const auto before = WallClock::Now();
  const NetworkTime answer = Ask();
  EXPECT_EQ(answer.succeeded, reply.givesTime);
  EXPECT_EQ(answer.time, reply.givesTime ? kHostTime : before);
  EXPECT_EQ(Network::Get().CheckConnection(), reply.isConnected);
}
INSTANTIATE_TEST_SUITE_P(Replies, ReplyTest, testing::Range<int>(0, std::size(kReplies)));

TEST(HttpDate, RefusesEveryOtherForm) {
  for (const char* text : {"", "Tue, 31 Jun 2031 08:30:15 GMT", "Tue, 01 Jul 2031 08:30:15 CET",
                           "Tue, 01 Jul 2031 25:30:15 GMT", "Tuesday, 01-Jul-31 08:30:15 GMT"}) {
    EXPECT_FALSE(ParseHttpDate(text)) << text;
  }
}

}  // namespace

}  // namespace platform
