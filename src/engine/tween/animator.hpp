#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/curve.hpp"

namespace engine {

// Keyframed local poses of a node and the nodes below it.
//
//   using enum AnimationClip::Property;
//   animator->Add({.name = "show", .length = 0.5f, .tracks = {{"lid", RotationX, {{0, 0}, {0.5f, 100}}}},
//                  .events = {{0.4f, "GetReward"}}});
struct AnimationClip {
  // A node that has a rotation track is at 0 about the axes that have none.
  enum class Property { X, Y, Z, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ, Scale, Alpha };
  struct Track {
    std::string target;  // the name of a node below the animator's; empty for its own
    Property property;
    Curve curve;  // over seconds
  };
  struct Cue {
    float time;
    std::string name;
  };

  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Track> tracks = {};
  std::vector<Cue> events = {};
  // For what tracks cannot say. It is given the animator's node and the time in the clip.
  std::function<void(Node&, float)> sample = {};
  std::string next = {};  // the clip that follows when this one ends
};

// Plays one named clip at a time. It stops when it is disabled.
class Animator : public Component {
 public:
  std::string playOnEnable;
  float speed = 1;  // not negative
  bool ignoreTimeScale = false;
  Event<const std::string&> onEvent;     // the name of a cue that the clip has reached
  Event<const std::string&> onFinished;  // the name of a clip that ran to its end

  // Replaces a clip of the same name.
  void Add(AnimationClip clip);
  // Null when there is none.
  std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;

  // From its start, in place of whatever plays. An unknown name changes nothing, and answers false.
  bool Play(std::string_view name) { return CrossFade(name, 0); }
  // The same, blending from the present pose.
  bool CrossFade(std::string_view name, float seconds);
  void Stop();

  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }
  // Seconds into the playing clip's present cycle. Setting it shows that pose, and raises no cues.
  float ClipTime() const { return time_; }
  void SetClipTime(float seconds);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  struct Binding {
    Handle<Node> target;
    float fadeFrom;
  };

  void Show();
  bool RaiseCues(float until);

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::shared_ptr<const AnimationClip> playing_;
  std::vector<Binding> bindings_;  // one for each track of the playing clip
  float time_ = 0;
  size_t nextCue_ = 0;
  float fadeLength_ = 0;
  float faded_ = 0;
  int playCount_ = 0;  // tells that a listener has played or stopped something
};

}  // namespace engine
