#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/inspector.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/sound/sound_volume_controller.hpp"
#include "support/engine_test.hpp"
#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_kit.hpp"
#include "toys/popit_slimeshop/popit/pop_painter.hpp"
#include "toys/popit_slimeshop/popit/pop_shop.hpp"
#include "toys/popit_slimeshop/popit/pop_tutorial.hpp"
#include "toys/popit_slimeshop/popit/popit_scene.hpp"

namespace PopIt {
namespace {

// The whole toy, past its lesson unless a test asks for it.
class PopItSceneTest : public EngineTest {
 protected:
  void Open(bool lesson = false) {
    Store::SetInt(StrategyTutorial::kKey, lesson ? 1 : 0);
    LoadScene("PopIt", [&](Handle<Node> root) {
      BuildPopItScene(root);
      // A control over the middle of the toy, as the palette lies over its lower part.
      const auto screen = look::Screen(root, "cover", look::Layer::Game, 9);
      cover = look::Button(screen, "cover", look::Grey, Text("")).Size(200, 200).At(0, 40).node;
      cover->SetActive(false);
    });
    engine = PopEngine::Instance;
    shop = PopShop::Instance;
  }
  void Play(int toy) {
    engine->StartGame(0, shop->popToysItems.at(toy));
    RunFrames(3);
  }
  // A press on the middle of the board, where the cover lies.
  void TapTheToy() { Tap({360, 640 + 40}); }
  int PressAll() const {
    int pressed = 0;
    for (const auto& ball : engine->currentToy->popBalls) pressed += ball->PopMe() ? 1 : 0;
    return pressed;
  }

