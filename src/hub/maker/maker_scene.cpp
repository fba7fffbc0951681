/*
 * Puts together the table where a slime is made: hints, trays, progress bar, preview buttons,
 * questions and make modes. `AddMaker` creates the SlimeMaker, gives it its settings and its links
 * to the game and the selection, and then lets the helpers add their nodes and store the handles
 * in it. Order matters, as some steps use what earlier ones stored: the bowl needs the container
 * that `AddPages` makes. While a bar fills, KneadingHint reads the maker's state to choose the
 * note to show.
 */
#include "hub/maker/maker_scene.hpp"

#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/widget.hpp"
#include "hub/maker/collection_scene.hpp"
#include "hub/maker/jar_scene.hpp"
#include "hub/maker/pages_scene.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/maker/slime_windows.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "hub/slots/mssc.hpp"
#include "hub/tutorials/tutorials_scene.hpp"
#include "look/look.hpp"
#include "shell/bases/custom_particle.hpp"

namespace hub {
namespace {

constexpr float kBowlY = 90;
constexpr float kControlsY = -450;
constexpr float kBarWidth = 440;
constexpr const char* kStageIcons[] = {"slime", "palette", "strawberry"};

// Says what to do while a bar fills, and takes the hand away once the player has the idea.
class KneadingHint : public Component {
 public:
  Handle<SlimeMaker> maker;
  std::vector<Handle<Node>> notes;  // by stage

