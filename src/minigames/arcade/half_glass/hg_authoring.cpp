/*
 * Tools for making levels: a recorder that turns pointer strokes into solution steps in the log,
 * and helpers that work on the level templates by name. The recorder and HG_Draw share one
 * pointer, so switching one on switches the other off.
 */
#include "minigames/arcade/half_glass/hg_authoring.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/store/store.hpp"
#include "minigames/arcade/half_glass/hg_controller.hpp"
#include "minigames/arcade/half_glass/hg_draw.hpp"
#include "minigames/pouring/level_scene.hpp"

namespace half_glass {
namespace {

constexpr Vec2 kViewSize{10};
// The highest number tried. Numbers without a template are skipped, so gaps do no harm.
constexpr int kMostLevels = 200;

std::string LevelName(int number) { return fmt::format("{}{}", HG_Controller::kLevelPrefix, number); }

}  // namespace

void HG_HintsDrawer::Start() {
  if (!isAuthoring) node->Destroy();
}

void HG_HintsDrawer::Update() {
  if (Input::KeyPressed(Key::H)) {
    isDrawEnabled = !isDrawEnabled;
    HG_Draw::Instance->DrawSetEnable(!isDrawEnabled);
    Log::Info("Hints Drawer Active ={}", isDrawEnabled);
  }
  if (!isDrawEnabled) return;
  if (Input::PointerPressed()) {
    // A press only opens the stroke. Points follow while the pointer is held, and the first frame
    // without it closes and logs the stroke.
    curPoints.clear();
    curCurve = node->AddChild("_hint");
  } else if (curCurve && Input::PointerHeld()) {
    AddPoint(PointerInWorld(kViewSize));
  } else if (curCurve) {
    EndCurve();
  }
}

void HG_HintsDrawer::AddPoint(Vec2 point) {
  // The first point has nothing to join, so n points make n - 1 dashes. Points nearer than
  // `distance` to the last one kept are dropped.
  if (!curPoints.empty()) {
    if (Distance(curPoints.back(), point) < distance) return;
    pouring::PlaceBetween(*Instantiate(protoform, curCurve), curPoints.back(), point, pouring::kDashSize);
  }
  curPoints.push_back(point);
}

void HG_HintsDrawer::EndCurve() {
  std::string points;
  for (const Vec2& point : curPoints)
    points += fmt::format("{}[{:.2f}, {:.2f}]", points.empty() ? "" : ", ", point.x, point.y);
  // Doubled braces print as single ones. Two points give {"draw": [[0.50, 1.25], [0.80, 1.25]]}.
  Log::Info("{{\"draw\": [{}]}}", points);
  // Cleared so that Update does not log the same stroke again in the next frame.
  curCurve = {};
}

void HG_Debug::OnCreate() { Store::SetInt(HG_Controller::kLevelKey, LEVEL); }

void HG_Debug::FixTriangles() {
  for (int number = 1; number <= kMostLevels; ++number) {
    const Handle<Node> level = Templates::TryLoad(LevelName(number));
    if (!level) continue;
    for (const auto& shape : level->GetAllInChildren<SpriteRenderer>(Inactive::Include)) pouring::DressShape(*shape);
  }
}

void HG_Debug2::Rename() {
  for (int i = 0; i < std::ssize(levels); ++i) levels[i]->name = LevelName(i + 1);
}

}  // namespace half_glass
