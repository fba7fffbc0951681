#pragma once

#include "engine/scene/node.hpp"

namespace engine {
class AudioSource;
class Button;
class Camera;
}  // namespace engine

// The stretch toy's rig.
namespace VudurizavOzivuz {

using namespace engine;

inline namespace BoneMoving {
class CharacterRig;
class TargetForBones;
class TargetMover;
}  // namespace BoneMoving
inline namespace BodyShaping {
class RotatorConnectedBone;
}
inline namespace BodyMoving {
class BodyMover;
class BodyMovingActivator;
}  // namespace BodyMoving
inline namespace Containers {
class ModelSettingsContainer;
}
inline namespace Controllers {
class CharacterSelector;
}
inline namespace Utilities {}

}  // namespace VudurizavOzivuz
