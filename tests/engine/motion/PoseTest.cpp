#include "engine/motion/DrawItem.h"
#include "engine/motion/Pose.h"
#include "tests/engine/motion/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace Tolvo::Engine;

namespace {

constexpr float tolerance = 1e-4f;

RigData SmallRig() {
    auto rig = RigData::Parse(R"(
sprites: cast/fox
bones:
  - {name: root}
  - {name: body, parent: root, at: [0, 60]}
  - {name: head, parent: body, at: [10, 120]}
draw:
  - {bone: root, sprite: shadow}
  - {bone: body, sprite: body}
  - {bone: head, sprite: head, at: [0, 10]}
  - {bone: head, slot: eyes, sprite: eyes-open}
  - {bone: head, slot: brows}
)",
                              "small.yaml");
    EXPECT_TRUE(rig);
    return rig.value_or(RigData{});
}

ClipData Clip(const char* text) {
    auto clip = ClipData::Parse(text, "test-clip.yaml");
    EXPECT_TRUE(clip);
    return clip.value_or(ClipData{});
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    const glm::vec3 q = m * glm::vec3(p, 1);
    return {q.x, q.y};
}

}  // namespace

TEST(EvaluateClip, SamplesAtAndBetweenKeysWithTheirEases) {
    const RigData rig = SmallRig();
    const ClipData clip = Clip(R"(
length: 4
bones:
  body:
    rotate: [{t: 0, v: 0}, {t: 1, v: 10}, {t: 2, v: 20, ease: outQuad}, {t: 3, v: 30, ease: step}]
    move: [{t: 1, v: [0, 0]}, {t: 3, v: [8, 4], ease: inOutSine}]
  head:
    scale: [{t: 0, v: [1, 1]}, {t: 2, v: [2, 2], ease: outBack}]
)");
    struct Case {
        float time;
        float rotate;
        glm::vec2 move;
    };
    const float sineQuarter = (1 - std::cos(3.14159265f / 4)) / 2;       // inOutSine a quarter of the way
    const float backMiddle = 1 + 2.70158f * -0.125f + 1.70158f * 0.25f;  // outBack half way: past 1
    for (const Case& c : std::vector<Case>{
             {-1, 0, {0, 0}},  // before the clip: its start
             {0, 0, {0, 0}},
             {0.5f, 5, {0, 0}},  // linear; the move track has not begun, its first value holds
             {1, 10, {0, 0}},
             {1.5f, 17.5f, {8 * sineQuarter, 4 * sineQuarter}},  // outQuad half way is 0.75
             {2, 20, {4, 2}},
             {2.5f, 20, {8 - 8 * sineQuarter, 4 - 4 * sineQuarter}},  // a step holds until its key
             {3, 30, {8, 4}},
             {9, 30, {8, 4}},  // after the last key the last value holds
         }) {
        Pose pose;
        EvaluateClip(rig, clip, c.time, pose);
        const BonePose& body = pose.bones[rig.FindBone("body")];
        EXPECT_NEAR(body.rotate, c.rotate, tolerance) << "at " << c.time;
        EXPECT_NEAR(body.move.x, c.move.x, tolerance) << "at " << c.time;
        EXPECT_NEAR(body.move.y, c.move.y, tolerance) << "at " << c.time;
    }
    // outBack overshoots its end on the way, and lands on it.
    Pose pose;
    EvaluateClip(rig, clip, 1, pose);
    EXPECT_NEAR(pose.bones[rig.FindBone("head")].scale.x, 1 + backMiddle, tolerance);
    EXPECT_GT(pose.bones[rig.FindBone("head")].scale.x, 2.0f);
    EvaluateClip(rig, clip, 2, pose);
    EXPECT_NEAR(pose.bones[rig.FindBone("head")].scale.x, 2, tolerance);
    EXPECT_EQ(pose.bones[rig.FindBone("root")].rotate, 0);  // a bone without tracks stays at rest
}

