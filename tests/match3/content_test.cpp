// The registry of templates and its live copies.
#include "minigames/match3/core/content.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/scene/templates.hpp"
#include "support/engine_test.hpp"

namespace match3 {
namespace {

// Counts the calls of Initialize, to catch a copy set up twice or not at all, and notes when it is
// killed.
class Piece : public ILiveContent {
 public:
  int initialized = 0;
  bool killed = false;
  void Initialize() override { ++initialized; }
  void OnKill() override { killed = true; }
};
class Other : public ILiveContent {};
// Plain sits on a template but is not live content, and Unused sits on no template; both are for
// queries that must fail.
class Plain : public engine::Component {};
class Unused : public engine::Component {};

class ContentTest : public engine::EngineTest {
 protected:
  // A registry of a piece "a", a piece "b", an other "o" and an item whose template is gone.
  void Build(bool isDuplicate = false) {
    LoadScene("content", [&](Handle<Node> root) {
      a = engine::Templates::Create(root, "a");
      a->Add<Piece>();
      // With isDuplicate both templates are called "a", which the registry must refuse.
      b = engine::Templates::Create(root, isDuplicate ? "a" : "b");
      b->Add<Piece>();
      const Handle<Node> o = engine::Templates::Create(root, "o");
      o->Add<Other>();
      o->Add<Plain>();
      root->AddChild("content")->Add<Content>([&](Content& content) {
        // The empty item stands between good ones, so dropping it must not disturb the order of
        // the rest.
        content.cItems = {{.item = a}, {.item = {}}, {.item = b}, {.item = o}};
      });
    });
  }

  // The list of live copies is static and outlives the scene, so copies left in it would be
  // counted by the next test.
  void TearDown() override { ILiveContent::all.clear(); }

  Handle<Node> a, b;
};

// A mask keeps its object only when the build switches on every feature that it requires; with no registry to ask,
// the object stays.
TEST_F(ContentTest, AMaskRemovesItsObjectWhenARequiredFeatureIsOff) {
  // Adds a node of the given name whose mask carries the given requirements, so that a node's
  // survival can be read by looking for its name.
  const auto masked = [](Handle<Node> root, std::string name, std::vector<std::string> requirements) {
    const Handle<Node> node = root->AddChild(std::move(name));
    node->Add<SDSMask>([&](SDSMask& mask) { mask.requirements = std::move(requirements); });
  };
  LoadScene("masks", [&](Handle<Node> root) {
    root->AddChild("content")->Add<Content>([](Content& content) { content.SDSymbols = {"ads", "social"}; });
    masked(root, "none", {});
    masked(root, "ads", {"ads"});
    masked(root, "both", {"social", "ads"});
    masked(root, "shop", {"ads", "shop"});
  });
  // The masks are given a frame to act before the nodes are looked for.
  RunFrames(1);
  const Handle<Node> root = Content::Instance->node->Parent();
  EXPECT_TRUE(root->Find("none"));
  EXPECT_TRUE(root->Find("ads"));
  EXPECT_TRUE(root->Find("both"));
  // One of its two features is on, which is not enough.
  EXPECT_FALSE(root->Find("shop"));

  LoadScene("bare", [&](Handle<Node> root) { masked(root, "alone", {"ads"}); });
  RunFrames(1);
  EXPECT_TRUE(engine::Scenes::Root(engine::Scenes::Active())->Find("alone"));
}

TEST_F(ContentTest, WithoutARegistryQueriesFindNothing) {
  LoadScene("empty", [](Handle<Node>) {});
  EXPECT_FALSE(Content::GetProtoform("a"));
  EXPECT_TRUE(Content::GetProtoformList<Piece>().empty());
  // Without a registry this is an empty handle; with one, an unknown name throws, as the next test
  // shows.
  EXPECT_FALSE(Content::Emit<Piece>("a"));
}

TEST_F(ContentTest, TemplatesAreFoundByNameAndTypeAndAMissingOneIsDropped) {
  Build();
  // Four items were listed and the one without a template is gone.
  EXPECT_EQ(Content::Instance->cItems.size(), 3u);
  EXPECT_EQ(Content::GetProtoform("b"), b);
  EXPECT_FALSE(Content::GetProtoform("B")) << "names are case-sensitive";
  EXPECT_EQ(Content::GetProtoformList<Piece>().size(), 2u);
  EXPECT_EQ(Content::GetProtoformList<Piece>([](const Piece& p) { return p.node->name == "b"; }).size(), 1u);
  // GetItem answers an unknown name with nothing, while Emit treats it as a fault.
  EXPECT_FALSE(Content::GetItem("nothing"));
  EXPECT_THROW(Content::Emit<Piece>("nothing"), std::invalid_argument);
}

// The scene reports the fault of its start; the registry is left unready, and every query fails the same way.
TEST_F(ContentTest, TwoTemplatesOfOneNameAreAFault) {
  Build(true);
  // Takes the fault out of the log and checks that it was reported once.
  EXPECT_EQ(TakeLogged("Two templates are named a"), 1);
  EXPECT_FALSE(Content::Instance->IsInitialized());
  // "b" is not a name in this registry at all, but the call throws where an unready registry is
  // asked, instead of answering with nothing.
  EXPECT_THROW(Content::GetProtoform("b"), std::invalid_argument);
}

TEST_F(ContentTest, ACopyOfACopyIsACopyOfTheTemplate) {
  Build();
  const Handle<Piece> first = Content::Emit<Piece>("a");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->original, a);
  EXPECT_EQ(first->initialized, 1);
  EXPECT_EQ(first->node->name, "a");
  // The new copy points to the template and not to the copy it was made from, so origins never
  // form a chain and comparing content stays a comparison of templates.
  const Handle<Piece> second = Content::Emit<Piece>(first);
  EXPECT_EQ(second->original, a);
  EXPECT_TRUE(first->EqualContent(second));
  EXPECT_TRUE(a->Get<Piece>()->EqualContent(first)) << "a template and its copy, either way";
  EXPECT_TRUE(first->EqualContent(a->Get<Piece>()));
  EXPECT_FALSE(first->EqualContent(Content::Emit<Piece>("b")));
  EXPECT_FALSE(Content::Emit<Piece>(Handle<Piece>{})) << "no reference, no copy";
  // Instantiated past the registry, so it has no original and cannot be traced to a template.
  const Handle<Piece> loose = engine::Instantiate(a)->Get<Piece>();
  EXPECT_THROW(Content::Emit<Piece>(loose), std::invalid_argument) << "neither a template nor a registered copy";
  // Only first and second: the copy of b has another original, and the loose one was never
  // registered.
  EXPECT_EQ(ILiveContent::Count<Piece>({}, a), 2) << "the two copies of a";
  EXPECT_EQ(ILiveContent::Count<Other>(), 0);
}

// By a type known only at run time, as a designer's selector names it.
TEST_F(ContentTest, EmitByTypeCopiesTheFirstTemplateOfThatType) {
  Build();
  const ContentType piece = ContentType::Of<Piece>();
  // An empty name means any template of the type.
  const Handle<ILiveContent> any = Content::Emit(piece, "");
  ASSERT_TRUE(any);
  EXPECT_EQ(any->original, a) << "the first in the registry's order";
  EXPECT_EQ(dynamic_cast<Piece*>(&*any)->initialized, 1);
  // New copies go to the end of the live list.
  EXPECT_EQ(ILiveContent::all.back(), any);
  const Handle<ILiveContent> named = Content::Emit(piece, "b");
  EXPECT_EQ(named->original, b);
  EXPECT_EQ(named->node->name, "b");
  // The name is known but the type is not on it, which gives nothing; an unknown name, on the next
  // line, throws.
  EXPECT_FALSE(Content::Emit(piece, "o")) << "a template without the type";
  EXPECT_THROW(Content::Emit(piece, "nothing"), std::invalid_argument);
  // Caught by hand to compare the message as well; ADD_FAILURE covers the case where nothing is
  // thrown.
  try {
    Content::Emit(ContentType::Of<Plain>(), "o");
    ADD_FAILURE();
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(error.what(), Content::kWrongType);
  }
}

TEST_F(ContentTest, GetItemCopiesWithoutRegistering) {
  Build();
  const Handle<Piece> copy = Content::GetItem<Piece>("b");
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->node, b);
  EXPECT_FALSE(copy->original) << "a plain copy is not live";
  EXPECT_TRUE(ILiveContent::all.empty());
  EXPECT_FALSE(Content::GetItem<Piece>("o"));
  EXPECT_FALSE(Content::GetItem<Piece>("nothing"));
  // With no name, the type alone picks the first template that carries it.
  const Handle<Other> first = Content::GetItem<Other>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->node->name, "o");
  EXPECT_FALSE(Content::GetItem<Unused>()) << "no template carries it";
}

