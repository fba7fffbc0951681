#include "minigames/match3/match3_debug.hpp"

#include <cmath>

#include "minigames/match3/board_view.hpp"

#include "minigames/match3/engine/question.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "look/look.hpp"
#include "minigames/match3/level_assistant.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_scene.hpp"
#include "minigames/match3/network_clock.hpp"
#include "minigames/match3/panel.hpp"
#include "shell/ads/ads_manager.hpp"

namespace match3 {

void DebugPanel::Log(const std::string& category, const std::string& name, const std::string& text) {
  if (const auto panel = Instance) panel->lines_[category][name] = text;
}

void DebugPanel::AddAction(const std::string& name, std::function<void()> action) {
  if (const auto panel = Instance) panel->Register(name, std::move(action));
}

void DebugPanel::Run(const std::string& name) {
  const auto panel = Instance;
  if (!panel) return;
  if (const auto it = panel->actions_.find(name); it != panel->actions_.end()) it->second();
}

void DebugPanel::Update() {
  // The frames of the last stretch of real time, a second's worth.
  const float now = Time::Unscaled();
  if (fpsTime < 0) fpsTime = now;
  ++FPSCounter;
  if (now - fpsTime > fpsUpdateDelay) {
    Log("System", "FPS", fmt::format("{}", static_cast<int>(std::nearbyint(FPSCounter / (now - fpsTime)))));
    FPSCounter = 0;
    fpsTime = now;
  }
  std::string text;
  for (const auto& [category, lines] : lines_) {
    text += fmt::format("[{}]\n", category);
    for (const auto& [name, value] : lines) text += fmt::format("{}: {}\n", name, value);
  }
  if (text == shown_ || !label) return;
  shown_ = text;
  label->SetText(text);
}

// The lines of the clock, the players and the board, once a frame.
class Match3Probe : public Component {
 public:
  void Update() override {
    const auto game = Match3Game::Instance;
    if (NetworkClock::now) {
      DebugPanel::Log("System", "True Time", fmt::format("{}", *NetworkClock::now));
      DebugPanel::Log("System", "True Time Local", fmt::format("{}", *NetworkClock::NowLocal()));
    } else {
      DebugPanel::Log("System", "True Time", "Is Unknown");
    }
    DebugPanel::Log("System", "Time Zone", fmt::format("{} h", NetworkClock::timeZone / kTicksPerHour));
    DebugPanel::Log("Online", "Social Mode", "Offline");
    DebugPanel::Log("Ads", "Ready Rewarded Ad", shell::AdsManager::IsRewardedAvailable() ? "1" : "0");
    if (game && game->board) {
      DebugPanel::Log("Session", "Mode", std::string(PlayingModeName(game->board->Mode())));
      DebugPanel::Log("Board", "State", game->board->DebugState());
    }
  }
};

// The panel "Question": what the question dialog asks, with a button for each answer.
class QuestionDialog : public Component {
 public:
  Question question;
  look::DialogView dialog;
  Handle<Node> panel;
  Handle<Label> title, descritpion;
  std::vector<look::ButtonView> answerButtons;

  void OnCreate() override {
    question.showPanel = [this](bool visible) { Show(visible); };
    Question::main = &question;
  }
  void OnDestroy() override {
    if (Question::main == &question) Question::main = nullptr;
  }

