/*
 * Builds the nodes of the painting mode and ties them to the components that run it. AddPaintMode
 * is the way in: it adds the two choices to the select page, then the painter with its blobs, then
 * the game with its toast and flash, and last the palette, the mixing window and the buttons,
 * which all need the game to exist. Buttons call straight into YoxSelect or PainterGame, and
 * colour cells get their records from lists. Much of what is built starts hidden, and is handed to
 * the select page or the game through their fields.
 */
#include "hub/paint/paint_scene.hpp"

#include "economy/locks/lock_plate.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_texture.hpp"
#include "hub/lists/optim_mode3.hpp"
#include "hub/paint/color_buttons.hpp"
#include "hub/paint/painter.hpp"
#include "hub/paint/painter_game.hpp"
#include "hub/paint/palette_scene.hpp"
#include "hub/paint/picture_manager.hpp"
#include "hub/paint/toast.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/select_scene.hpp"
#include "hub/select/tab.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/slime/slime_materials.hpp"
#include "look/look.hpp"
#include "shell/sound/audio_player.hpp"

namespace hub {
namespace {

// Cards are 428 apart and 424 high. Index 0 sits 214 above the page's centre and index 1 sits 214
// below it, so the pair is centred; a third card would need another offset.
void AddChoice(const Hub& hub, int index, std::string name, void (YoxSelect::*open)()) {
  const auto card = look::Card(hub.select->selectContainer_3, {684, 424})
                        .Named(fmt::format("cell/{}", index))
                        .At(0, kPageCenterY + 214 - 428 * index);
  look::MakePressable(card)->onClick.Add(hub.select, open);
  // The name leads to the icon and to two phrases, so "draw" needs paint/draw as a picture,
  // paint/draw as a title and paint/draw_hint as a caption.
  look::Picture(card, look::Icon("paint/" + name)).Size(640, 280).At(0, 54);
  look::Shape(card, "frame", {668, 310}).At(0, 52);
  look::Label(card, Phrase("paint/" + name), look::Style::Title).Font(40).Size(520, 54).OneLine().Left().At(-306, -126);
  look::Label(card, Phrase("paint/" + name + "_hint"), look::Style::Caption).Size(520, 36).Left().At(-306, -170);
  look::Badge(card, look::Green, {}, look::Icon("play")).Size(88, 84).At(270, -146);
}

Handle<Toast> ToastTemplate(Handle<Node> root) {
  const Handle<Node> screen = look::Screen(Templates::Create(root, "toast"), "toast", look::Layer::Overlay);
  // The plate and the picture's frame hang on this label, so they move with it.
  const look::LabelView text =
      look::Label(screen, {}).Named("label/toast").Tint(kWhite).Font(28).Size(580, 120).At(0, 400);
  look::Plate(text, {640, 150}, look::kInk).sprite->depth = -1;
  // What was saved, under the words, in a frame of their colour.
  const auto frame = look::Plate(text, {254, 432}, look::kInk).Corners(22).At(0, -310);
  const auto picture = frame.node->AddChild("toast/picture")->Add<UITexture>();
  // Smaller than its frame by 20 each way, which leaves a border of 10 all round.
  picture->size = {234, 412};
  picture->cornerRadius = 14;
  // A toast is words alone unless something switches this frame on.
  frame.node->SetActive(false);
  return screen->Add<Toast>([&](Toast& toast) {
    toast.label = text.label;
    toast.picture = picture;
    toast.fadeTime = 5;  // long enough to read a folder's name
  });
}

// Answers a callback that restarts the fade, so whoever holds it can flash the screen without
// knowing the sheet or its tween.
Callback<> AddFlash(Handle<Node> root) {
  const auto sheet = look::Shape(look::Screen(root, "flash", look::Layer::Overlay, -1), "solid", kScreenSize);
  // The sheet covers the whole screen, so it has to be invisible until the first flash.
  sheet.sprite->alpha = 0;
  const auto fade = AddTween<TweenAlpha>(sheet, 1, 0, 0.5f, Ease::InQuad);
  return {fade, &Tween::Restart};
}

Handle<Node> ColorCellTemplate(Handle<Node> root, float size, bool hasMarker) {
  const look::ButtonView cell = Swatch(Templates::Create(root, "color_cell"), "cell", size);
  const auto button = cell->Add<Mode3_SelectColor>();
  button->sprite = cell.sprite;
  // Without a marker, activeColorSprite stays unset, which suits only cells whose records are of
  // type Additional.
  if (hasMarker) button->activeColorSprite = SwatchMarker(cell, size).Hidden();
  cell.OnClick(button, &Mode3_SelectColor::OnClick);
  const auto parts = cell->Add<OptimPref_Mode3>();
  parts->ui2dSprite = cell.sprite;
  parts->lockItem = economy::AddLock(cell);
  parts->lockItem->cellPicture = cell.sprite;
  // This is how a cell gets its colour: when the list fills it, the record goes on to Fill, which
  // also puts the button into the row of its type.
  parts->onFilled.Add(button, &Mode3_SelectColor::Fill);
  return cell;
}

// The name is both the prefix of the cells and the end of the asset's path: "upper" gives "upper/"
// and "lists/paint/upper". Renaming a list therefore means renaming its asset too.
Handle<Optim_Mode3> AddColorList(const Hub& hub, const std::string& name, Handle<Grid> grid, Handle<Node> cell) {
  // The list lives on the services node and only shows its cells in the grid, so hiding the window
  // does not switch the list itself off.
  const auto list = hub.services->Add<Optim_Mode3>();
  list->categoryName = "Paint";
  list->cellPrefix = name + "/";
  list->UseAsset("lists/paint/" + name);
  list->ShowIn(grid, cell);
  hub.select->gridsUI.push_back(grid);
  return list;
}

// Two rows of colours, above and below the blobs that they choose.
void AddMixingWindow(const Hub& hub, Handle<Node> tools, PainterGame& game) {
  const Handle<Node> window = look::Group(tools, "mixing").Hidden();
  // The game and the select page each hold the window, so a replacement must be set in both.
  hub.game->mode3_mixingGame = hub.select->mode3_mixingGame = window;
  // Covers the whole screen and takes the pointer, so that a touch beside the cards does not reach
  // what lies behind the window.
  window->Add<Widget>([](Widget& cover) {
    cover.size = kScreenSize;
    cover.takesPointer = true;
  });
  // One template serves both rows. Whether a colour counts as upper or lower is decided by the
  // type in its record and not by the card that it stands on, so the two list assets must agree
  // with their cards.
  const Handle<Node> cell = ColorCellTemplate(hub.root, kSwatchSize, true);
  for (const auto& [name, y] : {std::pair{"upper", 400.0f}, {"lower", -384.0f}}) {
    const Handle<Node> card = look::Card(window, {692, 136}).At(0, y);
    game.selectColors.push_back(AddColorList(hub, name, SwatchStrip(card, name).grid, cell));
    look::Badge(card, look::Violet, Phrase(fmt::format("paint/{}", name))).Size(300, 54).At(0, 80);
  }
  look::Button(window, "paint/start", look::Green, look::Icon("play"), Phrase("paint/start"))
      .Size(400, 112)
      .At(0, -548)
      .Pulse()
      .OnClick(&game, &PainterGame::BtnStart);
}

void AddThirdColor(const Hub& hub, PainterGame& game) {
  // Both this button and the window that it opens are only built here; showing the button is left
  // to the holder of btnOpenThirdColorSelect.
  game.btnOpenThirdColorSelect = look::Button(hub.play.buttonRow, "paint/third", look::Green, look::Icon("paint/drop"))
                                     .Size(112)
                                     .Hidden()
                                     .OnClick(&game, &PainterGame::OpenThirdColorSelect);
  const look::DialogView window = look::Dialog(hub.play.gameContainer, "window/third", Phrase("paint/third"))
                                      .Size(640, 700)
                                      .OnClose(&game, &PainterGame::CloseThirdColorSelect);
  game.thirdColorSelect = window;
  const look::ListView colors = look::List(window, "colors", {592, 600}, 4, {144, 146}).At(0, -24);
  // These cells have no marker, as a press on an Additional colour goes to the game's
  // AddThirdColor and leaves nothing selected.
  game.selectMode3 = AddColorList(hub, "third", colors.grid, ColorCellTemplate(hub.root, 132, false));
}

void AddButtons(const Hub& hub, PainterGame& game) {
  const look::ButtonView draw = look::Button(hub.play.buttonRow, "paint/draw", look::White, look::Icon("paint/brush"))
                                    .Size(112)
                                    .Hidden()
                                    .Sound("toggle")
                                    .OnClick(hub.select, &YoxSelect::BtnDrawing);
  hub.select->btnDrawUI = draw.sprite;
  // The tab holds the two looks of the button, pink for on and white for off. The button is built
  // white, so it starts in the look for off.
  const auto tab = draw->Add<Tab>();
  tab->spriteOn = look::ButtonSprite(look::Pink);
  tab->spriteOff = look::ButtonSprite(look::White);
  // Called between the other two, so that the third colour's button stands between them among the
  // row's children.
  AddThirdColor(hub, game);
  game.btnCapture = look::Button(hub.play.buttonRow, "paint/save", look::Violet, look::Icon("save"))
                        .Size(112)
                        .Hidden()
                        .Sound({})
                        .OnClick(&game, &PainterGame::CapturePicture);
}

}  // namespace

PaintScreen AddPaintMode(const Hub& hub) {
  AddChoice(hub, 0, "draw", &YoxSelect::ShowSelect_03_JustDraw);
  AddChoice(hub, 1, "mix", &YoxSelect::ShowSelect_03_MixingColors);

  YoxSelect& select = *hub.select;
  // A clone, so that what is changed on it for this mode does not reach the loaded material.
  select.material_Lizun_mode_3 = LoadMaterial(kCanvasSlime)->Clone();
  select.select_3 = look::Group(hub.screen, "paint").Hidden();
  const Handle<Node> tools = look::Group(select.select_3, "tools");
  // The painter and the blobs sit on select_3, which starts hidden, while the game and the audio
  // player sit on the services node and do not depend on it.
  const auto painter = select.select_3->Add<Painter>();
  select.select_3->Add<PictureManager>([&](PictureManager& blobs) {
    // The third point lies about midway between the other two: (436 + 588) / 2 is 512, and (622 +
    // 440) / 2 is 531 beside the 532 used. Moving one of the first two means moving the third as
    // well.
    blobs.painter = painter;
    blobs.point1 = {436, 622};
    blobs.point2 = {588, 440};
    blobs.point3 = {512, 532};
    blobs.pointBrushSize = 122;
    blobs.paintBrushSize = 60;
  });
  hub.services->Add<shell::AudioPlayer>([](shell::AudioPlayer& player) { player.AddSources(); });

  const auto game = hub.services->Add<PainterGame>();
  game->painter = painter;
  game->productName = "SlimeToy";
  game->toastProtoform = ToastTemplate(hub.root);
  game->toastContainer = hub.root->AddChild("toasts");
  // The toasts and the flash hang on the root and not under any of these, so switching these off
  // leaves both able to show.
  game->switchoffObjects = {hub.walletBar, hub.play.gameContainer, tools};
  const Callback<> flash = AddFlash(hub.root);
  game->onScreenRead.Add(flash);

  AddPalette(hub, tools, game);
  AddMixingWindow(hub, tools, *game);
  AddButtons(hub, *game);
  // Hands out the same toast template and flash that the game uses, so the caller can show its own
  // messages in the same way.
  return {painter, game->toastProtoform, game->switchoffObjects, flash};
}

}  // namespace hub
