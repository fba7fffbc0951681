#pragma once

#include "engine/scene/component.hpp"
#include "shell/date_time.hpp"

namespace Zib {

using namespace shell;

struct InternetTime {
  // Answers once, in a later frame, with whether the network's clock could be read, and with that clock in the
  // device's zone or else the device's own time before the request. A host that is inactive by then hears nothing.
  static void GetInternetTimeSafe(engine::Handle<engine::Component> host, engine::Callback<bool, DateTime> answer);
  // Blocks until the time host answers.
  static bool CheckInternetConnection();
};

}  // namespace Zib

namespace shell {
using Zib::InternetTime;
}  // namespace shell
