#pragma once

#include "engine/core/event.hpp"

// The window of a received gift opens over whatever is running, and stops time until it closes.
namespace hub::GiftWindow {

inline engine::Event<> OnGetGiftOpen;
inline engine::Event<> OnGetGiftClose;

}  // namespace hub::GiftWindow
