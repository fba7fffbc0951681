#include "minigames/flipper/lab_scene.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/widget.hpp"
#include "look/look.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/gui.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/level.hpp"
#include "minigames/flipper/menu.hpp"
#include "minigames/flipper/model.hpp"

namespace flipper {
namespace {

// Runs the test board: a new ball after each ending, the lasers and floor buttons live, glass that shatters.
class LabBoard : public Component {
 public:
  Handle<Level> level;

  void Start() override {
    level->Init();
    level->ConnectLazersAndButtons();
    level->isRestRuleOn = false;
    for (const Handle<Brick>& brick : level->bricksList) {
      if (!brick->brickGlass) continue;
      brick->eventCompleteDestruct.Add(brick->brickGlass, &BrickGlass::StartGlass);
    }
    level->eventGameOver.Add(this, [](LabBoard& self, bool) {
      Core::M().isPlayRound = false;
      Sequence(self.node).Wait(1).Call({self.level, [](Level& board) {
                                          Core::M().Timer = Core::D().TIME_ROUND_GAME;
                                          board.NewBall();
                                          board.SetShowBallPoint(true);
                                          board.SetShowTimer(false);
                                        }});
    });
    level->NewBall();
  }

  void Launch() {
    if (level->ballController->IsEnableGravitation()) return;
    level->ballController->ActionForce(Normalized(Vec2(0.18f, -1)), 0.85f);
    Core::M().isPlayRound = true;
    level->SetShowBallPoint(false);
    level->SetShowTimer(true);
  }

  void Flip(bool isRight) {
    isRight ? level->flipperZone->PressedKeyRight(true) : level->flipperZone->PressedKeyLeft(true);
    Sequence(this).Wait(0.25f).Call({this, [isRight](LabBoard& self) {
                                       isRight ? self.level->flipperZone->PressedKeyRight(false)
                                               : self.level->flipperZone->PressedKeyLeft(false);
                                     }});
  }

  // The clock face's hand follows the steam countdown, which the model runs while the ball is in play.
  void Update() override {
    const int second = static_cast<int>(Core::D().TIME_ROUND_GAME - Core::M().Timer);
    if (level->clock && second != second_) level->clock->SetClock(second_ = second);
  }

