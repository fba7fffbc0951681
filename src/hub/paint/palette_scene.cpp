/*
 * Builds the drawing tools: a strip of swatches, a column of four buttons, and the colour and
 * width panels that two of them open. Colours reach the painter through ColorValue components that
 * share one marker, while the width slider writes brushSize directly. Opening a panel rests the
 * brush through PainterGame, and closing it lets the brush paint again. The swatch helpers at the
 * end have no tie to this palette, so other screens can build theirs with them.
 */
#include "hub/paint/palette_scene.hpp"

#include "engine/assets/data.hpp"
#include "engine/ui/color_picker.hpp"
#include "hub/paint/color_buttons.hpp"
#include "hub/paint/painter.hpp"
#include "hub/paint/painter_game.hpp"
#include "hub/play/play_windows_scene.hpp"
#include "hub/select/yox_select.hpp"
#include "look/look.hpp"

namespace hub {
namespace {

// Radii in canvas pixels, at the slider's two ends.
constexpr float kThinnestBrush = 6, kThickestBrush = 48;

// Keeps a dot as large, and of the same colour, as the brush.
class BrushPreview : public Component {
 public:
  Handle<Painter> painter;
  Handle<Slider> slider;

  // The inverse of what the slider's handler does: a radius of 16 puts it at (16 - 6) / 42, about
  // 0.24, and the handler would round that back to 16.
  void OnEnable() override { slider->SetValueQuietly(InverseLerp(kThinnestBrush, kThickestBrush, painter->brushSize)); }

  void Update() override {
    UISprite& dot = *node->Get<UISprite>();
    // The diameter, brought from canvas pixels to screen units: a radius of 16 is 32 of the 1024
    // pixels, so the dot is 1/32 of the screen's height.
    dot.size = Vec2(2 * painter->brushSize * kScreenHeight / Painter::kBlankSide);
    // Drawn opaque, since the paint's own alpha may be low and would make the dot hard to see.
    dot.color = painter->paintColor.ToColor().WithAlpha(1);
  }
};

// Answers the marker of the chosen colour.
Handle<Node> AddColors(Handle<Node> parent, Painter& painter) {
  const look::ListView strip = SwatchStrip(look::Card(parent, {692, 128}).At(0, -422), "palette");
  Handle<Node> marker;
  int index = 0;
  for (const Color color : Data::Load("paint/palette").Colors()) {
    const look::ButtonView swatch = Swatch(strip, fmt::format("color/{}", index++), kSwatchSize);
    swatch.sprite->color = color;
    // The first colour of the palette is the one chosen at the start, so the marker is made on its
    // swatch and the painter gets its colour. With an empty palette the marker stays null.
    if (!marker) {
      marker = SwatchMarker(swatch, kSwatchSize);
      painter.SetPaintColor(color, ColorValue::kPaintAlpha);
    }
    const auto button = swatch->Add<ColorValue>();
    button->color = color;
    // The same marker for all the swatches, as only one colour is chosen at a time.
    button->activeIcon = marker;
    swatch.OnClick(button, &ColorValue::OnClick);
  }
  return marker;
}

// The picked colour becomes that of a swatch on the button that opens the panel.
void AddColorCircle(Handle<Node> parent, const look::ButtonView& opener, Handle<Node> marker,
                    Handle<PainterGame> game) {
  const LowWindow window =
      AddLowWindow(parent, "window/paint_color", Phrase("paint/color"), {game, &PainterGame::CloseColorCircle});
  opener.OnClick(game, &PainterGame::ShowColorCircle).Opens(window.node);
  const auto value = opener->Add<ColorValue>();
  value->activeIcon = marker;
  // Runs on each change of the field, not when the panel closes. The colour is stored first, so
  // that Select works with the new one.
  AddColorField(window.card)->onChange.Add(value, [](ColorValue& self, Color picked) {
    self.color = picked;
    self.Select();
  });
}

void AddWidthSlider(Handle<Node> parent, const look::ButtonView& opener, Handle<PainterGame> game) {
  const LowWindow window =
      AddLowWindow(parent, "window/paint_width", Phrase("paint/width"), {game, &PainterGame::CloseWidthSlider});
  opener.OnClick(game, &PainterGame::ShowWidthSlider).Opens(window.node);
  const auto slider = look::Slider(window.card, "slider/width").Size(400, 32).At(96, -14);
  slider.OnChange(game, &PainterGame::SliderChange).OnChange(game->painter, [](Painter& self, float value) {
    // The ends give 6 and 48, and the middle gives 27.
    self.brushSize = RoundToInt(Lerp(kThinnestBrush, kThickestBrush, value));
  });
  const Handle<Node> well = look::Plate(window.card, Vec2(170)).At(-228, -14);
  look::Shape(well, "circle", Vec2(40))->Add<BrushPreview>([&](BrushPreview& preview) {
    preview.painter = game->painter;
    preview.slider = slider.slider;
  });
}

}  // namespace

void AddPalette(const Hub& hub, Handle<Node> parent, Handle<PainterGame> game) {
  const Handle<Node> palette = hub.select->mode3_simpleColors = look::Group(parent, "drawing").Hidden();
  // The colours come first, because the colour panel needs their marker.
  const Handle<Node> marker = AddColors(AddDrawer(hub.play, palette, "colors", {0, -300}), *game->painter);

  const Handle<Node> side = AddDrawer(hub.play, palette, "side", {140, 0});
  const auto addTool = [&](int place, const char* name, const char* icon) {
    // Places count from 0 and lie 106 apart, at -298, -192, -86 and 20.
    return look::Button(side, name, look::White, look::Icon(icon)).At(look::kRightX, -298 + 106 * place);
  };
  AddColorCircle(hub.play.gameContainer, addTool(0, "paint/color", "paint/wheel"), marker, game);
  AddWidthSlider(hub.play.gameContainer, addTool(1, "paint/width", "paint/width"), game);
  // Kept in the select screen so that PainterGame::BtnStart can hide it when the smearing begins.
  hub.select->btnUndo = addTool(2, "paint/undo", "undo").Sound("whoosh").OnClick(game->painter, &Painter::DoUndo);
  addTool(3, "paint/clear", "trash").Sound("splat").OnClick(game->painter, &Painter::ClearImage);
}

look::ButtonView Swatch(Handle<Node> parent, std::string name, float size) {
  const look::PictureView dollop = look::Picture(parent, look::Icon("paint/dollop"), size).Named(std::move(name));
  // A child with its own sprite, so a tint on the dollop leaves the gloss as it is.
  look::Picture(dollop, look::Icon("paint/gloss"), size);
  look::ButtonView view;
  view.node = dollop;
  view.sprite = dollop.sprite;
  view.button = look::MakePressable(view);
  return view.Sound({});
}

look::GroupView SwatchMarker(Handle<Node> swatch, float size) {
  const look::GroupView marker = look::Group(swatch, "marker");
  // Scales with the swatch: at 96 the mark is about 44 across and sits off the middle by about
  // (27, -25).
  look::Picture(marker, look::Icon("done"), size * 0.46f).At(size * 0.28f, -size * 0.26f);
  return marker;
}

look::ListView SwatchStrip(Handle<Node> card, std::string name) {
  // At 100 a swatch, 660 holds six and a bit over half of the seventh.
  return look::Strip(card, std::move(name), {660, 116}, {100, 108}).At(0, 2);
}

}  // namespace hub