  Handle<PopEngine> engine;
  Handle<PopShop> shop;
  Handle<Node> cover;
};

// The kit lives with its scene: a second visit neither finds the first visit's objects nor plays through them.
TEST_F(PopItSceneTest, NothingButTheStorePassesBetweenVisits) {
  Open();
  const Handle<HeroSoundManager> sounds = HeroSoundManager::Instance;
  const Handle<HeroUtilities> utilities = HeroUtilities::Instance;
  const Handle<AdsLocker> locker = AdsLocker::Instance;
  ASSERT_TRUE(sounds && utilities && locker && sounds->gsm);
  LoadScene("Elsewhere", [](Handle<Node>) {});
  EXPECT_FALSE(sounds || utilities || locker);
  Open();
  ASSERT_TRUE(HeroSoundManager::Instance && HeroSoundManager::Instance->gsm);
  EXPECT_TRUE(HeroSoundManager::Instance->gsm->audioSource);
  EXPECT_TRUE(HeroUtilities::Instance && AdsLocker::Instance);
}

// The hub's switch silences the listener; the toy's switch, showing "on", must make it heard again.
TEST_F(PopItSceneTest, TheToysSoundSwitchOnMakesItHeardAfterTheHubsSwitchOff) {
  Open();
  const auto sound = HeroGUI::Instance->popupSettings->Get<SoundVolumeController>();
  ASSERT_TRUE(sound);
  sound->OnClick();
  EXPECT_FALSE(sound->isOn);
  Audio::SetListenerVolume(0);
  sound->OnClick();
  EXPECT_EQ(Audio::ListenerVolume(), 1);
}

// The real order: the hub's switch is thrown off before the toy opens. The toy's switch shows it off, the toy stays
// silent, and switching it on makes the toy heard and turns the hub's setting on too.
TEST_F(PopItSceneTest, TheHubsSwitchOffBeforeEnteringIsUndoneByTheToysSwitch) {
  Handle<shell::SoundVolumeController> hubSwitch;
  LoadScene("hub",
            [&](Handle<Node> root) { hubSwitch = root->AddChild("sound")->Add<shell::SoundVolumeController>(); });
  ASSERT_TRUE(hubSwitch && hubSwitch->isOn);
  hubSwitch->OnClick();
  EXPECT_EQ(Audio::ListenerVolume(), 0);
  Open();
  const auto settings = HeroGUI::Instance->popupSettings;
  settings->SetActive(true);
  RunFrames(1);
  const auto sound = settings->Get<SoundVolumeController>();
  ASSERT_TRUE(sound);
  EXPECT_FALSE(sound->isOn);
  EXPECT_EQ(Audio::ListenerVolume(), 0);
  sound->OnClick();
  EXPECT_TRUE(sound->isOn);
  EXPECT_EQ(Audio::ListenerVolume(), 1);
  EXPECT_EQ(Store::GetInt(shell::SoundVolumeController::kKey), 1);
}

// The settings pause the board and the prize boxes hold it; each lets it go again as it closes.
TEST_F(PopItSceneTest, TheSettingsAndThePrizeBoxesHoldTheBoard) {
  Open();
  Play(0);
  const auto gui = HeroGUI::Instance;
  gui->popupSettings->SetActive(true);
  RunFrames(1);
  EXPECT_TRUE(engine->isPause);
  gui->popupSettings->SetActive(false);
  RunFrames(1);
  EXPECT_FALSE(engine->isPause);
  gui->popupPrize->SetActive(true);
  RunFrames(1);
  EXPECT_FALSE(engine->isActive);
  gui->popupPrize->SetActive(false);
  RunFrames(1);
  EXPECT_TRUE(engine->isActive);
}

// A skin chosen on the shelves before any game has no toy to go on; the next toy still shows its own picture.
TEST_F(PopItSceneTest, ASkinChosenBeforeAnyGameWaitsForAToy) {
  Open();
  ASSERT_FALSE(engine->currentToy);
  const auto skin = shop->popSkinsItems.at(1);
  skin->isUnlocked = true;
  skin->Select();
  Play(0);
  EXPECT_EQ(engine->currentToy->skinnedMaterials.front()->GetTexture(), engine->currentToy->defaultTextures.front());
  skin->Select();
  EXPECT_EQ(engine->currentToy->skinnedMaterials.front()->GetTexture(), skin->texture);
}

// Leaving the lesson's game ends the lesson: its screens stay shut and the next game presses every bubble.
TEST_F(PopItSceneTest, LeavingTheLessonsGameEndsTheLesson) {
  Open(true);
  const auto tutorial = StrategyTutorial::Instance;
  ASSERT_TRUE(tutorial && tutorial->isTutorial);
  RunFrames(3);
  ASSERT_TRUE(engine->currentToy) << "the lesson plays the first toy";
  engine->EndGame();
  EXPECT_FALSE(tutorial->isTutorial);
  EXPECT_EQ(Store::GetInt(StrategyTutorial::kKey), 0);
  tutorial->NextScreen(true);
  RunSeconds(3);
  for (const auto& screen : tutorial->screens) EXPECT_FALSE(screen->IsActiveSelf());
  Play(0);
  EXPECT_EQ(PressAll(), static_cast<int>(engine->currentToy->popBalls.size()));
}

// Painting ends with the game, and each painted toy keeps a canvas, and a material, of its own.
TEST_F(PopItSceneTest, PaintingEndsWithTheGameAndEachToyKeepsItsOwnPicture) {
  Open();
  const auto painter = TexturePainter::Instance;
  const auto popPainter = PopPainter::Instance;
  Play(0);
  const auto first = engine->currentToy;
  popPainter->StartPaint();
  hub::Canvas* firstCanvas = painter->CurrentCanvas();
  ASSERT_TRUE(firstCanvas);
  TapTheToy();
  EXPECT_EQ(painter->marks.size(), 1u) << "a press on the toy paints";
  engine->EndGame();
  EXPECT_FALSE(painter->isActive);

  Play(1);
  EXPECT_TRUE(engine->isActive);
  EXPECT_EQ(PressAll(), static_cast<int>(engine->currentToy->popBalls.size())) << "the next game pops";
  const auto second = engine->currentToy;
  popPainter->StartPaint();
  ASSERT_TRUE(painter->CurrentCanvas());
  EXPECT_NE(painter->CurrentCanvas(), firstCanvas);
  EXPECT_NE(first->skinnedMaterials.front(), second->skinnedMaterials.front());
  EXPECT_EQ(first->skinnedMaterials.front()->GetTexture(), firstCanvas->GetTexture());
  EXPECT_EQ(second->skinnedMaterials.front()->GetTexture(), painter->CurrentCanvas()->GetTexture());
}

// Once painted, a toy is shown on its shelf wearing its painting, which is kept: the next visit's shelf shows it too.
TEST_F(PopItSceneTest, AToysShelfShowsItAsItWasLastPainted) {
  const Color32 green{20, 200, 60};
  const auto share = [&](const Image& icon) {  // of the toy's pixels, those in the painted green, shaded or not
    int toy = 0, painted = 0;
    for (int y = 0; y < icon.Height(); ++y) {
      for (int x = 0; x < icon.Width(); ++x) {
        const Color32 at = icon.Get(x, y);
        if (at.a == 0) continue;
        ++toy;
        painted += at.g > at.r + 80 && at.g > at.b + 80 ? 1 : 0;
      }
    }
    return toy == 0 ? 0.f : static_cast<float>(painted) / toy;
  };
  const auto shelf = [&](int toy) {  // the picture in the toy's shelf cell
    const auto item = shop->popToysItems.at(toy);
    for (const auto& sprite : item->node->GetAllInChildren<UISprite>()) {
      if (sprite->sprite && sprite->sprite == item->Icon()) return sprite->sprite->ReadPixels();
    }
    ADD_FAILURE() << "the shelf does not show the toy's picture";
    return Image();
  };

  Open();
  EXPECT_LT(share(shelf(0)), 0.3f) << "the toy's own look";
  Play(0);
  PopPainter::Instance->StartPaint();
  hub::Canvas* canvas = TexturePainter::Instance->CurrentCanvas();
  ASSERT_TRUE(canvas);
  canvas->Reset(Image(static_cast<int>(canvas->Size().x), static_cast<int>(canvas->Size().y), green));
  PopPainter::Instance->EndPaint();
  engine->EndGame();
  RunFrames(2);
  EXPECT_GT(share(shelf(0)), 0.9f) << "the shelf shows the painting";
  EXPECT_LT(share(shelf(1)), 0.3f) << "and only on the toy that was painted";

  Open();
  EXPECT_GT(share(shelf(0)), 0.9f) << "the next visit's shelf shows the painting kept";
  EXPECT_LT(share(shelf(1)), 0.3f);
}

// Every painting tool is a finger wide, and none lies over another, nor over any toy.
TEST_F(PopItSceneTest, ThePaintingToolsAreAFingerWide) {
  Open();
  Play(0);
  PopPainter::Instance->StartPaint();
  RunFrames(1);
  ExpectFingerSized("paint/");
  float toolsTop = 0;
  for (const Inspector::Control& control : Inspector::VisibleControls()) {
    if (control.name.starts_with("paint/") && control.rect.Center().y < 640) {
      toolsTop = std::max(toolsTop, control.rect.Max().y);
    }
  }
  PopPainter::Instance->EndPaint();
  for (size_t toy = 0; toy < shop->popToysItems.size(); ++toy) {
    Play(static_cast<int>(toy));
    float lowest = 1280;
    for (const auto& renderer : engine->currentToy->node->GetAllInChildren<MeshRenderer>()) {
      const Bounds bounds = renderer->WorldBounds();
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        lowest = std::min(lowest, engine->myCamera->WorldToScreenPoint(point).y);
      }
    }
    EXPECT_GT(lowest, toolsTop) << "toy " << toy;
    engine->EndGame();
  }
}

// A finger that a control took paints nothing under it.
TEST_F(PopItSceneTest, APressOnAControlOverTheToyDoesNotPaint) {
  Open();
  Play(0);
  PopPainter::Instance->StartPaint();
  const auto painter = TexturePainter::Instance;
  cover->SetActive(true);
  TapTheToy();
  EXPECT_TRUE(painter->marks.empty());
  cover->SetActive(false);
  TapTheToy();
  EXPECT_EQ(painter->marks.size(), 1u);
}

// A shown video's receivers stop waiting, so a long visit's videos do not pile up; a failed one drops them too.
TEST_F(PopItSceneTest, NoReceiverWaitsOnceItsVideoHasAnswered) {
  Open();
  const auto currency = CurrencyManager::Instance;
  ASSERT_TRUE(currency);
  for (int video = 0; video < 3; ++video) {
    PayAfterVideo(currency, &CurrencyManager::GiveX4Time);
    EXPECT_EQ(VideoReceiversWaiting(), 1);
    shell::AdsManager::OnRewardedVideoShown();
    EXPECT_EQ(VideoReceiversWaiting(), 0) << "after video " << video;
  }
  PayAfterVideo(currency, &CurrencyManager::GiveX4Time);
  shell::AdsManager::OnRewardedVideoFailed();
  EXPECT_EQ(VideoReceiversWaiting(), 0);
}

// A new scene makes its toys afresh: nothing painted or chosen in one visit changes the next one's materials.
TEST_F(PopItSceneTest, EachVisitMakesItsToysMaterialsAfresh) {
  Open();
  Play(0);
  const MaterialPtr before = engine->currentToy->skinnedMaterials.front();
  engine->currentToy->ChooseSkin(1, shop->popSkinsItems.at(1)->texture);
  LoadScene("Elsewhere", [](Handle<Node>) {});
  Open();
  Play(0);
  EXPECT_NE(engine->currentToy->skinnedMaterials.front(), before);
  EXPECT_EQ(engine->currentToy->skinnedMaterials.front()->GetTexture(), engine->currentToy->defaultTextures.front());
}

class Found : public Singleton<Found> {};
class Made : public Singleton<Made> {};

// The room's looks colour this visit's planks and wallpaper alone: the next visit, with no look kept, is as built.
TEST_F(PopItSceneTest, EachVisitBuildsItsRoomsLooksAfresh) {
  Open();
  ASSERT_TRUE(!shop->shelves.empty() && shop->wall && shop->wallPattern);
  const Color plank = shop->shelves.front()->color, wall = shop->wall->color, pattern = shop->wallPattern->color;
  RoomLookDescription look;
  look.color = Color(0.9f, 0.1f, 0.2f, 1);
  look.accent = Color(0.1f, 0.8f, 0.3f, 1);
  ASSERT_NE(look.color, plank);
  ASSERT_NE(look.color, wall);
  ASSERT_NE(look.accent, pattern);
  shop->ApplyShelfSkin(look, 0);
  shop->ApplyWallSkin(look, 0);
  for (const auto& each : shop->shelves) EXPECT_EQ(each->color, look.color);
  EXPECT_EQ(shop->wall->color, look.color);
  EXPECT_EQ(shop->wallPattern->color, look.accent);
  LoadScene("Elsewhere", [](Handle<Node>) {});
  Store::Delete("CurrentShelf");
  Store::Delete("CurrentWall");
  Open();
  for (const auto& each : shop->shelves) EXPECT_EQ(each->color, plank);
  EXPECT_EQ(shop->wall->color, wall);
  EXPECT_EQ(shop->wallPattern->color, pattern);
}

// The toy's find-or-make base takes the one in the scene, or makes one on a node that says what it is.
TEST_F(PopItSceneTest, TheSingletonBaseFindsOneOrMakesOne) {
  const auto placed = Node::Create("placed")->Add<Found>();
  EXPECT_FALSE(Found::HasInstance());
  EXPECT_EQ(Found::Instance(), placed);
  EXPECT_TRUE(Found::HasInstance());
  EXPECT_EQ(Found::Instance(), placed);

  const auto made = Made::Instance();
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->node->name.starts_with("(singleton) ")) << made->node->name;
  EXPECT_TRUE(made->node->name.ends_with("Made")) << made->node->name;
  EXPECT_EQ(Made::Instance(), made);
}

}  // namespace
}  // namespace PopIt