 private:
  int second_ = -1;
};

// Closes the window whose close button was pressed.
class LabWindows : public Component {
 public:
  void Start() override { GUILoader::Q()->eventPressedButton.Add(this, &LabWindows::Pressed); }
  void OnDestroy() override {
    if (const auto loader = Scenes::Find<GUILoader>()) loader->eventPressedButton.RemoveAll(this);
  }
  void Pressed(ButtonCustomNew* button) {
    for (Handle<Node> at = button->node; at; at = at->Parent()) {
      if (const auto window = at->Get<WindowGUI>()) {
        if (button->Name == "close" || button->typeButton == &Core::D().typesButtons.BUTTON_NEXT ||
            button->typeButton == &Core::D().typesButtons.BUTTON_REPLAY) {
          GUILoader::Q()->HideWindow(*window->typeWindow);
        }
        return;
      }
    }
  }
};

void OpenMenu(Handle<Node> screen) {
  Core::M().SetTypeScreenCurrent(Core::D().typesScreens.SCREEN_LOADING);
  const look::GroupView page = look::Group(screen, "Menu");
  page->Add<Widget>([](Widget& w) {
    w.size = look::kScreenSize;
    w.takesPointer = true;
  });
  const look::PictureView back = look::Plate(page, look::kScreenSize, look::kWell);
  const look::GroupView front = look::Group(page, "front");
  const look::GroupView area = look::Group(page, "area").At(0, -40);
  const auto menu = page->Add<GUIMenu>([&](GUIMenu& m) {
    m.back = back.sprite;
    m.frontGUI = front;
    m.area = area;
    m.protoformMenuLevels = [](Handle<Node> parent) {
      const look::ListView list = look::List(parent, "levels", {680, 900}, 4, {165, 184});
      return list->Add<MenuLevels>([&](MenuLevels& levels) { levels.nodeContent = list.items; });
    };
  });
  const TypesButtons& b = Core::D().typesButtons;
  for (const bool isRight : {false, true}) {
    const look::ButtonView button =
        look::Button(front, isRight ? "menu/right" : "menu/left", look::White, look::Icon(isRight ? "right" : "left"))
            .Round()
            .Size(84)
            .At(isRight ? 230 : -230, -560);
    const auto custom = button->Add<ButtonCustomNew>(
        [&](ButtonCustomNew& c) { c.typeButton = isRight ? &b.BUTTON_RIGHT_STYLE : &b.BUTTON_LEFT_STYLE; });
    button.OnClick(custom, &ButtonCustomNew::OnClick);
    (isRight ? menu->buttonRightStyle : menu->buttonLeftStyle) = custom;
  }
  look::Button(front, "menu/close", look::Pink, look::Icon("close")).Round().Size(72).At(0, -560).Closes(page);
}

}  // namespace

namespace {

void BuildLab(Handle<Node> root);

// The game's core is made as the scene is assembled; the lab is built once it is there.
class LabBuilder : public Component {
 public:
  void Start() override { BuildLab(node); }
};

}  // namespace

void BuildFlipperLabScene(Handle<Node> root) { root->AddChild("lab")->Add<LabBuilder>(); }

namespace {

void BuildLab(Handle<Node> root) {
  Core::Q();
  AddWindowTemplates();
  AddMenuTemplates();
  Model& model = Core::M();
  model.set_current_style("steam");
  model.set_current_level("1");
  model.Timer = Core::D().TIME_ROUND_GAME;
  TW_Helper::InitPhysicsSettings(Core::D());
  look::FlatStage(root, 4.4f, look::kMintSky);

  const Handle<Node> board = root->AddChild("LEVEL_lab");
  const auto level = board->Add<Level>([](Level& l) { l.spec = BoardSpec::Load("steam", "lab"); });
  const auto lab = board->Add<LabBoard>([&](LabBoard& l) { l.level = level; });

  const look::GroupView screen = look::Screen(root, "lab", look::Layer::Game, 5);
  GUILoader::Q()->windowsParent = screen;
  screen->Add<LabWindows>();
  look::HomeButton(screen).OnClick(screen.node, [](Node&) { Scenes::Load("Hub"); });

  const look::GroupView play = look::Row(screen, 16).At(0, -560);
  look::Button(play, "lab/left", look::Violet, look::Icon("left")).Round().Size(110).OnClick(lab, [](LabBoard& l) {
    l.Flip(false);
  });
  look::Button(play, "lab/launch", look::Green, look::Icon("up")).Round().Size(110).OnClick(lab, &LabBoard::Launch);
  look::Button(play, "lab/right", look::Violet, look::Icon("right")).Round().Size(110).OnClick(lab, [](LabBoard& l) {
    l.Flip(true);
  });

  // Every window of the game, through the loader.
  const TypesWindows& w = Core::D().typesWindows;
  const look::GroupView windows = look::Row(screen, 10).At(60, 575);
  const std::pair<const TypeWindow*, const char*> entries[] = {{&w.WINDOW_SHOP, "shop"},
                                                               {&w.WINDOW_ACHIEV, "trophy"},
                                                               {&w.WINDOW_WATCH_REWARDS, "gift"},
                                                               {&w.WINDOW_YOU_WIN, "star"},
                                                               {&w.WINDOW_YOU_LOSE, "retry"}};
  for (const auto& [type, icon] : entries) {
    look::Button(windows, "lab/window/" + type->text, look::Blue, look::Icon(icon))
        .Round()
        .Size(84)
        .OnClick(screen.node, [type](Node&) {
          const Handle<WindowGUI> window = GUILoader::Q()->GetWindow(*type);
          window->SetIsVisible(true);
          if (type == &Core::D().typesWindows.WINDOW_YOU_WIN) {
            if (const auto box = window->node->GetInChildren<GUIBoxStar>()) {
              for (int i = 0; i < std::ssize(box->listGUIBoxStartItems); ++i)
                box->listGUIBoxStartItems[i]->SetIsStarOn(i < 2);
            }
          }
        });
  }
  look::Button(windows, "lab/menu", look::Amber, look::Icon("list"))
      .Round()
      .Size(84)
      .OnClick(screen.node, [](Node& self) { OpenMenu(Handle<Node>(&self)); });
}

}  // namespace
}  // namespace flipper
