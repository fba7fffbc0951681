// What the caches give back when a scene loads alone, and what they keep.
#include <set>

#include "engine/render_fixture.hpp"

#include "engine/assets/assets.hpp"
#include "engine/assets/files.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

struct Holder : Component {
  std::vector<SpritePtr> sprites;
  TexturePtr texture;
  ShaderPtr shader;
};

// What only the scenes before it used goes once a scene that loads alone is built; what it holds too stays as it was.
TEST_F(RenderTest, WhatOnlyAGoneSceneUsedIsReleasedWhenTheNextLoadsAlone) {
  const auto packaged = Assets::Root();
  const std::string unlit = Assets::Read("shaders/unlit", ".glsl").value_or("");
  Assets::SetRoot(folder.Path());
  // Too large for an atlas page, whose pictures go with it (see below): each has a texture of its own.
  for (const auto& [name, color] : {std::pair("kept", kGreen), {"gone", kRed}, {"backdrop", kBlue}})
    EXPECT_TRUE(Image(700, 700, color).Save(folder.Path() / (std::string(name) + ".png")));
  std::filesystem::copy(packaged / "shaders", folder.Path() / "shaders");
  ASSERT_TRUE(WriteFile(folder.Path() / "shaders/tinted.glsl", unlit));
  const auto holding = [](std::vector<const char*> sprites, bool holdsTheRest) {
    return [=](Handle<Node> root) {
      const auto holder = root->AddChild("holder")->Add<Holder>();
      for (const char* path : sprites) holder->sprites.push_back(LoadSprite(path));
      for (const SpritePtr& sprite : holder->sprites) sprite->GetRegion();  // on an atlas page
      if (!holdsTheRest) return;
      holder->texture = LoadTexture("backdrop");
      holder->shader = LoadShader("tinted");
    };
  };
  Scenes::Register("release/hub", holding({"kept"}, false));
  Scenes::Register("release/game", holding({"kept", "gone"}, true));
  Scenes::Register("release/empty", holding({}, false));
  const auto load = [&](const char* name, LoadMode mode) {
    Scenes::Load(name, mode);
    RunFrames(3);
    ASSERT_TRUE(Scenes::IsLoaded(name));
  };
  load("release/hub", LoadMode::Single);
  load("release/game", LoadMode::Additive);
  const std::weak_ptr<Sprite> kept = FindSprite("kept"), gone = FindSprite("gone");
  const std::weak_ptr<Texture> backdrop = LoadTexture("backdrop");
  const std::weak_ptr<Shader> tinted = LoadShader("tinted");
  ASSERT_FALSE(gone.expired() || backdrop.expired() || tinted.expired());

  load("release/hub", LoadMode::Single);
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(backdrop.expired());
  EXPECT_TRUE(tinted.expired());
  ASSERT_FALSE(kept.expired()) << "the hub holds it";
  EXPECT_EQ(FindSprite("kept"), kept.lock()) << "the very same, still packed";
  load("release/empty", LoadMode::Single);
  EXPECT_TRUE(kept.expired());
  EXPECT_NE(FindSprite("gone"), nullptr) << "loaded again on asking";
  Assets::SetRoot(packaged);
}

// A scene that loads alone gives back the room of the atlas and whatever can be made again that was not drawn since the
// last such load, even while something holds it: the next draw makes it again, as it was.
TEST_F(RenderTest, ALoneLoadGivesBackAtlasRoomAndWhatWasNotDrawnSinceTheLast) {
  static int made;
  made = 0;
  const auto lazy = [](Vec2i side, Color color, bool sharesAtlas) {
    SpritePtr sprite = Sprite::Lazy(Vec2(side), [=] { return ++made, Image(side.x, side.y, color); });
    sprite->sharesAtlas = sharesAtlas;
    return sprite;
  };
  // A small picture that stays, among large ones that go and take most of two pages.
  const SpritePtr stays = lazy({40, 40}, kGreen, true), own = lazy({16, 16}, kBlue, false);
  std::vector<SpritePtr> gone;
  std::vector<std::weak_ptr<Texture>> pages;
  for (int count = 0; count < 16; ++count) {
    if (count == 2) pages.push_back(stays->GetRegion().texture);
    pages.push_back(gone.emplace_back(lazy({590, 590}, kRed, true))->GetRegion().texture);
  }
  ASSERT_NE(pages.front().lock(), pages.back().lock());
  own->GetRegion();
  const ShaderPtr shader = LoadShader("unlit");
  Plate(Material::Unlit(kGreen));
  EXPECT_EQ(At({0, 0}), Color32(kGreen));
  const size_t programs = shader->ProgramCount();
  ASSERT_GT(programs, 0u);

  gone.clear();
  Assets::ReleaseUnused();
  std::set<TexturePtr> left;
  for (const auto& page : pages)
    if (const TexturePtr held = page.lock()) left.insert(held);
  EXPECT_LE(left.size(), 1u) << "no page is pinned by what stays, and one stays empty for the next";
  EXPECT_FALSE(stays->PackedTexture());
  EXPECT_TRUE(own->PackedTexture()) << "drawn since the last release";
  EXPECT_EQ(shader->ProgramCount(), programs) << "drawn with since the last release";

  Assets::ReleaseUnused();
  EXPECT_FALSE(own->PackedTexture());
  EXPECT_EQ(shader->ProgramCount(), 0u);
  made = 0;
  AddSprite(root, "stays", stays, 0, {2, 0, 0});
  AddSprite(root, "own", own, 0, {-2, 0, 0});
  EXPECT_EQ(At({2, 0}), Color32(kGreen));
  EXPECT_EQ(At({-2, 0}), Color32(kBlue));
  EXPECT_EQ(At({0, 0}), Color32(kGreen));
  EXPECT_EQ(made, 2) << "each made again once";
  EXPECT_LT(std::max(stays->GetRegion().uvMin.x, stays->GetRegion().uvMin.y), 0.01f) << "packed tightly again";
}

