// The jelly: its pieces, its volume as its health, the medkit that undoes the last cut and the shield that takes one
// knife.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class MeshRenderer;
class MeshCollider;
class Tween;
class UISprite;
class ParticleSystem;
class Label;
class Camera;
class Light;
class TweenRotation;
class TweenTransform;
}  // namespace engine

namespace jelly_slice {

using namespace engine;

class JS_Controller;
class ShrinkWrapSphere;

// The colours of one skin.
struct MaterialInfo {
  Color color_1{0, 1, 0, 1};
  Color color_2{0, 1, 0, 1};
  float alpha_color_1 = 1;
  float alpha_color_2 = 1;
};
// Gives a jelly or bubble material the two tones of a skin.
void PaintTones(const MaterialPtr& material, const MaterialInfo& info);

// On every piece of the jelly: a knife that touches it cuts it.
class SliceableCollider : public Component, public ContactListener {
 public:
  MaterialPtr SectionViewMaterial;
  Handle<MeshRenderer> mr;
  Handle<MeshCollider> myMC;
  float myVolume = 0;
  float sliceTime = 0;
  bool isIgnoreMe = false;

  // The plane in world space. False if it missed the piece, or left no two pieces.
  bool Slice(Vec3 point, Vec3 normal);
  void MakeCurrentVisible(bool isVisible);

  void Start() override;
  void OnTriggerEnter(Handle<Collider> other) override;
};

// A blade of a knife, or a saw.
class SlimeKnife : public Component {
 public:
  bool isKiller = false;
  Handle<Node> model;

  void BreakMe();
};

class SliceManager : public Single<SliceManager> {
 public:
  Handle<Node> objectToCut;
  int _sliceId = 0;
  std::vector<Handle<Node>> objectList;  // restore points, the current piece last
  float maxVolume = 1, curVolume = 1;
  bool isShield = false;
  Handle<MeshRenderer> shield;
  MaterialPtr shieldMaterial;
  MaterialPtr matJellyShader, matBubblesShader, matJellyNoShader, matBubblesNoShader, matSection;
  MaterialPtr matSectionNoShader;     // the cut faces of a piece that has fallen off, whose tones no longer follow
  MaterialPtr matJellyBonus;          // the drops on the road that fill the medkit
  MaterialPtr materialJellyParticle;  // the bits that a cut or a death throws off
  std::vector<MaterialInfo> matInfoJelly, matInfoBubbles;
  float curWidth = 1, origWidth = 1, curHeight = 1, origHeight = 1;
  Handle<ParticleSystem> particleMedkit;
  Handle<Node> particleShieldOn, particleShieldOff, particleJellyDamage, particleJellyDeath, particleKnifeDestroy,
      particleFinish;
  Handle<UISprite> healthLevel, medkitFill;
  Handle<Label> healthText;
  Handle<Tween> medkitTween, tweenTremor;
  Handle<Node> medkitButton;
  int currentColor = 0;
  float medkitLevel = 0;
  int fullMedKitMoney = 5;
  Vec3 tmp;
  Handle<Camera> camera;   // the run's; camera1
  Handle<Light> dirLight;  // the sun, whose shadows the settings switch
  // Specks thrown back off the jelly's surface as it runs, and the sparkles behind it while it is shielded.
  Handle<ParticleSystem> particleSpeed;
  Handle<Node> particleMainTrail;
  // The finish: the second camera starts where the run's is and swings round the jelly.
  Handle<Camera> camera2;
  Handle<Node> cameraFrom;
  Handle<TweenTransform> cameraTweener;
  Handle<TweenRotation> cameraRotator;
  Handle<MeshRenderer> fakeSlime;
  Handle<Node> testCube;  // takes the piece's mesh as its look and its collider
  Handle<ShrinkWrapSphere> wrapper;
  Color col1, col2, col1up, col2up;  // the sky's foot and top at full health, and at none

  void Init();
  void SecondChance();
  bool SliceMe(Handle<Node> knife);
  bool BreakShield(bool isInstant);
  void ActivateShield();
  void AddMedkitLevel();
  void TutorialMedkit();
  void UseMedkit();
  void SetColor(int skin);
  // The jelly's own look on a piece, surface, cut faces and bubbles; and the plain one, which the shield and the
  // gate's stamp show and offcuts keep.
  void SetMaterialShader(MeshRenderer& piece);
  // The follower's joint holds on to `piece`'s body, under the middle of its foot.
  void LinkFollower(Handle<Node> piece);
  void SetMaterial(MeshRenderer& piece);
  void MakeCurrentVisible(bool isVisible);
  void StartCentralization();
  void RotateCameraOnFinish();
  // The sphere of `wrapper` shrunk onto the current piece, shown by `fakeSlime` in its place.
  void ReWrap();
  // The current piece's normals, tangents and bounds made anew.
  void TryFixNormals();
  // All the current piece's triangles in its first sub-mesh, drawn with its surface.
  void TryUniteSubmeshes();
  void DeathParticle();
  void UpdateMedkitGUI();
  void UpdateShield();
  void SetBGColor();
  float Health() const;
  // The first tone of the skin that the jelly wears.
  Color JellyColor() const;
  // Skins with tones for both the jelly and its bubbles.
  int SkinCount() const { return static_cast<int>(std::min(matInfoJelly.size(), matInfoBubbles.size())); }

  // A cut has split the current piece: `staying` goes on, `falling` drops.
  void AfterCut(Handle<Node> restorePoint, Handle<Node> staying, Handle<Node> falling, float stayingVolume);

  void Start() override;
  void Update() override;

 private:
  void BecomeCurrent(Handle<Node> piece, float volume);
  void Drop(Handle<Node> piece);
  Routine BreakShield_Cor(bool isInstant);
  Routine Drop_Cor(Handle<Node> piece);

  Vec3 dropVelocity_;
};

// Pickups on the road; each answers the jelly only, and once.
class Pickup : public Component, public ContactListener {
 public:
  enum class Kind { Coin, Crystal, Key, Shield, Slime };
  Kind kind = Kind::Coin;

  void OnTriggerEnter(Handle<Collider> other) override;

 private:
  bool isTaken_ = false;
};

}  // namespace jelly_slice
