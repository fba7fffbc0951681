/*
 * Plays a five-second cartoon computed from one clock. Build makes the hidden screen; Play resets
 * the clock, poses the first frame and pauses the rest of the game, and Update moves the clock on
 * and calls Pose, which works out positions, scales, sprites and texts from the time alone. Close,
 * by the button or at the end, lifts the pauses and then answers whether the video was watched
 * through.
 */
#include "shell/sheets/house_video.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/application.hpp"
#include "engine/tween/ease.hpp"
#include "look/look.hpp"

namespace shell {

namespace {

// One hop a second, and the slime takes the colour of the sweet that it catches.
constexpr struct {
  // One row for each second of kLength. Pose picks the row by whole seconds, so a longer video
  // needs more of them.
  const char *slime, *sweet, *caption;
} kHops[] = {
    {"shell/mascot_green", "icons/strawberry", "video/squish"}, {"shell/mascot_pink", "icons/magic", "video/stretch"},
    {"shell/mascot_violet", "icons/ice", "video/mix"},          {"shell/mascot_blue", "icons/star", "video/play"},
    {"shell/mascot_amber", "icons/gift", "video/prize"},
};

constexpr float kFloorY = -400, kHopHeight = 230, kCatchY = 200;
constexpr float kCatchAt = 0.5f;    // of a hop
constexpr float kGrounded = 0.15f;  // at each end of a hop

}  // namespace

Handle<HouseVideo> HouseVideo::Build(Handle<Node> parent) {
  using namespace look;
  const auto screen = Screen(parent, "video", Layer::Video, 0, InputGroup::Overlay).Hidden();
  const auto video = screen->Add<HouseVideo>();
  Background(screen, kNightSky);
  Sunburst(screen, 1300, kWhite.WithAlpha(0.16f)).At(0, -80);
  Twinkles(screen, 520);
  Shape(screen, "glow", {760, 240}, kWhite.WithAlpha(0.5f)).At(0, kFloorY);
  video->shadow = Shape(screen, "glow", {480, 110}, kInk).At(0, kFloorY + 14).sprite;
  video->sweet = Picture(screen, Icon(kHops[0].sweet), 140).sprite;
  video->slime = Picture(screen, Icon(kHops[0].slime)).Size(440, 380).sprite;
  video->slime->pivot = Pivot::kBottom;
  video->sparkles = Sparkles(screen).At(0, kCatchY).Scale(1.6f);
  video->caption = look::Label(screen, {}, Style::Headline).Font(92).Size(660, 130).OneLine().At(0, 400).label;
  look::Label(screen, Phrase("video/watch_to_end"), Style::Light).Font(30).Size(640, 90).At(0, -550);

  const auto timer = RadialTimer(screen, "countdown", kLength, Amber).Size(104).At(kLeftX, kTopBarY);
  video->ring = timer.fill;
  video->countdown = look::Label(timer, {}, Style::Light).Font(44).Named("video/countdown").label;
  look::Button(screen, "video/close", Pink, Icon("close"))
      .Round()
      .At(kRightX, kTopBarY)
      .OnClick(video, [](HouseVideo& self) { self.Close(false); });

  screen->Add<AudioSource>([](AudioSource& jingle) {
    jingle.clip = LoadAudioClip("Sounds/video_jingle");
    // Play pauses the audio listener, so the jingle has to ignore that to be heard.
    jingle.playOnEnable = jingle.ignoreListenerPause = true;
  });
  return video;
}

void HouseVideo::Play(Callback<bool> closed) {
  onClosed = std::move(closed);
  time = 0;
  // Posed while still hidden, or the screen would come up in the last showing's pose.
  Pose();
  node->SetActive(true);
  Application::PauseAllBut(node);
  Input::SetBlocked(true);
  Audio::SetListenerPaused(true);
}

void HouseVideo::Close(bool wasWatched) {
  node->SetActive(false);
  Application::PauseAllBut({});
  Input::SetBlocked(false);
  Audio::SetListenerPaused(false);
  // The callback is taken out first and called last, when the game runs again, so it may start
  // another video.
  std::exchange(onClosed, nullptr)(wasWatched);
}

void HouseVideo::Update() {
  const int caught = FloorToInt(time - kCatchAt);
  // Capped, so that time in the background does not count as watched.
  time += std::min(Time::UnscaledDelta(), Time::MaxStep());
  // Leaves before Pose, for at 5 seconds the hop would be 5, past the last row.
  if (time >= kLength) return Close(true);
  // The count steps up as time crosses the middle of a hop: from 0.49 to 0.51 it goes from -1 to
  // 0, and the sparkles play once.
  if (FloorToInt(time - kCatchAt) != caught) sparkles->Get<ParticleSystem>()->Play();
  Pose();
}

void HouseVideo::Pose() {
  const int hop = FloorToInt(time);
  const float phase = time - hop;
  // Air time runs from phase 0.15 to 0.85. At 0.5, flight is 0.5 and height 1, which lifts the
  // feet from -400 to -170.
  const float flight = InverseLerp(kGrounded, 1 - kGrounded, phase);
  const float height = 4 * flight * (1 - flight);
  // Full at the ends of a hop and gone 0.15 away from them. At phase 0 the stretch is -0.28, so
  // the slime is 0.72 tall and 1.224 wide.
  const float squash = std::cos(kPi / 2 * Clamp01(std::min(phase, 1 - phase) / kGrounded));
  const float stretch = 0.16f * std::abs(std::sin(2 * kPi * flight)) - 0.28f * squash;

  // From the catch on, the slime wears the next row's look; the remainder takes the last hop back
  // to the first row.
  slime->sprite = LoadSprite(kHops[(hop + (phase >= kCatchAt)) % std::size(kHops)].slime);
  slime->node->SetLocalPosition({0, kFloorY + kHopHeight * height, 0});
  slime->node->SetLocalScale({1 - stretch * 0.8f, 1 + stretch, 1});
  shadow->node->SetLocalScale(1 - 0.4f * height + 0.2f * squash);

  const float arrival = Clamp01(phase / kCatchAt);
  const float side = hop % 2 == 0 ? -1 : 1;
  sweet->sprite = LoadSprite(kHops[hop].sweet);
  sweet->node->SetLocalPosition({side * 440 * (1 - arrival), kCatchY + 90 * std::sin(kPi * arrival), 0});
  sweet->node->SetLocalEulerAngles({0, 0, side * -140 * (1 - arrival)});
  sweet->node->SetLocalScale(1 - InverseLerp(kCatchAt, kCatchAt + 0.1f, phase));

  caption->SetText(Phrase(kHops[hop].caption));
  caption->node->SetLocalScale(0.5f + 0.5f * Eased(Ease::OutBack, phase * 4));
  // Rounded up, so it reads 5 down to 1 and never 0.
  countdown->SetText(std::to_string(CeilToInt(kLength - time)));
  ring->fillAmount = 1 - time / kLength;
}

}  // namespace shell
