#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/node.hpp"

namespace Zib {
class OfflineCashController;
}

namespace economy {

// The bonus panel's page with the piggy bank. The controller goes on `keeper`, which must always be active.
Handle<Zib::OfflineCashController> AddPiggyBank(Handle<Node> page, Handle<Node> keeper);

}  // namespace economy
