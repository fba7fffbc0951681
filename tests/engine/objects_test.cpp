/*
 * Exercises the life of nodes and components: creation, enabling, start, update, disabling,
 * destruction, copying, events and reparenting. A probe component writes its label and the
 * callback's name to a shared list, then may run a function supplied by the test. Tests arrange
 * nodes, run frames and compare the list as a whole, which checks both the order and the number of
 * callbacks. What a callback throws is logged, and the tests collect it through TakeLogged.
 */
#include <gmock/gmock.h>

#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/templates.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

// Notes each callback, and lets a test act inside one.
struct Probe : Component {
  std::string label;
  std::function<void(Probe&, std::string_view)> act;

  void Note(std::string_view callback) {
    calls.push_back(label + " " + std::string(callback));
    // The note is written before act runs, so a callback that throws or destroys its own node is
    // still on the list.
    if (act) act(*this, callback);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
};

// Label and start order are set in the function handed to Add because "create" is noted before Add
// returns; set afterwards, the label would be missing from the first notes.
Handle<Probe> AddProbe(Handle<Node> node, std::string label, int startOrder = 0) {
  return node->Add<Probe>([&](Probe& probe) {
    probe.label = label;
    probe.startOrder = startOrder;
  });
}

class Objects : public EngineTest {
 protected:
  // The list is global and outlives a fixture, so notes left by the previous test have to go.
  Objects() { calls.clear(); }
};

TEST_F(Objects, ASceneIsCreatedThenEnabledThenStartedInItsOrder) {
  Handle<Node> hidden;
  LoadScene("a", [&](Handle<Node> root) {
    AddProbe(root->AddChild("late"), "late");
    AddProbe(root->AddChild("early"), "early", -1);
    hidden = root->AddChild("hidden");
    AddProbe(hidden->AddChild("inner"), "inner");
    hidden->SetActive(false);
  });
  EXPECT_THAT(TakeCalls(), ElementsAre("early create", "late create", "early enable", "late enable", "early start",
                                       "late start", "early update", "late update"));
  EXPECT_TRUE(hidden->Child(0)->IsActiveSelf());
  EXPECT_FALSE(hidden->Child(0)->IsActiveInScene());

  // Create comes with the first activation and is not repeated by the second. Start waits for the
  // next frame, so switching on, off and on again still leads to one start.
  hidden->SetActive(true);
  hidden->SetActive(false);
  hidden->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("inner create", "inner enable", "inner disable", "inner enable"));
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("inner start", "early update", "late update", "inner update"));
}

TEST_F(Objects, WhatIsMadeOrSwitchedDuringAPassNeitherUpdatesBeforeItsStartNorTwice) {
  const auto first = AddProbe(Node::Create("a"), "a");
  const auto second = AddProbe(Node::Create("b"), "b");
  second->act = [&](Probe& self, std::string_view callback) {
    // Acts in the second frame alone, when "a" has already had its update. Switching "a" off and
    // on must not give it another one, and "c" is started in this frame but has to wait for the
    // next to update.
    if (callback != "update" || Time::FrameCount() != 2) return;
    first->SetEnabled(false);
    first->SetEnabled(true);
    AddProbe(self.node, "c");
  };
  RunFrames();
  calls.clear();
  RunFrames();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a update", "b update", "a disable", "a enable", "c create", "c enable", "c start"));
}