TEST(EvaluateClip, SwitchesSlotsAndIgnoresWhatTheRigLacks) {
    const RigData rig = SmallRig();
    const ClipData clip = Clip(R"(
length: 2.4
bones:
  hat: {rotate: [{t: 0, v: 30}]}
slots:
  eyes: [{t: 0, sprite: eyes-open}, {t: 2.2, sprite: eyes-closed}, {t: 2.3, sprite: eyes-open}]
  brows: [{t: 0.5, sprite: brows-up}, {t: 1.5, sprite: ""}]
  whiskers: [{t: 0, sprite: long}]
)");
    struct Case {
        float time;
        const char* eyes;
        const char* brows;
    };
    const int eyes = rig.FindSlot("eyes");
    const int brows = rig.FindSlot("brows");
    for (const Case& c : std::vector<Case>{
             {0, "eyes-open", "brows-up"},  // before its first key a slot shows that key's picture
             {2.2f, "eyes-closed", ""},
             {2.25f, "eyes-closed", ""},
             {2.3f, "eyes-open", ""},
             {1, "eyes-open", "brows-up"},
         }) {
        Pose pose;
        EvaluateClip(rig, clip, c.time, pose);
        EXPECT_EQ(pose.slots[eyes], c.eyes) << "at " << c.time;
        EXPECT_EQ(pose.slots[brows], c.brows) << "at " << c.time;
    }
}

TEST(MixPoses, BlendsBonesAndSwitchesSlotsHalfWay) {
    const RigData rig = SmallRig();
    Pose from = Pose::Rest(rig);
    Pose to = Pose::Rest(rig);
    const int body = rig.FindBone("body");
    const int eyes = rig.FindSlot("eyes");
    from.bones[body] = {.move = {0, 0}, .rotate = -10, .scale = {1, 1}};
    to.bones[body] = {.move = {8, 4}, .rotate = 30, .scale = {2, 0.5f}};
    to.slots[eyes] = "eyes-glad";
    struct Case {
        float weight;
        float rotate;
        float moveX;
        float scaleY;
        const char* eyes;
    };
    for (const Case& c : std::vector<Case>{
             {0, -10, 0, 1, "eyes-open"},
             {0.25f, 0, 2, 0.875f, "eyes-open"},
             {0.5f, 10, 4, 0.75f, "eyes-glad"},
             {1, 30, 8, 0.5f, "eyes-glad"},
         }) {
        Pose out;
        MixPoses(from, to, c.weight, out);
        EXPECT_NEAR(out.bones[body].rotate, c.rotate, tolerance) << c.weight;
        EXPECT_NEAR(out.bones[body].move.x, c.moveX, tolerance) << c.weight;
        EXPECT_NEAR(out.bones[body].scale.y, c.scaleY, tolerance) << c.weight;
        EXPECT_EQ(out.slots[eyes], c.eyes) << c.weight;
    }
    // Mixing into one of the inputs is allowed.
    MixPoses(from, to, 0.5f, from);
    EXPECT_NEAR(from.bones[body].rotate, 10, tolerance);
}

TEST(ComposeWorld, CarriesChildrenByTheirParentsAndStretchesOnlyTheBonesOwnPictures) {
    const RigData rig = SmallRig();
    Pose pose = Pose::Rest(rig);
    pose.bones[rig.FindBone("body")] = {.move = {0, 0}, .rotate = 90, .scale = {2, 1}};
    pose.bones[rig.FindBone("head")].rotate = -90;
    pose.slots[rig.FindSlot("brows")] = "";
    const std::vector<DrawItem> items = ComposeWorld(rig, pose);

    // Back to front, full names, the empty brows left out.
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const DrawItem& item : items) {
        names.push_back(item.sprite);
    }
    ASSERT_EQ(names, (std::vector<std::string>{"cast/fox/shadow", "cast/fox/body", "cast/fox/head",
                                               "cast/fox/eyes-open"}));
    EXPECT_EQ(items[3].order, 3);

    // The body turns a quarter about its joint at (0, 60) and is twice as wide: its picture's x axis
    // points up and is two units long.
    const glm::mat3& body = items[1].transform;
    EXPECT_NEAR(Apply(body, {0, 0}).x, 0, tolerance);
    EXPECT_NEAR(Apply(body, {0, 0}).y, 60, tolerance);
    EXPECT_NEAR(Apply(body, {1, 0}).y, 62, tolerance);
    EXPECT_NEAR(Apply(body, {0, 1}).x, -1, tolerance);

    // The head's joint (10, 120) is stretched by the body to (20, 120) and turned: (-120, 20) from the body.
    // The head turns back, so it stands upright, and keeps its own shape.
    const glm::mat3& head = items[2].transform;
    const glm::vec2 pivot = Apply(head, {0, 0});
    EXPECT_NEAR(pivot.x, -120, tolerance);
    EXPECT_NEAR(pivot.y, 60 + 20 + 10, tolerance);  // plus the picture's own offset, upright
    EXPECT_NEAR(Apply(head, {1, 0}).x - pivot.x, 1, tolerance);
    EXPECT_NEAR(Apply(head, {0, 1}).y - pivot.y, 1, tolerance);
}