 private:
  void Show(bool visible) {
    if (!panel) return;
    if (visible) {
      if (title) title->SetText(question.title);
      if (descritpion) descritpion->SetText(question.descritpion);
      // The card holds the question and a row for each answer.
      const int rows = static_cast<int>(std::min(question.answers.size(), answerButtons.size()));
      const float top = (280 + 120.f * rows) / 2;
      dialog.Fit({600, 2 * top});
      if (descritpion) descritpion->node->SetLocalPosition({0, top - 130, 0});
      for (int i = 0; i < std::ssize(answerButtons); ++i) {
        answerButtons[i]->SetActive(i < rows);
        answerButtons[i]->SetLocalPosition({0, top - 260 - 120.f * i, 0});
        if (i < rows) answerButtons[i].label->SetText(question.answers[i]);
      }
    }
    panel->SetActive(visible);
  }
};

void AddQuestionPanel(Handle<Node> parent) {
  const look::DialogView dialog = look::Dialog(parent, "Question", Text(" "));
  dialog->Add<CPanel>();
  // On the screen, which is active from the start, so that the dialog is there before it is first shown.
  const auto component = parent->Add<QuestionDialog>([&](QuestionDialog& q) {
    q.dialog = dialog;
    q.panel = dialog.node;
    q.title = dialog.title;
    q.descritpion = look::Label(dialog, Text("")).Font(36).Size(520, 110).At(0, 160).label;
  });
  for (int i = 0; i < 3; ++i) {
    const look::ButtonView button =
        look::Button(dialog, fmt::format("question/answer {}", i), i == 0 ? look::Green : look::Blue, Text(" "))
            .Size(440, 100);
    button.OnClick(component, [i](QuestionDialog& self) { self.question.SetResult(i); });
    component->answerButtons.push_back(button);
  }
}

void MovCam::Update() {
  if (!camSet) return;
  const auto held = [](Key key) { return Input::KeyHeld(key); };
  const float nearer = 1 + 0.01f * moveCamSpeed;
  if (held(Key::W)) camSet->SetLocalScale(camSet->LocalScale() * nearer);
  if (held(Key::S) || held(Key::X)) camSet->SetLocalScale(camSet->LocalScale() / nearer);
  if (held(Key::A)) camSet->SetLocalPosition(camSet->LocalPosition() + Vec3(0, moveCamSpeed, 0));
  if (held(Key::D)) camSet->SetLocalPosition(camSet->LocalPosition() - Vec3(0, moveCamSpeed, 0));
  if (Input::KeyPressed(Key::V) && !Scenes::Registered().empty()) Scenes::Load(Scenes::Registered().front());
}

void MovCam::VQuit() {
  if (Input::KeyHeld(Key::T)) Application::Quit();
}

void BuildMatch3LabScene(Handle<Node> root) {
  BuildMatch3Scene(root);
  const look::GroupView lab = look::Screen(root, "lab", look::Layer::Game, 2);
  const auto panel = lab->AddChild("debug")->Add<DebugPanel>();
  root->AddChild("probe")->Add<Match3Probe>();
  // Folded away until the developer opens it.
  const look::GroupView folder = look::Group(lab, "lab/folder").Hidden();
  look::Button(lab, "lab/debug", look::Grey, look::Icon("settings"))
      .Size(72)
      .At(look::kRightX + 10, 240)
      .OnClick(folder.node, [](Node& self) { self.SetActive(!self.IsActiveSelf()); });
  const look::GroupView card = look::Group(folder, "lab/panel").At(150, 140);
  look::Shape(card, "solid", {400, 300}, Color::Hex(0x000000, 0.45f));
  panel->label = look::Label(card, "", look::Style::Caption).Left().Tint(kWhite).Size(380, 280).At(-190, 0).label;
  const auto game = root->GetInChildren<Match3Game>(Inactive::Include);
  root->GetInChildren<LevelAssistant>(Inactive::Include)->takesTestKeys = true;  // the designers' test of a level
  AddQuestionPanel(look::Screen(root, "lab question", look::Layer::Overlay).node);
  root->AddChild("camera")->Add<MovCam>([&](MovCam& camera) {
    camera.camSet = game->view->node;
    camera.moveCamSpeed = 4;
  });
  // The profile's actions.
  const auto add = [game](int amount, bool everything) {
    for (const ItemID item : kAllItemIDs) {
      if (item == ItemID::life || item == ItemID::lifeslot) continue;
      if (!everything && item != ItemID::coin) continue;
      game->user.SetCount(item, game->Count(item) + amount);
    }
    game->SaveProfile();
  };
  panel->Register("Add Coins", [add] { add(100, false); });
  panel->Register("Add Some Stuff", [add] { add(10, true); });
  panel->Register("Clear Data", [game] { game->ClearData(); });
  panel->Register("Unlock all levels", [game] { game->UnlockAllLevels(); });
  panel->Register("Show Video Ads", [] { shell::AdsManager::ShowRewarded(); });
  // The automatic player takes over the board, once the developer answers its question.
  panel->Register("Run AI", [game] { game->RunAI(); });
  // The session's: only while the board waits for a move.
  panel->Register("Complete the level", [game] {
    if (!game->board || !game->board->IsPlaying() || game->board->Mode() != PlayingMode::Wait) return;
    game->board->SetScoreQuietly(game->board->Design().thirdStarScore);
    game->board->Complete();
  });
  panel->Register("Fail the level", [game] {
    if (game->board) game->board->Fail();
  });
  // The board camera's moves that no page of the game makes.
  panel->Register("Slide the board out", [game] {
    if (game->view) game->view->CamTweenReverse();
  });
  panel->Register("Hide the board", [game] {
    if (game->view) game->view->Hide();
  });
  panel->Register("Frame the board", [game] {
    if (game->view) game->view->CamTweenForward(20);
  });
  panel->Register("Add a bomb", [game] {
    if (!game->board || !game->board->IsPlaying() || game->board->Mode() != PlayingMode::Wait) return;
    std::vector<Int2> free;
    // A plain chip of a real colour, which the bomb takes on.
    for (const Slot& slot : game->board->Slots()) {
      const Chip* chip = game->board->ChipAt(slot.position);
      if (slot.active && !slot.HasBlock() && chip && chip->kind == ChipKind::Simple && !chip->destroying &&
          IsPhysicalColor(chip->color)) {
        free.push_back(slot.position);
      }
    }
    std::vector<ChipKind> bombs;
    for (const ChipKind kind : kAllChipKinds) {
      if (IsBomb(kind)) bombs.push_back(kind);
    }
    if (!free.empty()) game->board->PlaceChip(Random::Pick(free), Random::Pick(bombs));
  });
  const look::GroupView buttons = look::Group(folder, "lab/actions").At(150, -40);
  float y = 0;
  for (const auto& [name, action] : panel->Actions()) {
    look::Button(buttons, "lab/" + name, look::Violet, Text(name))
        .Size(300, 48)
        .At(0, y)
        .OnClick(panel, [name](DebugPanel&) { DebugPanel::Run(name); });
    y -= 52;
  }
}

}  // namespace match3