TEST_F(Objects, DestructionIsDeferredTimedOrImmediateAndHarmlessTwice) {
  const auto deferred = Node::Create("deferred"), timed = Node::Create("timed"), keeper = Node::Create("keeper");
  const auto inner = AddProbe(deferred->AddChild("inner"), "inner");
  const auto alone = AddProbe(keeper, "alone");
  calls.clear();

  // A deferred destruction takes effect at the end of the frame, so "inner" is still alive below
  // and even starts and updates before it is disabled and destroyed. Asking three times, twice
  // through the parent and once directly, still gives one "destroy".
  deferred->Destroy();
  deferred->Destroy();
  inner->Destroy();
  timed->Destroy(0.5f);
  alone->DestroyImmediate();
  EXPECT_TRUE(inner);
  EXPECT_FALSE(alone);
  EXPECT_FALSE(keeper->Get<Probe>());
  EXPECT_THROW(alone->Note("x"), std::logic_error);

  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("alone disable", "alone destroy", "inner start", "inner update", "inner disable",
                                       "inner destroy"));
  // The old handles must stay empty even when a new node is made after theirs are gone.
  Node::Create("takes a freed slot");
  EXPECT_FALSE(inner || deferred);
  // The frame already run and these 0.4 s stay short of the 0.5 s delay; the next 0.1 s completes
  // it.
  RunSeconds(0.4);
  EXPECT_TRUE(timed);
  RunSeconds(0.1);
  EXPECT_FALSE(timed);
}

TEST_F(Objects, AnyCallbackMayDestroyItsOwnNodeOrAnAncestor) {
  for (const std::string_view when : {"create", "enable", "start", "update", "disable", "destroy"}) {
    for (const bool isAncestor : {false, true}) {
      SCOPED_TRACE(when);
      const auto parent = Node::Create("parent");
      const auto child = parent->AddChild("child");
      child->Add<Probe>([&](Probe& probe) {
        probe.act = [=](Probe&, std::string_view callback) {
          if (callback == when) (isAncestor ? parent : child)->DestroyImmediate();
        };
      });
      RunFrames();
      // A plain frame brings no "disable" or "destroy", so for those two cases the probe is
      // destroyed by hand to make its callback run. In the other four the child is already gone
      // here.
      if (child) child->Get<Probe>()->DestroyImmediate();
      EXPECT_FALSE(child);
      EXPECT_EQ(static_cast<bool>(parent), !isAncestor);
      // The probe has no label, so its notes begin with the space. A count of one shows that
      // destroying the node from inside its own teardown does not start the teardown again.
      EXPECT_EQ(std::count(calls.begin(), calls.end(), " destroy"), 1);
      calls.clear();
    }
  }
}

TEST_F(Objects, AnExceptionEndsOnlyItsCallback) {
  AddProbe(Node::Create("a"), "a")->act = [](Probe&, std::string_view callback) {
    // Using an empty handle throws. The exception is logged once per frame, hence two below, and
    // "b" still gets its update.
    if (callback == "update") Handle<Node>()->SetActive(false);
  };
  AddProbe(Node::Create("b"), "b");
  RunFrames();
  calls.clear();
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("a update", "b update"));
  EXPECT_EQ(TakeLogged("absent engine::Node"), 2);
}

TEST_F(Objects, QuittingReachesDisabledComponentsButNotInactiveNodes) {
  AddProbe(Node::Create("a"), "disabled")->SetEnabled(false);
  AddProbe(Node::Create("b"), "inactive")->node->SetActive(false);
  calls.clear();
  engine->Quit();
  EXPECT_THAT(TakeCalls(), ElementsAre("disabled quit"));
}

struct Ringer {
  virtual ~Ringer() = default;
  virtual void Ring() = 0;
};

struct Bell : Component, Ringer {
  int rings = 0;
  void Ring() override { ++rings; }
};

struct Wiring : Component {
  Handle<Node> inside, outside;
  std::vector<Handle<Ringer>> ringers;
  Event<> onPull;
};

