#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::Application {

inline constexpr std::string_view kProductName = "Slime Toy";
std::string_view Version();

// Asks the host to quit after this frame.
void Quit();
bool IsQuitRequested();
// From the quit callbacks on, and while the scenes are torn down.
bool IsQuitting();
bool IsInBackground();

// The user's language as a lower-case code such as "en" or "ru". Always "en" in a sandbox, so that runs repeat.
std::string SystemLanguage();

// Runs `call` on the main thread at the start of the next frame. The only operation that is safe on any thread;
// a call from another thread must not capture handles, which belong to the main thread.
void Post(std::function<void()> call);

}  // namespace engine::Application
