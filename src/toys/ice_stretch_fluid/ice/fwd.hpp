// The ice toy's names. Its namespaces are inline, so that within the toy none has to be spelt.
#pragma once

#include <memory>

#include "engine/core/math.hpp"

namespace engine {
class AudioSource;
class Camera;
class MeshCollider;
class MeshRenderer;
class PolygonMesh;
}  // namespace engine

namespace RuzEroded {
using namespace engine;

inline namespace Math {}

inline namespace Utilities {
class HyperSpace;
}

inline namespace Settings {
class CrackGameplaySettings;
struct CommonSettings;
using SettingsPtr = std::shared_ptr<const CrackGameplaySettings>;
}  // namespace Settings

inline namespace Views {
class MeshCrackVisualizer;
class SimpleMeshView;
class SimpleMeshViewWithCollider;
}  // namespace Views

inline namespace Interactions {
class RuzErodeDwimming;
}

inline namespace CracksGeneration {
class MeshCrackGenerator;

inline namespace Extensions {}
inline namespace Generation {}
inline namespace Models {
class CrackCore;
class CrackLine;
class CrackModel;
class IcePiece;

// In the pixels of a model's texture space.
struct Segment {
  Vec2i start, end;

  bool operator==(const Segment&) const = default;
};
}  // namespace Models
}  // namespace CracksGeneration
}  // namespace RuzEroded