TEST_F(Objects, ACopysInnerReferencesPointIntoTheCopy) {
  const auto outside = Node::Create("outside");
  const auto outerBell = outside->Add<Bell>();
  const auto original = Templates::Create(outside, "door");
  const auto wiring = original->Add<Wiring>();
  const auto bell = original->AddChild("bell")->Add<Bell>();
  AddProbe(original, "door");
  wiring->inside = bell->node;
  wiring->outside = outside;
  wiring->ringers = {bell, outerBell};
  wiring->onPull.Add(bell, &Bell::Ring);
  // The handle captured by this lambda has to be redirected to the copy as well. That is why the
  // copied bell counts 2 rings, one from here and one from the member listener above, while the
  // original bell stays at 0.
  wiring->onPull.Add([bell] { bell->Ring(); });
  wiring->onPull.Add(outerBell, &Bell::Ring);
  // What lies under a template gets no callbacks and is not found in the scene, even when inactive
  // nodes are included.
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_FALSE(Scenes::Find<Wiring>(Inactive::Include));

  const Handle<Wiring> copy = Instantiate(wiring, Vec3(1, 2, 3), Quat());
  EXPECT_THAT(calls, ElementsAre("door create", "door enable"));
  const auto copiedBell = copy->node->GetInChildren<Bell>();
  EXPECT_NE(copiedBell, bell);
  EXPECT_EQ(copy->inside, copiedBell->node);
  EXPECT_EQ(copy->outside, outside);
  EXPECT_EQ(copy->ringers[0], copy->node->GetInChildren<Ringer>());
  EXPECT_EQ(copy->node->Position(), Vec3(1, 2, 3));
  copy->onPull();
  EXPECT_EQ(copiedBell->rings, 2);
  EXPECT_EQ(outerBell->rings, 1);
  EXPECT_EQ(bell->rings, 0);
}

TEST_F(Objects, AnEventCanBeChangedAndRaisedWhileItIsRaised) {
  const auto node = Node::Create("bells");
  const auto twice = node->Add<Bell>(), removed = node->Add<Bell>(), dead = node->Add<Bell>(),
             added = node->Add<Bell>();
  // At depth 0 the listener edits the list and raises the event again; the inner raise sees the
  // edited list, the outer one goes on with the list it began with. After one of its three entries
  // is removed, "twice" has two, so it rings 2 times inside and 2 outside, making 4. The four
  // listeners left are the lambda, "twice" two times and "added".
  Event<int> event;
  event.Add([&](int depth) {
    if (depth > 0) return;
    event.Remove(removed, &Bell::Ring);
    event.Add(added, &Bell::Ring);
    dead->DestroyImmediate();
    event.Raise(1);
    throw std::runtime_error("rude listener");
  });
  for (const auto& bell : {twice, removed, dead, twice, twice}) event.Add(bell, &Bell::Ring);
  event.Remove(twice, &Bell::Ring);

  event.Raise(0);
  EXPECT_EQ(twice->rings, 4);
  EXPECT_EQ(removed->rings, 1) << "the outer raise had it, the inner one did not";
  EXPECT_EQ(added->rings, 1);
  EXPECT_EQ(event.Count(), 4);
  EXPECT_EQ(TakeLogged("rude listener"), 1);

  // The copy has its own list, so clearing the original leaves it intact. Raising with 1 makes the
  // lambda return at once, and "added" goes from 1 to 2.
  Event<int> kept = event;
  event.Clear();
  kept.Raise(1);
  EXPECT_EQ(added->rings, 2);
}

TEST_F(Objects, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity) {
  const auto parent = Node::Create("parent"), child = Node::Create("child");
  parent->SetLocalPosition({1, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 4, 8});
  child->SetLocalPosition({1, 4, -2});
  AddProbe(child, "child");
  calls.clear();

  // The parent is switched off first, so that the child is disabled by the move itself. The world
  // offset is (0, 4, -2): 4 along y divided by scale 4 gives 1, and -2 along z is the parent's x,
  // where 2 divided by scale 2 gives 1.
  parent->SetActive(false);
  child->SetParent(parent);
  EXPECT_THAT(calls, ElementsAre("child disable"));
  // Turned by 90 degrees about y, the parent's x points at the viewer.
  EXPECT_LT(Distance(child->LocalPosition(), Vec3(1, 1, 0)), 1e-5);
  EXPECT_LT(Distance(child->WorldScale(), Vec3(1)), 1e-5);
  EXPECT_NEAR(child->LocalEulerAngles().y, 270, 1e-3);
  parent->Translate({0, 1, 0});
  EXPECT_LT(Distance(child->Position(), Vec3(1, 5, -2)), 1e-5);
  // A node cannot be put under its own child, which would close a loop in the tree.
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

}  // namespace
}  // namespace engine