// A loaded texture that nothing drew since the last release is read again when next needed, unless it was changed.
TEST_F(RenderTest, AnIdleLoadedTextureIsReadAgainButAChangedOneKeepsItsChanges) {
  const auto packaged = Assets::Root();
  Assets::SetRoot(folder.Path());
  for (const char* name : {"plain", "changed"})
    EXPECT_TRUE(Image(4, 4, kRed).Save(folder.Path() / (std::string(name) + ".png")));
  At({0, 0});  // with the driver ready
  const TexturePtr plain = LoadTexture("plain"), changed = LoadTexture("changed");
  changed->SetPixel(0, 0, Color32(kBlue));
  for (const TexturePtr& texture : {plain, changed}) texture->Upload();
  for (const char* name : {"plain", "changed"})
    EXPECT_TRUE(Image(4, 4, kGreen).Save(folder.Path() / (std::string(name) + ".png")));
  Assets::ReleaseUnused();
  EXPECT_EQ(plain->GetPixel(1, 1), kRed) << "drawn since the last release";
  Assets::ReleaseUnused();
  EXPECT_EQ(plain->GetPixel(1, 1), kGreen);
  EXPECT_EQ(changed->GetPixel(1, 1), kRed);
  EXPECT_EQ(changed->GetPixel(0, 0), kBlue);
  Assets::SetRoot(packaged);
}

// A page goes once no region on it is held; its room is not handed out again before. One such page stays, emptied, for
// what is packed next.
TEST_F(RenderTest, AnAtlasPageGoesWithItsLastRegionButOneStaysEmptyForTheNext) {
  std::vector<Sprite::Region> regions = {PackIntoAtlas(Image(590, 590, kRed))};
  const std::weak_ptr<Texture> first = regions.front().texture;
  while (regions.back().texture == first.lock()) regions.push_back(PackIntoAtlas(Image(590, 590, kRed)));
  const std::weak_ptr<Texture> fresh = regions.back().texture;
  ReleaseUnusedAtlasPages();
  EXPECT_FALSE(fresh.expired());
  EXPECT_NE(PackIntoAtlas(Image(590, 590, kRed)).texture, first.lock())
      << "the first page's room is not handed out again";

  regions.clear();
  ReleaseUnusedAtlasPages();
  ASSERT_NE(first.expired(), fresh.expired()) << "one of the two stays";
  const TexturePtr spare = first.expired() ? fresh.lock() : first.lock();
  const Sprite::Region next = PackIntoAtlas(Image(590, 590, kRed));
  EXPECT_EQ(next.texture, spare);
  EXPECT_LT(std::max(next.uvMin.x, next.uvMin.y), 0.01f) << "from its first corner";
}

TEST_F(RenderTest, AnUnusedSpriteGivesItsOwnTextureBackAndIsMadeAgain) {
  static int made;
  made = 0;
  RegisterSpriteProvider("counted/", [](std::string_view path) {
    const SpritePtr sprite = Sprite::Lazy({100, 100}, [] { return ++made, Image(8, 8, kGreen); });
    sprite->sharesAtlas = path.ends_with("packed");
    return sprite;
  });
  const auto shown = AddSprite(root, "picture", nullptr);
  const auto timesMade = [&](const char* path, bool isHeld) {
    const int before = made;
    for (int round = 0; round < 2; ++round) {
      shown->sprite = LoadSprite(path);
      EXPECT_EQ(At({0, 0}), Color32(kGreen));
      if (!isHeld) shown->sprite = nullptr;
      UnloadUnusedSprites();
    }
    return made - before;
  };
  EXPECT_EQ(timesMade("counted/dropped", false), 2);
  EXPECT_EQ(timesMade("counted/held", true), 1);
  EXPECT_EQ(timesMade("counted/packed", false), 1);
}

}  // namespace
}  // namespace engine
