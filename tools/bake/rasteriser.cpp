/*
 * Converts an SVG to a PNG in a child process. The SVG is put in a memory file that serves as the
 * child's standard input, and two more collect its output and its messages. These are read only
 * after the wait for the child, when they are complete.
 */
#include "rasteriser.hpp"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace bake {
namespace {

// A child's standard stream. Unlike a pipe it never fills up, so nobody has to pump it.
class MemoryFile {
 public:
  // Close-on-exec keeps this descriptor out of children that other threads spawn; the dup2 copies
  // made for our own child lack the flag.
  explicit MemoryFile(const std::string& bytes = {}) : descriptor(memfd_create("bake", MFD_CLOEXEC)) {
    // pwrite leaves the file offset at 0, where the child starts to read. If memfd_create failed,
    // this fails too and throws.
    Check(pwrite(descriptor, bytes.data(), bytes.size(), 0), bytes.size());
  }
  MemoryFile(const MemoryFile&) = delete;
  ~MemoryFile() { close(descriptor); }

  std::string Read() const {
    // The seek finds the size but moves the offset that the child shares, so the child must be
    // done by now.
    std::string bytes(static_cast<size_t>(lseek(descriptor, 0, SEEK_END)), '\0');
    Check(pread(descriptor, bytes.data(), bytes.size(), 0), bytes.size());
    return bytes;
  }

  const int descriptor;

 private:
  static void Check(ssize_t moved, size_t wanted) {
    if (moved != static_cast<ssize_t>(wanted)) throw std::system_error(errno, std::generic_category(), "memory file");
  }
};

}  // namespace

std::string Rasterise(const std::string& svg, double scale) {
  const MemoryFile input(svg), output, errors;
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, input.descriptor, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, output.descriptor, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, errors.descriptor, STDERR_FILENO);

  std::string program = BAKE_RSVG_CONVERT, zoom = fmt::format("--zoom={}", scale);
  // No argument names a file, so the program reads standard input and writes standard output.
  char* const arguments[] = {program.data(), zoom.data(), nullptr};
  // Pictures are already drawn side by side; the filters' own threads would only fight for the cores.
  char oneThread[] = "RAYON_NUM_THREADS=1";
  char* const environment[] = {oneThread, nullptr};
  pid_t child = 0;
  const int failure = posix_spawn(&child, program.c_str(), &streams, nullptr, arguments, environment);
  posix_spawn_file_actions_destroy(&streams);
  // posix_spawn returns the error number instead of setting errno.
  if (failure) throw std::system_error(failure, std::generic_category(), program);

  int status = 0;
  // The raw status is nonzero for a failing exit code and for death by a signal alike.
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("rsvg-convert: " + errors.Read());
  return output.Read();
}

}  // namespace bake
