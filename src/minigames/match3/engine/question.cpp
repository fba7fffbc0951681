/*
 * Holds one question at a time; Ask and SetResult both update the state before calling
 * `showPanel`, so a panel that reads it back sees the new state.
 */
#include "minigames/match3/engine/question.hpp"

#include "engine/core/log.hpp"

namespace match3 {

void Question::Ask(std::string title_, std::string question, std::vector<std::string> answers_) {
  if (answers_.empty()) {
    engine::Log::Error("Question without answers!");
    return;
  }
  title = std::move(title_);
  descritpion = std::move(question);
  answers = std::move(answers_);
  wainting = true;
  if (showPanel) showPanel(true);
}

void Question::SetResult(int index) {
  wainting = false;
  Result = index;
  if (showPanel) showPanel(false);
}

}  // namespace match3
