/*
 * Feeds rig descriptions written as YAML text to the rig loader and checks the result. One test
 * parses a good rig and inspects bone order, parent indices, draw entries and slot names. A table
 * of broken rigs checks that parsing fails and that the log names file and line, and the last test
 * covers a path that cannot be read. A LogCapture is created before each load, so its text holds
 * what that load reported.
 */
#include "engine/motion/RigData.h"
#include "tests/engine/motion/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Tolvo::Engine;
using ::testing::HasSubstr;

TEST(RigData, OrdersParentsFirstAndReadsTheDrawList) {
    LogCapture log;
    // The head is listed before its parent: the loader puts the body first.
    auto rig = RigData::Parse(R"(
sprites: cast/fox
bones:
  - {name: root}
  - {name: head, parent: body, at: [0, 120]}
  - {name: body, parent: root, at: [0, 60]}
draw:
  - {bone: root, sprite: shadow}
  - {bone: head, slot: eyes, sprite: eyes-open, at: [0, 10]}
  - {bone: head, slot: brows}
)",
                              "fox.yaml");
    ASSERT_TRUE(rig) << log.Text();
    EXPECT_TRUE(log.Empty()) << log.Text();
    ASSERT_EQ(rig->Bones().size(), 3u);
    EXPECT_EQ(rig->Bones()[1].name, "body");
    EXPECT_EQ(rig->Bones()[2].name, "head");
    // Indices refer to the sorted list: root is 0, body 1 and head 2, so head's parent is 1
    // although body was listed last.
    EXPECT_EQ(rig->Bones()[2].parent, 1);
    EXPECT_EQ(rig->Bones()[2].at, glm::vec2(0, 120));
    EXPECT_EQ(rig->FindBone("head"), 2);
    EXPECT_EQ(rig->FindBone("tail"), -1);
    ASSERT_EQ(rig->Draw().size(), 3u);
    // The draw list keeps its written order, but its bone names are resolved to sorted indices:
    // head gives 2 here, not its listed position 1.
    EXPECT_EQ(rig->Draw()[1].bone, 2);
    EXPECT_EQ(rig->Draw()[1].at, glm::vec2(0, 10));
    EXPECT_EQ(rig->SlotNames(), (std::vector<std::string>{"eyes", "brows"}));
    EXPECT_EQ(rig->Draw()[2].sprite, "");  // an empty slot until a clip fills it
    // The name is joined to the 'sprites' prefix with a slash; it need not occur in the draw list.
    EXPECT_EQ(rig->SpriteName("head"), "cast/fox/head");
}

struct BrokenRig {
    const char* name;
    const char* text;
    const char* message;
};

class RigErrors : public ::testing::TestWithParam<BrokenRig> {};

TEST_P(RigErrors, AreReportedWithFileAndLine) {
    LogCapture log;
    EXPECT_FALSE(RigData::Parse(GetParam().text, "fox.yaml"));
    EXPECT_THAT(log.Text(), HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigErrors,
    ::testing::Values(
        BrokenRig{"UnknownParent",
                  "sprites: s\nbones:\n  - {name: root}\n  - {name: body, parent: rot}\ndraw: []\n",
                  "fox.yaml:4: the bone 'body' has an unknown parent 'rot'"},
        BrokenRig{"Cycle",
                  "sprites: s\nbones:\n  - {name: root}\n  - {name: a, parent: b}\n  - {name: b, parent: a}\n"
                  "draw: []\n",
                  "fox.yaml:4: the bone 'a' is its own ancestor"},
        BrokenRig{"SelfParent", "sprites: s\nbones:\n  - {name: a, parent: a}\ndraw: []\n",
                  "fox.yaml:3: the bone 'a' is its own ancestor"},
        BrokenRig{"DuplicateBone", "sprites: s\nbones:\n  - {name: root}\n  - {name: root}\ndraw: []\n",
                  "fox.yaml:4: the bone 'root' is given twice"},
        BrokenRig{"UnknownDrawBone",
                  "sprites: s\nbones:\n  - {name: root}\ndraw:\n  - {bone: tail, sprite: t}\n",
                  "fox.yaml:5: the draw list names an unknown bone 'tail'"},
        BrokenRig{"DuplicateSlot",
                  "sprites: s\nbones:\n  - {name: root}\ndraw:\n  - {bone: root, slot: eyes, sprite: a}\n"
                  "  - {bone: root, slot: eyes, sprite: b}\n",
                  "fox.yaml:6: the slot 'eyes' is given twice"},
        BrokenRig{"UnknownKey", "sprites: s\nbones:\n  - {name: root, rotation: 4}\ndraw: []\n",
                  "fox.yaml:3: unknown key 'rotation'"},
        BrokenRig{"RepeatedKey", "sprites: s\nsprites: t\nbones:\n  - {name: root}\ndraw: []\n",
                  "fox.yaml:2: the key 'sprites' is given twice"},
        BrokenRig{"BadJoint", "sprites: s\nbones:\n  - {name: root, at: [1]}\ndraw: []\n",
                  "fox.yaml:3: 'at' should be a pair of numbers"},
        BrokenRig{"PictureMissing", "sprites: s\nbones:\n  - {name: root}\ndraw:\n  - {bone: root}\n",
                  "fox.yaml:5: missing 'sprite'"},
        BrokenRig{"NoPrefix", "bones:\n  - {name: root}\ndraw: []\n", "fox.yaml:1: missing 'sprites'"},
        BrokenRig{"Syntax", "sprites: s\nbones: [{name: root}\ndraw: []\n", "fox.yaml:3:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RigData, AMissingFileIsAnError) {
    LogCapture log;
    EXPECT_FALSE(RigData::Load("no/such/rig.yaml"));
    EXPECT_THAT(log.Text(), HasSubstr("no/such/rig.yaml: cannot read the rig file"));
}
