/*
 * Declares engine and game classes by name only, so that headers can hold handles to them without
 * including their definitions, and defines the enums for the game's state and its firing mode.
 */
#pragma once

namespace engine {
class AudioSource;
class Camera;
class Label;
class MeshRenderer;
class ParticleSystem;
class Tween;
class TweenPosition;
class TweenRotation;
class TweenScale;
class UISprite;
}  // namespace engine

namespace minigames {
class SlimeFace;
}

namespace paint_pop {

using namespace engine;

class PaintPop_Bullet;
class PaintPop_Disk;
class PaintPop_EmptyDisk;
class PaintPop_Part;
class PaintPop_Player;

enum class PaintPop_Controller_State { S0_BeforeStart, S1_Game, S2_GoToNextDisk, S3_GameOver };
enum class PaintPop_Controller_Mode { Basic, Rainbow };

// Short names for this game's own code.
using State = PaintPop_Controller_State;
using Mode = PaintPop_Controller_Mode;

}  // namespace paint_pop
