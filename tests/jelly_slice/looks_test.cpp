// What the jelly, its mover and its drops wear.
#include "jelly_slice/jelly_slice_fixture.hpp"

#include "economy/badges/badge_keys.hpp"
#include "economy/badges/lia_indicators.hpp"
#include "economy/offers/action_offer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "minigames/runners/jelly_slice/chests.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_color_settings.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"

namespace jelly_slice {
namespace {

// A stored skin or road style outside its list, such as the -1 of an emptied slot, wears the first: the jelly's
// colours, the shop's check mark and the road.
TEST_F(JellySlice, AStoredSkinOrRoadOutsideItsListWearsTheFirst) {
  for (const int stored : {-1, 99}) {
    Store::SetInt(JS_ShopSelector::kKey, stored);
    Store::SetInt(JS_ColorSettings::kRoadKey, stored);
    Open(4);
    EXPECT_EQ(jelly->currentColor, 0) << stored;
    EXPECT_EQ(jelly->matJellyShader->GetColor("_Color_1"), jelly->matInfoJelly[0].color_1) << stored;
    screen->Root()->Find("skins")->SetActive(true);  // the shop opened
    RunFrames();
    const auto check = JS_Game::Instance->slimeSelector->check;
    ASSERT_TRUE(check && check->Parent()) << stored;
    const auto button = check->Parent()->Get<JS_ShopSelector>();
    ASSERT_TRUE(button) << stored;
    EXPECT_EQ(button->itemIndex, 0) << stored;
    const auto settings = JS_ColorSettings::Instance;
    EXPECT_EQ(JS_RoadGenerator::Instance->mats[0]->GetColor(), settings->roadMaterials[0]->GetColor()) << stored;
    EXPECT_EQ(Store::GetInt(JS_ColorSettings::kRoadKey), 0) << stored;
  }
  // A skin with tones for the jelly but none for its bubbles is no skin either.
  const int last = static_cast<int>(jelly->matInfoJelly.size()) - 1;
  jelly->matInfoBubbles.pop_back();
  jelly->SetColor(last);
  EXPECT_EQ(jelly->currentColor, 0);
}

// The medkit's drops on the road and the lumps that a cut throws off are of the skin that is worn.
TEST_F(JellySlice, TheDropsAndTheLumpsWearTheSkinsColour) {
  Open(4);
  const auto drop = JS_RoadGenerator::Instance->takeSlimeProtoform->Find("jelly");
  ASSERT_TRUE(drop);
  const auto lumps = jelly->particleJellyDamage->Get<ParticleSystem>();
  ASSERT_TRUE(lumps->mesh);
  for (const int skin : {1, 0}) {
    jelly->SetColor(skin);
    const Color tone = jelly->matInfoJelly[static_cast<size_t>(skin)].color_1;
    EXPECT_EQ(drop->Get<MeshRenderer>()->SharedMaterial()->GetColor(), tone) << skin;
    EXPECT_EQ(lumps->SharedMaterial()->GetColor(), tone) << skin;
    EXPECT_EQ(jelly->particleJellyDeath->Get<ParticleSystem>()->SharedMaterial()->GetColor(), tone) << skin;
  }
}

TEST_F(JellySlice, TheMoverWearsItsStoredLookAndAnUnknownOneIsTheFirst) {
  Store::SetInt(JS_Ball::kLookKey, -1);
  Open(4);
  const auto ball = game->ball;
  ASSERT_GE(ball->models.size(), 2u);
  EXPECT_TRUE(ball->models[0]->IsActiveSelf());
  ball->ChangeModel(1);
  EXPECT_FALSE(ball->models[0]->IsActiveSelf());
  EXPECT_TRUE(ball->models[1]->IsActiveSelf());
  EXPECT_EQ(Store::GetInt(JS_Ball::kLookKey), 1);
  // The look's outline takes the colour the jelly rides in.
  game->ChangeColorBall(2);
  EXPECT_EQ(ball->mr2->SharedMaterial(0)->GetColor("_OutlineColor"), ball->GetColor());
  ball->ChangeModel(static_cast<int>(ball->models.size()));
  EXPECT_EQ(TakeLogged("_index >= models.Length"), 1);
  EXPECT_TRUE(ball->models[0]->IsActiveSelf());
  EXPECT_EQ(Store::GetInt(JS_Ball::kLookKey), 1);
}

TEST_F(JellySlice, ChoosingANewSkinClearsItsBadgeAndTheOlderKeyIsSeparate) {
  Store::SetInt(economy::ItemBadgeKey(3201), 1);
  Open(4, true);
  screen->Root()->Find("skins")->SetActive(true);  // the shop opened
  RunFrames();
  Handle<JS_ShopSelector> second;
  for (const auto& selector : screen->Root()->GetAllInChildren<JS_ShopSelector>(Inactive::Include)) {
    if (selector->itemIndex == 1) second = selector;
  }
  ASSERT_TRUE(second && second->indicator);
  EXPECT_TRUE(second->indicator->IsActive());
  second->OnClick();
  EXPECT_FALSE(Store::Has(economy::ItemBadgeKey(3201)));
  EXPECT_FALSE(second->indicator->indicatorIcon->IsActiveSelf());
  EXPECT_EQ(Store::GetInt(JS_ShopSelector::kKey), 1);
  EXPECT_EQ(jelly->currentColor, 1);
  EXPECT_FALSE(Store::Has(ShopSelector::kKey));
  // The older selector keeps its own key.
  screen->Root()->GetInChildren<ShopSelector>(Inactive::Include)->OnClick();
  EXPECT_EQ(Store::GetInt(ShopSelector::kKey), 1);
  EXPECT_EQ(Store::GetInt(JS_ShopSelector::kKey), 1);
  TakeLogged("LIA_Indicator_Item_3201");
}

TEST_F(JellySlice, ASkinWithAPatternWearsItFromTheStartOnSurfaceAndCuts) {
  Store::SetInt(JS_ShopSelector::kKey, 7);
  Open(4);
  const auto menu = JS_Game::Instance;
  ASSERT_TRUE(menu->texturesBase.at(7));
  EXPECT_EQ(jelly->matJellyShader->GetTexture(), menu->texturesBase[7]);
  EXPECT_EQ(jelly->matSection->GetTexture(), menu->texturesCut[7]);
  EXPECT_TRUE(jelly->matJellyShader->IsKeywordEnabled("HAS_MainTex"));
  ASSERT_FALSE(menu->texturesBase.at(0));
  menu->SetTexture(0);  // a plain skin
  EXPECT_FALSE(jelly->matJellyShader->GetTexture());
  EXPECT_FALSE(jelly->matSectionNoShader->IsKeywordEnabled("HAS_MainTex"));
}

}  // namespace
}  // namespace jelly_slice
