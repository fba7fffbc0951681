// A modal question of several answers: the asker fills it, shows the panel "Question" and waits while `Wait()` is
// true; an answer button calls `SetResult` with its index, which hides the panel again. It holds no widgets of its
// own: the scene's panel reads it and calls back, so the automatic player can ask where no scene runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace match3 {

class Question {
 public:
  // The scene's dialog, while the scene holds one.
  static inline Question* main = nullptr;

  std::string title, descritpion;
  std::vector<std::string> answers;  // answer button i shows answers[i]; buttons past the last are hidden
  bool wainting = false;             // an answer is awaited
  int Result = -1;                   // the index of the chosen answer
  // Shows or hides the panel "Question", not at once.
  std::function<void(bool visible)> showPanel;

  // With no answers nothing is asked (and the error is logged).
  void Ask(std::string title, std::string question, std::vector<std::string> answers);
  void SetResult(int index);
  int GetResult() const { return Result; }
  bool Wait() const { return wainting; }
};

}  // namespace match3
