#include "engine/scene/Scene.h"
#include "engine/scene/Types.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Tolvo::Engine;

namespace {

std::vector<std::string> calls;

/// Has no step of its own.
class Still : public Component {
public:
    static void Describe(Type<Still>&) {}
};

/// Steps each frame, and may make a sibling or end itself or another node as it does.
class Walker : public Component {
public:
    static void Describe(Type<Walker>&) {}
    void Update() override {
        calls.push_back(Name() + ".Update");
        if (makeSibling) {
            makeSibling = false;
            GetScene().CreateNode(Name() + "+").AddComponent<Walker>();
        }
        if (endSelf) {
            GetScene().Destroy(GetNode());
        }
        if (Node* doomed = ends.Get()) {
            GetScene().Destroy(*doomed);
        }
    }
    bool makeSibling = false;
    bool endSelf = false;
    Ref<Node> ends;
};

/// Inherits its base's frame step and adds an after-frame step kept out of sight.
class LateWalker : public Walker {
public:
    static void Describe(Type<LateWalker>&) {}

private:
    void LateUpdate() override { calls.push_back(Name() + ".LateUpdate"); }
};

/// Steps with the physics only.
class Swimmer : public Component {
public:
    static void Describe(Type<Swimmer>&) {}
    void FixedUpdate() override { calls.push_back(Name() + ".FixedUpdate"); }
};

/// Made in code without being registered: it counts as having every step.
class Stranger : public Component {
public:
    void Update() override { calls.push_back(Name() + ".Update"); }
};

TEST(OwnSteps, AreTheStepsAClassOrItsBasesDeclare) {
    EXPECT_EQ(OwnStepsOf<Still>(), 0);
    EXPECT_EQ(OwnStepsOf<Walker>(), Component::FrameStep);
    EXPECT_EQ(OwnStepsOf<LateWalker>(), Component::FrameStep | Component::AfterFrameStep);
    EXPECT_EQ(OwnStepsOf<Swimmer>(), Component::PhysicsStep);
    Types::Register<Still>("Still");
    EXPECT_EQ(Types::Make(*Types::Find("Still"))->OwnSteps(), 0);
    Stranger stranger;
    EXPECT_EQ(stranger.OwnSteps(), Component::AllSteps);
}

class Steps : public testing::Test {
protected:
    void SetUp() override {
        Types::Register<Still>("Still");
        Types::Register<Walker>("Walker");
        Types::Register<LateWalker>("LateWalker");
        Types::Register<Swimmer>("Swimmer");
        calls.clear();
    }

    /// One frame's steps, as the frame runs them.
    void Frame() {
        scene.RunStarts();
        scene.RunFixedUpdates();
        scene.RunUpdates();
        scene.RunLateUpdates();
        scene.FlushDestroyed();
    }

    Scene scene{"steps"};
};

TEST_F(Steps, RunInTreeOrderForTheClassesThatHaveThemAndFollowChangesOfTheTree) {
    Node& a = scene.CreateNode("A");
    a.AddComponent<Walker>();
    a.AddComponent<Still>();
    scene.CreateNode("B").AddComponent<Swimmer>();
    Node& c = scene.CreateNode("C");
    c.AddComponent<LateWalker>();
    scene.CreateNode("D").AddComponent<Stranger>();
    scene.Wake();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"B.FixedUpdate", "A.Update", "C.Update", "D.Update",
                                               "C.LateUpdate"}));

    // Reordered, switched off, given a component: each frame sees the tree as it is.
    calls.clear();
    c.SetAsFirstSibling();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"B.FixedUpdate", "C.Update", "A.Update", "D.Update",
                                               "C.LateUpdate"}));
    calls.clear();
    a.SetActive(false);
    scene.Find("B")->AddComponent<Walker>();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"B.FixedUpdate", "C.Update", "B.Update", "D.Update",
                                               "C.LateUpdate"}));
    calls.clear();
    a.SetActive(true);
    c.GetComponent<LateWalker>()->SetEnabled(false);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"B.FixedUpdate", "A.Update", "B.Update", "D.Update"}));
}

TEST_F(Steps, WhatAStepAddsStepsFromTheNextFrameAndWhatItDestroysNeverAgain) {
    Walker& maker = scene.CreateNode("Maker").AddComponent<Walker>();
    Walker& leaver = scene.CreateNode("Leaver").AddComponent<Walker>();
    scene.Wake();
    maker.makeSibling = true;
    leaver.endSelf = true;
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"Maker.Update", "Leaver.Update"}));
    EXPECT_EQ(scene.Find("Leaver"), nullptr);
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"Maker.Update", "Maker+.Update"}));

    // Destroyed by an earlier component in the same step, a later one is not called.
    calls.clear();
    maker.ends = Ref<Node>(scene.Find("Maker+"));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"Maker.Update"}));
    EXPECT_EQ(scene.Find("Maker+"), nullptr);
}

// A node says its placement changed when it or an ancestor was moved, turned, scaled or moved
// under another parent; a node nobody touched keeps its word.
TEST(Placement, ChangesWithTheNodeAndItsAncestorsOnly) {
    Scene scene("placement");
    Node& parent = scene.CreateNode("Parent");
    Node& child = scene.CreateNode("Child", &parent);
    Node& other = scene.CreateNode("Other");
    struct Change {
        const char* what;
        std::function<void()> make;
        bool childChanged;
    };
    std::vector<Change> changes = {
        {"child moved",
         [&] {
             child.SetLocalPosition({1, 0, 0});
         },
         true},
        {"child turned",
         [&] {
             child.SetLocalEulerAngles({0, 0, 30});
         },
         true},
        {"child scaled",
         [&] {
             child.SetLocalScale({2, 2, 1});
         },
         true},
        {"child placed in the world",
         [&] {
             child.SetWorldPosition({3, 3, 0});
         },
         true},
        {"child turned in the world", [&] { child.SetWorldAngle(10); }, true},
        {"parent moved",
         [&] {
             parent.SetLocalPosition({0, 5, 0});
         },
         true},
        {"parent rotated", [&] { parent.SetLocalRotation(glm::quat(glm::vec3(0, 0, 1))); }, true},
        {"child moved under another", [&] { child.SetParent(&other); }, true},
        {"child moved back", [&] { child.SetParent(&parent, false); }, true},
        {"other moved",
         [&] {
             other.SetLocalPosition({9, 9, 0});
         },
         false},
        {"nothing", [] {}, false},
    };
    for (const Change& change : changes) {
        std::uint64_t before = Node::PlacementClock();
        change.make();
        EXPECT_EQ(child.PlacementChangedSince(before), change.childChanged) << change.what;
    }
    // On a canvas a node follows its parents' rectangles, which change unseen.
    child.EnableRect();
    EXPECT_TRUE(child.PlacementChangedSince(Node::PlacementClock()));
}

}  // namespace
