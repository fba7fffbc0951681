// The level's friend: its script runs once the board first waits, unless the level's tutorial was done before; while
// it shows, the shop and the boosters stand aside and the attempt is not saved.
#include "engine/render/sprite.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "minigames/match3/board_view.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "shell/sound/sound_player.hpp"

namespace match3 {
namespace {

constexpr float kHandSpeed = 2;  // scene units a second, from cell to cell

std::string FriendPicture(const std::string& protoform, const std::string& pose) {
  (void)protoform;  // the one friend there is
  return fmt::format("match3/people/friend_{}", pose.empty() ? "happy" : pose);
}

}  // namespace

void Match3Game::MakeTutorial() {
  tutorial_.reset();
  highlightShown_.clear();
  if (tutorialView.highlight) tutorialView.highlight->Destroy();
  tutorialSettings_ = {};
  const std::vector<TutorialAction> script = LevelScript(board->Design());
  if (script.empty()) return;
  tutorial_ = std::make_unique<TutorialRun>(script);
  tutorial_->Created(tutorialSettings_);
  settings.mBoostersEnable = tutorialSettings_.mBoostersEnable;
  settings.sBoostersEnable = tutorialSettings_.sBoostersEnable;
  settings.showHints = tutorialSettings_.showHints;
}

void Match3Game::StepTutorial(float dt) {
  if (!tutorial_ || !board) return;
  if (!tutorial_->IsStarted()) {
    if (board->Mode() != PlayingMode::Wait) return;
    // Read by the design being played, written by the counter when it ends.
    const bool isCompleted = Store::Get(fmt::format("{}{}", kTutorialKey, playedLvl)).has_value();
    tutorial_->Start(*board, isCompleted);
    if (tutorial_->WasShown()) {
      settings.allowsToSave = false;
      if (boosterPanelScript) boosterPanelScript->CloseAll();
      if (shopButton) shopButton->SetActive(false);
      if (mapButton) mapButton->SetActive(false);
    }
  }
  const bool wasDone = tutorial_->IsDone();
  tutorial_->Step(*board, dt);
  settings.mBoostersEnable = tutorialSettings_.mBoostersEnable;
  settings.sBoostersEnable = tutorialSettings_.sBoostersEnable;
  settings.showHints = tutorialSettings_.showHints;
  if (!wasDone && tutorial_->IsDone() && tutorial_->WasShown()) EndTutorial();
}

void Match3Game::EndTutorial() {
  settings.allowsToSave = true;
  Store::SetInt(fmt::format("{}{}", kTutorialKey, currentLvl), 1);
  if (boosterPanelScript) boosterPanelScript->ClosePanel();
  if (shopButton) shopButton->SetActive(true);
  if (mapButton) mapButton->SetActive(true);
}

void Match3Game::ClickBubble() {
  if (!tutorial_ || !tutorialView.bubble || !tutorialView.bubble->IsActiveSelf()) return;
  shell::PlaySound("Bubble");
  tutorial_->Click();
}

void Match3Game::DrawTutorial(float dt) {
  TutorialView& v = tutorialView;
  if (!v.canvas) return;
  const TutorialRun::Look* look = tutorial_ && !tutorial_->IsDone() ? &tutorial_->View() : nullptr;
  v.canvas->SetActive(look && look->isShown);
  if (v.highlight) v.highlight->SetActive(look && look->isShown);
  if (!look || !look->isShown) return;
  // The bubble, and the friend at each corner.
  if (look->say) {
    if (!v.bubble->IsActiveSelf()) {
      v.bubble->SetActive(true);
      v.bubbleLabel->SetText(look->sayLocalized ? Text(Phrase(*look->say)) : Text(*look->say));
    }
  } else {
    v.bubble->SetActive(false);
  }
  for (int corner = 0; corner < 2; ++corner) {
    const auto& shown = look->characters[corner];
    v.corners[corner]->SetActive(shown.has_value());
    if (shown) v.friends[corner]->sprite = LoadSprite(FriendPicture(shown->first, shown->second));
  }
  // The highlight under the chips of its cells.
  if (look->highlight != highlightShown_ && view) {
    highlightShown_ = look->highlight;
    if (v.highlight) v.highlight->Destroy();
    v.highlight = view->cells->AddChild("tutorial/highlight");
    for (const Int2 cell : look->highlight) {
      const look::PictureView glow =
          look::Shape(v.highlight, "solid", Vec2(view->cell * 0.98f), Color::Hex(0xfff08a, 0.9f))
              .At(view->ToPixels(Board::SlotCenter(cell)));
      look::AddPulse(glow);
    }
  }
  // The hand: tapping a lone cell, or going through the cells in order (a swap's two, a chain's every link), over and
  // over.
  v.hand->SetActive(!look->hand.empty() && view);
  if (look->hand.empty() || !view) return;
  handClock_ += dt;
  Vec2 point = Board::SlotCenter(look->hand.front());
  if (look->hand.size() == 1) {
    constexpr float kTapCycle = 0.9f;
    point += Vec2(0, 0.12f * kSlotOffset * std::abs(std::sin(handClock_ * 3.14159f / kTapCycle)));
  } else {
    float length = 0;
    for (size_t i = 1; i < look->hand.size(); ++i) {
      length += Length(Board::SlotCenter(look->hand[i]) - Board::SlotCenter(look->hand[i - 1]));
    }
    const float cycle = length / kHandSpeed + 0.6f;
    float along = Clamp01((std::fmod(handClock_, cycle) - 0.3f) / (length / kHandSpeed)) * length;
    for (size_t i = 1; i < look->hand.size(); ++i) {
      const Vec2 from = Board::SlotCenter(look->hand[i - 1]), to = Board::SlotCenter(look->hand[i]);
      const float piece = Length(to - from);
      point = from + (to - from) * Clamp01(along / std::max(0.01f, piece));
      if ((along -= piece) <= 0) break;
    }
  }
  const Vec2 at = view->ToPixels(point);
  v.hand->SetLocalPosition({view->node->LocalPosition().x + at.x + 18, view->node->LocalPosition().y + at.y - 30, 0});
}

}  // namespace match3
