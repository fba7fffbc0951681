/*
 * Builds the developers' lab: the ordinary match-3 scene with a debug panel, a card of sample
 * widgets, a question dialog and movement keys laid over it. DebugPanel keeps one line for a
 * category and name together and rewrites it in place. Its lines, categories and action buttons
 * are shared by the static calls, which find the panel through `main` and do nothing while that is
 * empty. Match3Probe feeds the panel on its updates and turns its list of delegates into buttons
 * when it starts, so the scene's builder has to fill that list before then. The actions work
 * directly on the game, its board and its view.
 */
#include "minigames/match3/match3_debug.hpp"

#include <cmath>

#include "minigames/match3/board_view.hpp"

#include "minigames/match3/engine/question.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/templates.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_texture.hpp"
#include "look/look.hpp"
#include "minigames/match3/audio_assistant.hpp"
#include "minigames/match3/item_mask.hpp"
#include "minigames/match3/level_assistant.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_scene.hpp"
#include "minigames/match3/network_clock.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/widgets.hpp"
#include "platform/device.hpp"
#include "shell/ads/ads_manager.hpp"

namespace match3 {

namespace {

bool isLogging = false;  // a line being made logs nothing into the panel again
// Holds the flag for one scope, so that an early return from Log clears it too. It clears to false
// and not to the earlier value, which is enough because Log never makes a second one while the
// flag is set.
struct Logging {
  Logging() { isLogging = true; }
  ~Logging() { isLogging = false; }
};

// Searches inactive nodes as well, since the line of a hidden category is inactive and still has
// to take new text. An empty item gives an empty handle.
Handle<Label> LabelOf(const Handle<Node>& item) {
  return item ? item->GetInChildren<Label>(Inactive::Include) : Handle<Label>();
}

}  // namespace

// False as well when the panel's node is on but something above it in the scene is off.
bool DebugPanel::isActive() { return main && main->node->IsActiveInScene(); }

// The key joins category and name, so "FPS" under "System" lives at "System_FPS" and a later call
// with the same pair updates that line. The same name under another category is a separate line.
void DebugPanel::Log(const std::string& name, const std::string& category, const std::string& message) {
  const Handle<DebugPanel> panel = main;
  if (!panel || isLogging) return;
  const Logging logging;
  const std::string key = category + "_" + name;
  auto [entry, isNew] = messages.try_emplace(key, Message{.name = name, .category = category});
  Message& line = entry->second;
  // Callers repeat their lines each frame, and unchanged text stops here without touching the
  // label. A new line goes on even when its text is empty, as it still has to be given a display.
  if (!isNew && line.text == message) return;
  line.text = message;
  if (isNew) {
    // Without a template or a place for it the message is still remembered, only with no display;
    // Show then leaves it alone.
    if (panel->lineTemplate && panel->logContent) {
      line.display = Instantiate(panel->lineTemplate, panel->logContent);
      line.display->name = "debug/line/" + key;
      line.display->SetLocalScale(1);
      if (const Handle<Label> label = LabelOf(line.display)) {
        // A category other than these three keeps the colour of the template's label.
        label->color = category == "System"    ? systemColor
                       : category == "Warning" ? warningColor
                       : category == "Error"   ? errorColor
                                               : label->color;
      }
    }
    // The category is made on its first line. Show comes after it, so the line takes the state
    // that the new category has just been given.
    if (!categories.contains(category)) panel->AddCategory(category);
  }
  panel->Show(line);
}

// Writes the text and then matches the line to its category. A line whose category is not in the
// map counts as shown.
void DebugPanel::Show(Message& message) {
  if (!message.display) return;
  if (const Handle<Label> label = LabelOf(message.display)) label->SetText(message.name + ": " + message.text);
  const auto category = categories.find(message.category);
  message.display->SetActive(category == categories.end() || category->second.state);
}

void DebugPanel::AddCategory(const std::string& name) {
  // Indexing makes the entry, which has to exist before SetCategoryState below, as that ignores
  // unknown names.
  Category& category = categories[name];
  category.name = name;
  if (categoryTemplate && categoryContent) {
    category.button = Instantiate(categoryTemplate, categoryContent);
    category.button->name = "debug/category/" + name;
    if (const Handle<Label> label = LabelOf(category.button)) label->SetText(name);
    if (const auto button = category.button->GetInChildren<Button>(Inactive::Include)) {
      // Keeps the name, not the entry, and reads the state at the time of the press, so successive
      // presses switch the category back and forth.
      button->onClick.Add(node->Get<DebugPanel>(),
                          [name](DebugPanel& self) { self.SetCategoryState(name, !categories[name].state); });
    }
  }
  // Last, because it fades the toggle made above and sets any lines that already belong to the
  // category.
  SetCategoryState(name, !hideNewCategories);
}

// The one place where a category's state changes: it is stored for lines still to come and applied
// at once to the toggle and the lines already there.
void DebugPanel::SetCategoryState(const std::string& name, bool state) {
  const auto it = categories.find(name);
  if (it == categories.end()) return;
  Category& category = it->second;
  category.state = state;
  // A hidden category's toggle stays, faded.
  if (category.button) {
    for (const Handle<Widget>& widget : category.button->GetAllInChildren<Widget>(Inactive::Include)) {
      widget->alpha = state ? 1 : 0.45f;
    }
  }
  for (auto& [key, message] : messages) {
    if (message.category == name && message.display) message.display->SetActive(state);
  }
  // The action buttons are kept in `buttons`, not among the messages, so the loop above does not
  // reach them.
  if (name == delegatesCategory) {
    for (const auto& [button, item] : buttons) {
      if (item) item->SetActive(state);
    }
  }
}

// Walking the map while calling this is sound because SetCategoryState only looks names up and
// never adds one.
void DebugPanel::ShowAll(bool state) {
  for (auto& [name, category] : categories) SetCategoryState(name, state);
}

// Brings the engine's log into the panel, unless the panel is told to ignore it. Faults are filed
// with the errors, and levels other than those and warnings under "Log".
void DebugPanel::HandleLog(const std::string& text, const std::string& stack, LogLevel type) {
  if (!main || main->ignoreDefLog) return;
  const std::string category = type == LogLevel::Error || type == LogLevel::Fault ? "Error"
                               : type == LogLevel::Warning                        ? "Warning"
                                                                                  : "Log";
  // The hash stands in for a name, so a repeated entry falls on its existing line and adds
  // nothing, while a different text gets a line of its own.
  Log(fmt::format("{}", std::hash<std::string>{}(text + stack)), category, text);
}

// The stack is passed empty, so here the text alone decides which line an entry falls on.
void DebugPanel::OnLog(const LogEntry& entry) { HandleLog(entry.text, "", entry.level); }

// A name stands for one button: adding another action under the same name finds the button already
// made and adds the action to its click.
void DebugPanel::AddDelegate(const std::string& name, std::function<void()> action) {
  const Handle<DebugPanel> panel = main;
  if (!panel) return;
  // Indexing leaves an empty handle under the name when no button can be made. Run and
  // SetCategoryState therefore test the handle as well as the entry.
  Handle<Node>& item = buttons[name];
  if (!item && panel->buttonTemplate && panel->logContent) {
    item = Instantiate(panel->buttonTemplate, panel->logContent);
    item->name = "debug/delegate/" + name;
    if (const Handle<Label> label = LabelOf(item)) label->SetText(name);
    if (const auto button = item->GetInChildren<Button>(Inactive::Include)) button->node->name = "lab/" + name;
    if (!categories.contains(delegatesCategory)) panel->AddCategory(delegatesCategory);
    // If the category was there before, nothing else would hide a button added while it is
    // switched off.
    item->SetActive(categories[delegatesCategory].state);
  }
  if (!item) return;
  if (const auto button = item->GetInChildren<Button>(Inactive::Include)) {
    button->onClick.Add(panel, [action = std::move(action)](DebugPanel&) { action(); });
  }
}

// Raises the click directly, without the pointer, so the action runs even when its button is
// hidden or the panel is locked. An unknown name does nothing.
void DebugPanel::Run(const std::string& name) {
  if (!main) return;
  const auto it = buttons.find(name);
  if (it == buttons.end() || !it->second) return;
  if (const auto button = it->second->GetInChildren<Button>(Inactive::Include)) button->onClick.Raise();
}

void DebugPanel::Lock() { SetLocked(true); }

void DebugPanel::Unlock() { SetLocked(false); }

// Locked, the panel fades and the game under it takes the pointer; only the unlock button stays live.
void DebugPanel::SetLocked(bool state) {
  locked = state;
  // The controls and the toggles go out as the unlock button comes in, so one state always shows
  // the opposite of the other.
  if (controlPanel) controlPanel->SetActive(!state);
  if (categoryContent) categoryContent->SetActive(!state);
  if (group) {
    group->alpha = state ? 0.5f : 1;
    group->blocksPointer = !state;
  }
  if (unlockButton) unlockButton->node->SetActive(state);
}

void DebugPanel::SwitchDefLog() {
  ignoreDefLog = !ignoreDefLog;
  SetColorOfDefLog();
}

void DebugPanel::SetColorOfDefLog() {
  if (!deflogButton) return;
  // Green means that the engine's log is being ignored, white that it is taken in.
  if (const auto image = deflogButton->node->Get<UISprite>()) image->color = ignoreDefLog ? Color(0, 1, 0, 1) : kWhite;
}

void DebugPanel::Close() { node->SetActive(false); }

// Removes the lines but keeps the categories with their states and the action buttons. A line
// logged again afterwards is built anew and obeys its category.
void DebugPanel::Clear() {
  for (auto& [key, message] : messages) {
    if (message.display) message.display->Destroy();
  }
  messages.clear();
}

void DebugPanel::OnCreate() {
  // Set before anything else, as the static calls reach the panel only through it.
  main = node->Get<DebugPanel>();
  if (onlyInDebugMode && !isDebugBuild) {
    // Emptied before the node goes, so that in a build without debugging the static calls return
    // at once.
    main = {};
    node->Destroy();
    return;
  }
  if (group) group->node->SetActive(true);
  if (unlockPanel) unlockPanel->SetActive(true);
  const Handle<DebugPanel> self = main;
  // Takes a plain function pointer, so the presses below can capture nothing and get the panel as
  // their argument. A button that the scene left out is skipped.
  const auto wire = [&](const Handle<Button>& button, void (*press)(DebugPanel&)) {
    if (button) button->onClick.Add(self, press);
  };
  wire(lockButton, [](DebugPanel& panel) { panel.Lock(); });
  wire(unlockButton, [](DebugPanel& panel) { panel.Unlock(); });
  wire(clearButton, [](DebugPanel& panel) { panel.Clear(); });
  wire(deflogButton, [](DebugPanel& panel) { panel.SwitchDefLog(); });
  wire(showAllButton, [](DebugPanel& panel) { panel.ShowAll(true); });
  wire(hideAllButton, [](DebugPanel& panel) { panel.ShowAll(false); });
  wire(closeButton, [](DebugPanel& panel) { panel.Close(); });
  // Runs in both cases, because unlocking also has work to do: it hides the unlock button and sets
  // the group's alpha and pointer.
  lockOnStart ? Lock() : Unlock();
  SetColorOfDefLog();
  // Comes after the early return above, so a panel that is being thrown away never listens.
  // OnDestroy takes the listener off again.
  engine::Log::OnEntry.Add(self, &DebugPanel::OnLog);
}

void DebugPanel::Update() {
  // The frames of the last stretch of real time.
  const float now = Time::Unscaled();
  // A negative time marks that counting has not begun; the first update then opens the stretch.
  if (fpsTime < 0) fpsTime = now;
  ++FPSCounter;
  if (now - fpsTime <= fpsUpdateDelay) return;
  // The frames are divided by the time that really passed, not by the delay: 31 frames in 0.52
  // seconds give 59.6, shown as 60.
  Log("FPS", "System", fmt::format("{}", static_cast<int>(std::nearbyint(FPSCounter / (now - fpsTime)))));
  FPSCounter = 0;
  fpsTime = now;
  // Static, so the platform is asked for the identifier once and the answer is reused.
  static const std::string device = platform::DeviceUniqueIdentifier();
  Log("DeviceID", "System", device);
}

void DebugPanel::OnDestroy() {
  engine::Log::OnEntry.RemoveAll(node->Get<DebugPanel>());
  // If another panel has become `main` by now, the shared maps belong to it and must stay. The
  // listener above is this panel's own and goes in either case.
  if (main && main != node->Get<DebugPanel>()) return;
  main = {};
  categories.clear();
  messages.clear();
  buttons.clear();
}

// The lines of the clock, the players and the board, once a frame.
class Match3Probe : public Component {
 public:
  // The developers' actions, made into the panel's buttons once it has woken.
  std::vector<std::pair<std::string, std::function<void()>>> delegates;

