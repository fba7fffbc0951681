#include "engine/core/event.hpp"

namespace engine {

// Every button has one, so it is compiled once.
template class Callback<>;
template class Event<>;

}  // namespace engine
