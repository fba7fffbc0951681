// The level map: a chain of locations, each a stretch of ground with one level button an anchor, built as it scrolls
// into view and let go once wholly out of it; a path line through the buttons; things about that drift as they pass.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/component.hpp"
#include "engine/tween/curve.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/widget.hpp"
#include "minigames/match3/core/content.hpp"
#include "minigames/match3/engine/level_map.hpp"

namespace match3 {

using namespace engine;

class LineView;
class LevelMapDisplayer;

// Colours a rectangle from its lowest vertex to its highest (or left to right).
class UIGradient : public Widget {
 public:
  enum class Type { Vertical = 0, Horizontal = 1 };
  Type GradientType = Type::Vertical;
  float Offset = 0;
  Color StartColor = Color(1, 1, 1, 1), EndColor = Color(0, 0, 0, 1);
  int bands = 6;  // rows of vertices across the way, so that the corners are not all there is

  void Paint(Batcher& batcher) override;
};

// Moves, turns, scales and tints its node by how high its pivot stands on the screen: `start` and `end` are shares of
// the screen's height where the two ends of each switched-on channel apply.
class ParallaxTweenAnimator : public Component {
 public:
  Handle<Node> pivot;  // its own node when empty
  float start = 0, end = 1;
  bool linear = true;  // off: the time goes through `curve` first
  Curve curve;
  bool position = false, rotation = false, scale = false, color = false;
  Vec3 positionStart{0}, positionEnd{0};
  float rotationStart = 0, rotationEnd = 0;  // degrees about the view axis
  Vec3 scaleStart{1}, scaleEnd{1};
  Color colorStart, colorEnd;

  void LateUpdate() override;
  // For the designers: the two ends swapped, shown, or taken from the node as it stands.
  void Inverse();
  void SetStart();
  void SetEnd();
  void GetStartFromCurrent();
  void GetEndFromCurrent();

 private:
  Vec3 lastPivot_{1e9f};
  float lastTime_ = -1000;
};

// Hands the drags that begin on its node (the map's window, a level button) to the map.
// Plays its node's clip `clipName` by how high its pivot stands on the screen: the clip's start at `start` (a share
// of the screen's height), its end at `end`, and on past either.
class ParallaxAnimator : public Component {
 public:
  Handle<Node> pivot;  // its own node when empty
  float start = 0, end = 1;
  bool linear = true;
  Curve curve;
  std::string clipName;

  void Update() override;
  float LastTime() const { return time_; }  // the last one applied, a share of the clip

 private:
  float time_ = 0;
};

class MapDrag : public Component, public PointerHandler {
 public:
  Handle<LevelMapDisplayer> map;

  void OnDragStart(const PointerEvent&) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnDragEnd(const PointerEvent&) override;
};

class MapLocation : public Component {
 public:
  int order = 0;
  Vec2 previousConnector{0}, nextConnector{0};  // in the map's content
  std::vector<Vec2> waypoints;                  // its buttons, in the map's content
  std::function<void()> onDestroyed;            // takes its ground away too

  void OnDestroy() override {
    if (onDestroyed) onDestroyed();
  }
};

class LevelMapDisplayer : public Component {
 public:
  std::vector<MapLocationTemplate> locationProtoforms;  // in the chain's order; one may come more than once
  float spawnOffset = 160;                              // pixels beyond the screen's edge at which a location is let go
  float friction = 40;  // of a glide after the finger lifts: pixels a frame lost each second
  // Screen pixels at the top kept for the title band: the map's top stops this far below the screen's top, so its
  // last level never stays under the title.
  float topMargin = 0;
  bool control = true;  // the player may drag the map
  // The window the map shows through; the map moves it itself, so it is not to be dragged.
  Handle<ScrollView> scroll;
  Vec2 inertion{0};   // the last drag step, in screen pixels, on which the map glides once it is let go
  bool drag = false;  // a finger holds the map
  // The level to show when the map opens, and a level button built at an anchor (locked, current, open, or the
  // picture of a level still to come), given by the game.
  std::function<int()> levelToShow;
  std::function<void(Handle<Node> anchor, int level)> buildButton;
  // The registry's templates of a level's button: open, the one to play next, and locked.
  ContentSelector openButton, currentButton, lockedButton;
  // Things about, on every location: a picture at a place, drifting by `drift` pixels as it crosses the screen.
  std::function<void(Handle<Node> location, const MapLocationTemplate& protoform, int order)> decorate;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // A full rebuild of an open map.
  void Refresh();

  // The drag, from the map's ground and its buttons.
  void BeginDrag();
  void DragStep(Vec2 delta);
  void EndDrag();
  // Moves the map by a screen delta, no farther than its ends allow.
  void Move(Vec2 delta);
  // Moves the map by as little as shows all of a node on it, clear of the title and the close button.
  void Reveal(Handle<Node> item);

  int LocationCount() const { return static_cast<int>(infos_.size()); }
  const std::map<int, Handle<MapLocation>>& Locations() const { return locations_; }

 private:
  Handle<MapLocation> Create(int order);
  void UpdateLine();
  float ScreenY(Vec2 contentPoint);

  std::vector<MapLocationInfo> infos_;
  std::vector<Vec2> origins_;  // each location's place in the content, previous connector on the next before it
  std::map<int, Handle<MapLocation>> locations_;
  std::vector<int> pending_;
  float top_ = 0;        // the map's height, its bottom at 0 in the content
  Handle<Node> ground_;  // the content's spine, the locations and the line
  Handle<LineView> line_;
};

}  // namespace match3
