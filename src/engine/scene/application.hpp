#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"

namespace engine {
class Node;
}

namespace engine::Application {

inline constexpr std::string_view kProductName = "Slime Toy";
inline constexpr std::string_view kCompanyName = "Slime Toy Makers";
std::string_view Version();

// Asks the host to quit after this frame.
void Quit();
bool IsQuitRequested();
bool IsInBackground();

// Holds the game still behind a full-screen overlay, whatever it does with the time scale: both clocks, routines and
// sequences wait, and only the components inside `overlay` are updated, by Time::UnscaledDelta. An absent node ends it.
void PauseAllBut(Handle<Node> overlay);

// The user's language as a lower-case code such as "en" or "ru". Always "en" in a sandbox, so that runs repeat.
std::string SystemLanguage();

// Runs `call` on the main thread at the start of the next frame. The only operation that is safe on any thread;
// a call from another thread must not capture handles, which belong to the main thread.
void Post(std::function<void()> call);

}  // namespace engine::Application