// Asked for a part that the template lacks, the registry answers nothing and leaves no copy of it about.
TEST_F(ContentTest, ATemplateWithoutThePartAskedForMakesNoCopy) {
  Build();
  // The copies are asked for under this node, so one left behind by a failed request would show
  // among its children.
  const Handle<Node> holder = Content::Instance->node->AddChild("holder");
  EXPECT_FALSE(Content::GetItem<Piece>("o", holder));
  EXPECT_FALSE(Content::Emit<Piece>("o", holder));
  EXPECT_FALSE(Content::Emit(ContentType::Of<Piece>(), "o", holder));
  EXPECT_TRUE(holder->Children().empty());
  EXPECT_TRUE(ILiveContent::all.empty());
  EXPECT_TRUE(Content::GetItem<Other>("o", holder));
  EXPECT_TRUE(Content::Emit<Other>("o", holder));
  // One child from GetItem and one from Emit: both put the copy under the parent they are given.
  EXPECT_EQ(holder->Children().size(), 2u);
}

TEST_F(ContentTest, ASelectorOffersTheTemplatesOfItsType) {
  Build();
  ContentSelector selector{ContentType::Of<Piece>(), "b"};
  EXPECT_EQ(selector.Options(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(selector.IsValid());
  selector.name = "o";
  // "o" is a template in the registry but has no Piece, so existing is not enough.
  EXPECT_FALSE(selector.IsValid());
}

TEST_F(ContentTest, KillingEverythingKillsOnlyWhatStillLives) {
  Build();
  const Handle<Piece> kept = Content::Emit<Piece>("a");
  const Handle<Piece> gone = Content::Emit<Piece>("b");
  // Destroyed behind the registry's back, so KillEverything must pass over it.
  gone->node->DestroyImmediate();
  ILiveContent::KillEverything();
  EXPECT_TRUE(ILiveContent::all.empty());
  // Read before the next frame, while the object still exists; after that frame the handle is
  // empty.
  EXPECT_TRUE(kept->killed);
  RunFrames();
  EXPECT_FALSE(kept);
  EXPECT_FALSE(Content::Emit<Piece>("a")->EqualContent(kept)) << "against a destroyed one";
}

}  // namespace
}  // namespace match3
