/*
 * Forward declares engine and game types, so that headers can hold handles to them without their
 * full definitions.
 */
#pragma once

namespace engine {
class AudioSource;
class Camera;
class Collider;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class TweenPosition;
class TweenScale;
class UISprite;
}  // namespace engine

namespace slime_hit {

using namespace engine;

class SlimeHit_AttemptUI;
class SlimeHit_Bullet;
class SlimeHit_Part;

}  // namespace slime_hit
