#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The packaged assets. A resource path has no extension and never leaves the package: "Sounds/click".
namespace engine::Assets {

// Beside the program in a build folder, or under share/ in an installed copy.
const std::filesystem::path& Root();
// For tools that work on the sources, and for tests.
void SetRoot(std::filesystem::path folder);

// The file of a resource, trying each extension (".png"; "" for a path that has its own). Reports nothing.
std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions);

// The resource's bytes. A missing one is reported, and gives nothing.
std::optional<std::string> Read(std::string_view path, std::string_view extension);

// The names, without extension, of the resources directly in a folder, with numbers in order: 2 before 10.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// Logs a fault. `kind` is "sprite", "sound", "phrase" and the like.
void ReportMissing(std::string_view kind, std::string_view path);

// What is loaded by path stays loaded while anything holds it, and a little longer: each cache of it names here how it
// gives back what only the cache holds. A scene that loads alone asks for that at the end of its frame, once the
// scenes before it are freed, so that what only they used goes (pictures, atlas pages, textures, sounds, shaders).
// Tables stay: they are small, and slow to read again.
void AddCache(std::function<void()> releaseUnused);
void ReleaseUnused();
// How many releases there were. What a cache can make again, it may also give back when it was not used since the last.
int Releases();
void ReleaseUnusedAtFrameEnd();
// At the frame's end: whether a release was asked for, and is done.
bool ReleaseIfAsked();

}  // namespace engine::Assets