  // The actions are moved out of the list, so it serves for a single start.
  void Start() override {
    for (auto& [name, action] : delegates) DebugPanel::AddDelegate(name, std::move(action));
  }

  void Update() override {
    const auto game = Match3Game::Instance;
    // The clock's value may be empty, so both times are read only inside this branch.
    if (NetworkClock::now) {
      DebugPanel::Log("True Time", "System", fmt::format("{}", *NetworkClock::now));
      DebugPanel::Log("True Time Local", "System", fmt::format("{}", *NetworkClock::NowLocal()));
    } else {
      DebugPanel::Log("True Time", "System", "Is Unknown");
    }
    DebugPanel::Log("Time Zone", "System", fmt::format("{} h", NetworkClock::timeZone / kTicksPerHour));
    DebugPanel::Log("Social Mode", "Online", "Offline");
    DebugPanel::Log("Ready Rewarded Ad", "Ads", fmt::format("{}", Reference::Get("Ready Rewarded Ad")));
    // The lines about the board wait until there is a game with a board; until then the panel
    // simply lacks them.
    if (game && game->board) {
      DebugPanel::Log("Mode", "Session", std::string(PlayingModeName(game->board->Mode())));
      DebugPanel::Log("State", "Board", game->board->DebugState());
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
    // The callback holds a bare `this`. The question is a member of the same component, so the
    // callback does not outlive what it points to.
    question.showPanel = [this](bool visible) { Show(visible); };
    Question::main = &question;
  }
  void OnDestroy() override {
    // Cleared only while it still points here, so a dialog that has taken over since is left in
    // place.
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
      // Half the card's height, measured up from its centre. Two answers make a card of 280 + 240
      // = 520, so `top` is 260, the question stands at 130 and the answers at 0 and -120.
      const float top = (280 + 120.f * rows) / 2;
      dialog.Fit({600, 2 * top});
      if (descritpion) descritpion->node->SetLocalPosition({0, top - 130, 0});
      for (int i = 0; i < std::ssize(answerButtons); ++i) {
        // Buttons beyond the answers are hidden, since an earlier question may have used them.
        // Answers beyond the buttons are not shown.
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
    // The index sent back is the answer's place in the question's list, because Show writes answer
    // `i` on button `i`.
    button.OnClick(component, [i](QuestionDialog& self) { self.question.SetResult(i); });
    component->answerButtons.push_back(button);
  }
}

void MovCam::Update() {
  if (!camSet) return;
  const auto held = [](Key key) { return Input::KeyHeld(key); };
  // With the lab's speed of 4 this is 1.04. W multiplies by it on each update and S or X divides
  // by it, so equal numbers of updates cancel out. The step takes no account of the frame's
  // length.
  const float nearer = 1 + 0.01f * moveCamSpeed;
  if (held(Key::W)) camSet->SetLocalScale(camSet->LocalScale() * nearer);
  if (held(Key::S) || held(Key::X)) camSet->SetLocalScale(camSet->LocalScale() / nearer);
  if (held(Key::A)) camSet->SetLocalPosition(camSet->LocalPosition() + Vec3(0, moveCamSpeed, 0));
  if (held(Key::D)) camSet->SetLocalPosition(camSet->LocalPosition() - Vec3(0, moveCamSpeed, 0));
  // Acts once for a press, not while the key is held. The test for an empty list has to come
  // first, as there would be no front to load.
  if (Input::KeyPressed(Key::V) && !Scenes::Registered().empty()) Scenes::Load(Scenes::Registered().front());
}

void MovCam::VQuit() {
  if (Input::KeyHeld(Key::T)) Application::Quit();
}

namespace {

// The panel's look: a dark card with its controls along the top, the categories' toggles under them and a scrolling
// column of lines and actions below.
Handle<DebugPanel> AddDebugPanel(Handle<Node> root, look::GroupView lab) {
  // The component sits beside the folder and not inside it, so the panel goes on collecting lines
  // while its card is folded away. The handles set below have to be in place before OnCreate wires
  // them.
  const auto panel = lab->AddChild("debug")->Add<DebugPanel>();
  const look::GroupView folder = look::Group(lab, "lab/folder").Hidden();
  const look::GroupView card = look::Group(folder, "lab/panel").At(0, 40);
  // This is what SetLocked fades and closes to the pointer, together with everything on the card.
  panel->group = card->Add<engine::Panel>();
  look::Shape(card, "solid", {690, 820}, Color::Hex(0x000000, 0.6f));

  const look::GroupView controls = look::Group(card, "lab/controls").At(0, 370);
  // The name serves as both the node's name and the caption. The buttons are 108 wide and 112
  // apart, which leaves 4 between them.
  const auto control = [&](const char* name, look::Hue hue, float x) {
    return look::Button(controls, fmt::format("lab/{}", name), hue, Text(name)).Size(108, 56).At(x, 0)->Get<Button>();
  };
  panel->lockButton = control("lock", look::Grey, -280);
  panel->clearButton = control("clear", look::Grey, -168);
  panel->deflogButton = control("log", look::Grey, -56);
  panel->showAllButton = control("show all", look::Blue, 56);
  panel->hideAllButton = control("hide all", look::Blue, 168);
  panel->closeButton = control("close", look::Pink, 280);
  panel->controlPanel = controls;

  const look::GroupView toggles = look::Group(card, "lab/categories").At(0, 316);
  // Five cells of 132 make 660, within the card's width of 690; further categories start a new
  // line.
  toggles->Add<Grid>([](Grid& grid) {
    grid.cellWidth = 132;
    grid.cellHeight = 52;
    grid.maxPerLine = 5;
  });
  panel->categoryContent = toggles;

  const auto scroll = card->AddChild("lab/lines")->Add<ScrollView>([](ScrollView& view) {
    view.size = {670, 560};
    view.clipsChildren = true;
    view.padding = 8;
  });
  scroll->node->SetLocalPosition({0, -110, 0});
  // Lines and action buttons are both instantiated into this column, so they stand mixed in the
  // order they were first made.
  const Handle<Node> column = scroll->Content()->AddChild("column");
  column->Add<Grid>([](Grid& grid) {
    grid.arrangement = Grid::Arrangement::Vertical;
    grid.cellWidth = 660;
    grid.cellHeight = 50;
    grid.maxPerLine = 1000;
  });
  panel->logContent = column;

  // The templates of a line, an action and a category's toggle.
  panel->lineTemplate = engine::Templates::Create(root, "debug line");
  look::Label(panel->lineTemplate, "", look::Style::Caption).Left().Tint(kWhite).Size(640, 44).At(-320, 0);
  panel->buttonTemplate = engine::Templates::Create(root, "debug action");
  look::Button(panel->buttonTemplate, "action", look::Violet, Text(" ")).Size(320, 46);
  panel->categoryTemplate = engine::Templates::Create(root, "debug category");
  look::Button(panel->categoryTemplate, "category", look::Green, Text(" ")).Size(124, 44);

  // While it is locked, the board under it takes the pointer, and only this brings the controls back.
  const look::GroupView unlock = look::Group(folder, "lab/unlock panel").At(look::kRightX + 10, 150);
  // Placed under the folder and not on the card, because the card stops taking the pointer while
  // locked and would take this button with it.
  panel->unlockButton =
      look::Button(unlock, "lab/unlock", look::Amber, look::Icon("lock")).Size(72).Hidden()->Get<Button>();
  panel->unlockPanel = unlock;

  // Opens the panel, or folds it away.
  look::Button(lab, "lab/debug", look::Grey, look::Icon("settings"))
      .Size(72)
      .At(look::kRightX + 10, 240)
      .OnClick(folder.node, [card, unlock](Node& self) {
        // Open means that the folder and the card are both on. If the folder is on and the card
        // off, the press brings the card back and does not fold the folder.
        const bool isOpen = self.IsActiveSelf() && card->IsActiveSelf();
        self.SetActive(!isOpen);
        card->SetActive(true);
        unlock->SetActive(true);
      });
  return panel;
}

// The small pieces that the game's own screens do not hold, at work: a row of hearts given faint colours that show
// opaque, a slider that shows the stored music volume each time the card opens (the card writes it as the audio page
// would), and two squares that a camera draws by their sorting order, not by their order in the tree.
void AddWidgetsCard(Handle<Node> root, look::GroupView lab) {
  const look::GroupView card = look::Group(lab, "lab/widgets").At(0, 40).Hidden();
  // A finger on the card is the card's, not the board's under it.
  look::Shape(card, "solid", {600, 700}, Color::Hex(0x000000, 0.6f)).sprite->takesPointer = true;
  const auto caption = [&](const char* text, float y) {
    look::Label(card, Text(text), look::Style::Caption).Tint(kWhite).Size(560, 40).At(0, y);
  };

  caption("Heart", 300);
  constexpr float kHeartAlpha[] = {0.15f, 0.3f, 0.45f, 0.6f, 0.75f};
  for (int i = 0; i < 5; ++i) {
    const look::PictureView heart = look::Picture(card, look::Icon("heart"), 72)
                                        .At(-200 + 100.f * i, 230)
                                        .Named(fmt::format("lab/heart/{}", i + 1));
    heart.sprite->color = Color::Hex(0xff5c8a, kHeartAlpha[i]);
    heart->Add<Heart>([&](Heart& made) { made.number = i + 1; });
  }

  caption("SliderValueFromMemory: Music Volume", 140);
  const std::string key(AudioAssistant::kMusicVolumeKey);
  const look::LabelView stored =
      look::Label(card, "", look::Style::Body).Tint(kWhite).Size(200, 44).At(0, 20).Named("lab/stored volume");
  // The label and the key are copied in, because the slider and the toggle button call this long
  // after the function has returned.
  const auto show = [label = stored.label, key] {
    if (label) label->SetText(fmt::format("{:.2f}", Store::GetFloat(key, 0)));
  };
  // The value is stored first and the label then reads it back, so the number shown is the one in
  // the store.
  const look::SliderView slider = look::Slider(card, "lab/volume").At(0, 80).OnChange([key, show](float value) {
    Store::SetFloat(key, value);
    show();
  });
  slider->Add<SliderValueFromMemory>([&](SliderValueFromMemory& memory) {
    memory.key = key;
    memory.slider = slider.slider;
  });

  caption("SetSortingLayer: red first in the tree, drawn over", -50);
  // Far off the board, on a layer of their own that only the card's camera sees.
  constexpr int kLayer = 30;
  const Handle<Node> world = root->AddChild("lab sorting");
  world->layer = kLayer;
  world->SetLocalPosition({1000, 0, 0});
  const auto square = [&](const char* name, Color color, Vec3 at, int order) {
    const Handle<SpriteRenderer> sprite = AddSprite(world, name, LoadSprite("look/solid"), 0, at);
    // Set on the square itself as well as on its parent, as the camera below is limited to this
    // layer.
    sprite->node->layer = kLayer;
    sprite->size = Vec2(1);
    sprite->color = color;
    sprite->node->Add<SetSortingLayer>([&](SetSortingLayer& sorting) {
      sorting.type = SetSortingLayer::SortingLayerType::Sprite;
      sorting.sorting.order = order;
    });
  };
  // The squares are one unit wide and overlap by 0.5 across and 0.6 down, and that shared patch is
  // where the order of drawing can be seen.
  square("red", Color::Hex(0xff5c5c), {-0.25f, 0.2f, 0}, 1);
  square("blue", Color::Hex(0x5c8aff), {0.25f, -0.2f, 0}, 0);
  // The camera draws into this texture and the card shows the same one, which is how a piece of
  // the world gets onto a widget.
  const RenderTexturePtr picture = RenderTexture::Create(256, 256);
  const Handle<Node> eye = world->AddChild("camera");
  eye->Add<Camera>([&](Camera& camera) {
    camera.node->SetLocalPosition({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.cullingMask = 1u << kLayer;
    camera.backgroundColor = Color::Hex(0xfff6fb);
    camera.targetTexture = picture;
  });
  const Handle<Node> shown = card->AddChild("lab/sorted");
  shown->SetLocalPosition({0, -190, 0});
  shown->Add<UITexture>([&](UITexture& texture) {
    texture.size = {220, 220};
    texture.texture = picture;
    texture.cornerRadius = 16;
  });

  look::Button(lab, "lab/widgets toggle", look::Grey, look::Icon("heart"))
      .Size(72)
      .At(look::kRightX + 10, 60)
      .OnClick(card.node, [eye, show](Node& self) {
        const bool isOpen = !self.IsActiveSelf();
        self.SetActive(isOpen);
        eye->SetActive(isOpen);  // it draws only while it is seen
        show();
      });
  // Starts off to match the hidden card; from then on the toggle button switches the two together.
  eye->SetActive(false);
}

}  // namespace

void BuildMatch3LabScene(Handle<Node> root) {
  // Has to come first: the game and the level assistant looked up below are made by it, and both
  // are used without a test.
  BuildMatch3Scene(root);
  const look::GroupView lab = look::Screen(root, "lab", look::Layer::Game, 2);
  AddDebugPanel(root, lab);
  AddWidgetsCard(root, lab);
  const auto probe = root->AddChild("probe")->Add<Match3Probe>();
  const auto game = root->GetInChildren<Match3Game>(Inactive::Include);
  root->GetInChildren<LevelAssistant>(Inactive::Include)->takesTestKeys = true;  // the designers' test of a level
  AddQuestionPanel(look::Screen(root, "lab question", look::Layer::Overlay).node);
  root->AddChild("camera")->Add<MovCam>([&](MovCam& camera) {
    // The keys move and scale the board's view and not a camera, so making the view larger looks
    // like coming nearer.
    camera.camSet = game->view->node;
    camera.moveCamSpeed = 4;
  });
  // The profile's actions.
  const auto add = [game](int amount, bool everything) {
    for (const ItemID item : kAllItemIDs) {
      // Lives and their slots are left out even when everything is asked for. Without `everything`
      // the next line lets only coins through.
      if (item == ItemID::life || item == ItemID::lifeslot) continue;
      if (!everything && item != ItemID::coin) continue;
      game->user.SetCount(item, game->Count(item) + amount);
    }
    // After the loop, so that the whole change is saved at once.
    game->SaveProfile();
  };
  probe->delegates.emplace_back("Add Coins", [add] { add(100, false); });
  probe->delegates.emplace_back("Add Some Stuff", [add] { add(10, true); });
  probe->delegates.emplace_back("Clear Data", [game] { game->ClearData(); });
  probe->delegates.emplace_back("Unlock all levels", [game] { game->UnlockAllLevels(); });
  probe->delegates.emplace_back("Show Video Ads", [] { shell::AdsManager::ShowRewarded(); });
  // The automatic player takes over the board, once the developer answers its question.
  probe->delegates.emplace_back("Run AI", [game] { game->RunAI(); });
  // The session's: only while the board waits for a move.
  probe->delegates.emplace_back("Complete the level", [game] {
    if (!game->board || !game->board->IsPlaying() || game->board->Mode() != PlayingMode::Wait) return;
    // The score is raised before the level is completed, so the level ends with the score that
    // earns the third star.
    game->board->SetScoreQuietly(game->board->Design().thirdStarScore);
    game->board->Complete();
  });
  probe->delegates.emplace_back("Fail the level", [game] {
    // Unlike completing, this asks only that there is a board, whatever mode it is in.
    if (game->board) game->board->Fail();
  });
  // The board camera's moves that no page of the game makes.
  probe->delegates.emplace_back("Slide the board out", [game] {
    if (game->view) game->view->CamTweenReverse();
  });
  probe->delegates.emplace_back("Hide the board", [game] {
    if (game->view) game->view->Hide();
  });
  probe->delegates.emplace_back("Frame the board", [game] {
    if (game->view) game->view->CamTweenForward(20);
  });
  probe->delegates.emplace_back("Add a bomb", [game] {
    if (!game->board || !game->board->IsPlaying() || game->board->Mode() != PlayingMode::Wait) return;
    std::vector<Int2> free;
    // A plain chip of a real colour, which the bomb takes on.
    for (const Slot& slot : game->board->Slots()) {
      const Chip* chip = game->board->ChipAt(slot.position);
      // A slot qualifies when it is active and unblocked and its chip is not already on its way
      // out, so the bomb does not replace something the board is still working on.
      if (slot.active && !slot.HasBlock() && chip && chip->kind == ChipKind::Simple && !chip->destroying &&
          IsPhysicalColor(chip->color)) {
        free.push_back(slot.position);
      }
    }
    std::vector<ChipKind> bombs;
    for (const ChipKind kind : kAllChipKinds) {
      // The kinds are gathered by asking IsBomb, so a bomb added to the list of chip kinds is
      // offered here without a change.
      if (IsBomb(kind)) bombs.push_back(kind);
    }
    // With no chip that fits, nothing happens, since there would be no place to pick from.
    if (!free.empty()) game->board->PlaceChip(Random::Pick(free), Random::Pick(bombs));
  });
}

}  // namespace match3
