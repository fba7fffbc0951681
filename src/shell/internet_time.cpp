/*
 * Passes the network clock's reply to the caller as a local DateTime; a failure is logged and
 * still answered, with false.
 */
#include "shell/internet_time.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "platform/network.hpp"

namespace Zib {

using namespace engine;

void InternetTime::GetInternetTimeSafe(Handle<Component> host, Callback<bool, DateTime> answer) {
  platform::Network::Get().RequestTime([host, answer](const platform::NetworkTime& result) {
    if (!result.succeeded) Log::Info("No network time: {}", result.error);
    // Tested when the reply comes, since the host may have gone or been switched off during the
    // wait.
    if (host && host->node->IsActiveInScene())
      answer(result.succeeded, DateTime::FromInstant(result.time).ToLocalTime());
  });
}

bool InternetTime::CheckInternetConnection() { return platform::Network::Get().CheckConnection(); }

}  // namespace Zib
