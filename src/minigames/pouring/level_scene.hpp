// Level templates from a table: a list with one record for each level. Lengths are world units from the middle of the
// screen, which shows 2.8 to each side and 5 up and down at size 5. Angles are anticlockwise.
//
//   {"name": "First ramp",                      // the level's idea, for designers
//    "size": 5, "drops": 60,                    // optional: HG_Level's levelSize and countDrops
//    "tube": {"at": [-1.5, 2.9], "angle": 180}, // optional; it pours along its up, 0.8 from "at"
//    "glasses": [{"at": [1.5, -3.6]}],          // one or two, by the middle of the foot; "angle" is optional
//    "shapes": [
//      {"is": "Plat", "at": [0, -4], "size": [3, 0.3], "angle": 10},  // or "Cube", "Circle", "Triangle"
//      {"is": "Circle", "at": [0, 1], "size": 0.8, "mass": 2},        // with a mass it falls
//      {"is": "Plat", ..., "mass": 1, "pivot": [0, 0],                // and with a pivot it turns about that point,
//       "limits": [-30, 30], "motor": 90,                             // perhaps so far, or by itself
//       "parts": [{"is": "Plat", ...}]}],                             // more shapes in its own space
//    "solution": [{"draw": [[-2, 0], [1, -1]]}, {"wait": 0.5}, {"tap": [1, 2]}]}
//
// The solution is what the journeys replay (tests/play/pouring/solutions.jq, which reads no comments). Its strokes
// are also the hint.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/data.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class SpriteRenderer;
}

namespace pouring {

using namespace engine;

class HG_Level;

// Adds a game's own pieces to the template, and its own marks to `level.hintObject`. Templates outlive the scene, so it
// must capture nothing of it.
using LevelExtras = std::function<void(HG_Level& level, const Data& record)>;

// Serves the templates `prefix` + 1, 2 and so on, and answers how many there are.
int ProvideLevels(const std::string& prefix, std::string_view tablePath, LevelExtras extras = {});

// One record of "shapes".
Handle<Node> AddShape(Handle<Node> parent, const Data& record);
// Gives a shape the picture that its name and its body call for. False if its name is no shape's.
bool DressShape(SpriteRenderer& shape);
// A child at the record's "at" and "angle".
Handle<Node> AddPlaced(Handle<Node> parent, std::string name, const Data& record);

// Puts a piece of a line halfway between two points and turns it along them. `size` becomes its scale.
void PlaceBetween(Node& piece, Vec2 from, Vec2 to, Vec2 size);
// One dash of a hint, on `node`.
void MakeDash(Handle<Node> node);
inline constexpr Vec2 kDashSize{0.2f, 0.08f};

}  // namespace pouring