  void LateUpdate() override {
    for (int i = 0; i < std::ssize(notes); ++i) {
      // Stages count from 1 here and notes from 0, so stage 2 shows notes[1]. With no progress
      // running, every note is hidden.
      notes[i]->SetActive(maker->isProgress && static_cast<int>(maker->stage) == i + 1);
    }
    // This only hides the hand; picking a texture in Mode4_Button brings it back.
    if (maker->yoxGame->isTouchAndMove) maker->finger->SetActive(false);
  }
};

void AddKneadingHints(Handle<Node> table, SlimeMaker& maker) {
  const auto hint = table->Add<KneadingHint>();
  hint->maker = &maker;
  for (int i = 0; i < std::ssize(kStageIcons); ++i) {
    const auto note = look::Card(table, {620, 180}).Named("make/hint").At(0, kControlsY).Hidden();
    note->Add<look::PopIn>([](look::PopIn& pop) {
      pop.sound.clear();
      pop.comesToFront = false;
    });
    look::Picture(note, look::Icon(kStageIcons[i]), 112).At(-216, 2).Sway();
    look::Label(note, Phrase(fmt::format("maker/knead_{}", i + 1))).Font(36).Size(410, 130).At(62, 2);
    hint->notes.push_back(note);
  }
  maker.finger = look::Hand(table, {220, 130}).At(-110, kBowlY - 70).Hidden();
}

// A disc hides each of the stretches that the fill jumps over between two stages.
void AddProgressBar(Handle<Node> table, SlimeMaker& maker) {
  maker.progressBar = look::Group(table, "progress").At(-36, 472);
  maker.progressBarUI = look::ProgressBar(maker.progressBar, "make/progress", look::Green).Size(kBarWidth, 36).fill;
  for (int i = 0; i < std::ssize(kStageIcons); ++i) {
    // Stage i fills up to share + pitch * i, and the next one begins at pitch * (i + 1). This is
    // the midpoint of the two, as a part of the bar's width.
    const float middle = (SlimeMaker::kStageShare + SlimeMaker::kStagePitch) / 2 + SlimeMaker::kStagePitch * i;
    // Turns that part into an offset from the bar's centre. The cap of 1.07 lets a disc stand at
    // most 0.57 * 440 = 251 to the right, about 31 beyond the bar's end.
    const float x = (std::min(middle, 1.07f) - 0.5f) * kBarWidth;
    const auto disc = look::Picture(maker.progressBar, look::RoundSprite(look::White), 90).At(x, -2);
    // Added before the icon, so that the icon stays visible on top when this green disc is shown.
    const auto done = look::Picture(disc, look::RoundSprite(look::Green), 90).Named(fmt::format("make/done_{}", i + 1));
    look::Sparkles(done).Automatic();
    look::Picture(disc, look::Icon(kStageIcons[i]), 56).At(0, 5);
    maker.progressNumbersUI.push_back(done.Hidden());
  }
}

void AddStageEffect(Handle<Node> table, SlimeMaker& maker) {
  const auto effect = look::Sparkles(table).At(0, kBowlY).Scale(2.6f);
  // The setup borrows `effect` by reference, so it has to run before this function returns.
  maker.particleEndStage = effect->Add<shell::CustomParticle_Simple>([&](shell::CustomParticle_Simple& burst) {
    burst.particles = {effect.particles};
    burst.soundPLay = effect->Add<AudioSource>();
    burst.soundPLay->clip = LoadAudioClip("Sounds/sparkle");
  });
}

void AddPreviewButtons(Handle<Node> table, Handle<SlimeMaker> maker) {
  maker->downButtons = look::Group(table, "buttons").At(0, kControlsY);
  maker->downButtons->Add<Grid>([](Grid& row) {
    row.cellWidth = 172;
    row.pivot = Pivot::kCenter;
  });
  const auto add = [&](Handle<Node> parent, std::string name, look::Hue hue, const char* icon,
                       void (SlimeMaker::*press)()) {
    return look::Button(parent, "slime/" + name, hue, look::Icon(icon), Phrase("maker/" + name))
        .Stacked()
        .Size(162, 184)
        .OnClick(maker, press);
  };
  add(maker->downButtons, "play", look::Green, "play", &SlimeMaker::BtnPlay);
  add(maker->downButtons, "games", look::Blue, "gamepad", &SlimeMaker::BtnPlayInGame);
  maker->btnSharing = add(maker->downButtons, "gift", look::Violet, "gift", &SlimeMaker::BtnSharing);
  maker->btnSell = add(maker->downButtons, "sell", look::Amber, "coins", &SlimeMaker::BtnSell);
  // Its parent is the table and not the row, so the grid keeps no place for it.
  maker->btnRemoveGift = add(table, "remove", look::Pink, "trash", &SlimeMaker::BtnRemoveGift).Hidden();
  AddEndMakeTutorial(maker->downButtons, maker->btnSharing);

  // Stands on the same spot as the row of buttons, so only one of the two should be visible at a
  // time. MSSC is looked up at the press and need not exist while the scene is built.
  maker->playSelectedGameButton =
      look::Button(table, "slime/to_game", look::Green, look::Icon("gamepad"), Phrase("common/play"))
          .Size(460, 140)
          .At(0, kControlsY)
          .Pulse()
          .Hidden()
          .OnClick([] { MSSC::Instance->SetAndPlaySlime(); });
}

template <class Window>
look::DialogView AddQuestion(Handle<Node> table, const std::string& name) {
  const auto dialog = look::Dialog(table, "window/" + name, Phrase("maker/" + name + "_title")).Size(600, 660);
  // Window has to be a SlimePicture, since the jar stores its sprites in it, and must offer
  // `BtnNo` and `BtnYes`.
  const Handle<Window> window = dialog->Add<Window>();
  // Moved to just after the card, which keeps the rays behind the jar that is added next.
  look::Sunburst(dialog, 380).At(0, 110)->SetSiblingIndex(dialog.card->node->SiblingIndex() + 1);
  AddJar(dialog, *window).At(0, 110);
  dialog.No().OnClick(window, &Window::BtnNo);
  dialog.Yes().OnClick(window, &Window::BtnYes);
  return dialog;
}

void AddQuestions(Handle<Node> table, SlimeMaker& maker) {
  maker.sellWindow = AddQuestion<SlimeWindowSell>(table, "sell");
  maker.sellWindow->Get<SlimeWindowSell>()->costLabel =
      look::Amount(maker.sellWindow, "label/price", look::Icon("coin"), "0").Size(400, 92).At(0, -98).label;
  maker.removeWindow = AddQuestion<SlimeWindowRemove>(table, "remove");
  look::Label(maker.removeWindow, Phrase("maker/remove_text")).Size(520, 110).At(0, -98);
}

void AddMakeModes(Handle<Node> table, SlimeMaker& maker, SettingsForMakeMode mode, const Data& rows) {
  mode.makerContainer = table;
  for (const Data& row : rows.Items()) {
    mode.countSpawnItems2d = row["countSpawnItems2d"].Int();
    mode.countSpawnItems3d = row["countSpawnItems3d"].Int();
    // One `mode` is reused for all the rows, so the place has to be cleared, or a row without one
    // would inherit that of the row before.
    mode.progressBarPosition = {};
    if (row.Has("progressBarPosition")) {
      mode.progressBarPosition = look::Group(table, "bar place").At(row["progressBarPosition"].AsVec2());
    }
    maker.settingsForMakeMode.push_back(mode);
  }
}

}  // namespace

Handle<SlimeMaker> AddMaker(const Hub& hub) {
  const Data settings = Data::Load("maker/maker");
  const Handle<SlimeMaker> maker = hub.services->Add<SlimeMaker>();
  // Assigns only the SlimeColors part of the maker; the rest of the object keeps its values.
  static_cast<SlimeColors&>(*maker) = SlimeColors::Load();
  maker->startOrder = kMakerStart;
  maker->startSpringForce = settings["startSpringForce"].Float();
  maker->makeBrushSize = settings["makeBrushSize"].Int();
  maker->maxUserSlimes = settings["maxUserSlimes"].Int();
  maker->yoxGame = hub.game;
  maker->yoxSelect = hub.select;
  maker->soc = hub.play.soc;
  maker->SMD = hub.game->SMD;
  maker->particlesOnSlime = hub.play.particlesOnSlime;
  hub.select->maker = maker;

  // The slime shows through a hole in this picture.
  const Handle<Node> table = look::Group(hub.screen, "maker").Hidden();
  hub.game->makerContainer = hub.select->makerContainer = table;
  maker->makerSelectBackground = look::Picture(table, look::Icon("maker/table")).Size(kScreenWidth, kScreenHeight);
  maker->btnMainMenu = look::HomeButton(table).OnClick(&shell::HubLink::ReturnToHub);
  maker->btnBackToGame = look::Button(table, "maker/back", look::Violet, look::Icon("back"))
                             .At(look::kLeftX, look::kTopBarY - 3)
                             .Hidden()
                             .OnClick(maker, &SlimeMaker::BtnBackToGame);
  AddKneadingHints(table, *maker);
  AddPages(hub, table, maker);
  // Has to follow `AddPages`, which creates S1_container. As sibling 0 the bowl lies behind the
  // tray of textures.
  look::Picture(maker->S1_container, look::Icon("maker/empty_bowl"), 592).At(0, kBowlY)->SetSiblingIndex(0);
  // Charms land where the bowl shows the slime, clear of its rim.
  maker->soc->pourWindow = look::Group(table, "bowl hole").At(0, kBowlY)->Add<Widget>();
  // The bowl's picture is 592 across, so this leaves 66 clear on each side.
  maker->soc->pourWindow->size = {460, 460};
  AddProgressBar(table, *maker);
  AddPreviewButtons(table, maker);
  AddStageEffect(table, *maker);
  AddQuestions(hub.dialogs, *maker);
  // The collection is built first, as an argument, because each mode starts as a copy of the
  // settings that it returns.
  AddMakeModes(table, *maker, AddCollection(hub, *maker), settings["makeModes"]);
  return maker;
}

}  // namespace hub
