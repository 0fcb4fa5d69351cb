/*
 * Checks how clip text becomes a ClipData and which events a span of playing time fires. Parsing
 * is tested with one good clip and a table of broken ones, whose messages are read back through
 * LogCapture. The event tests parse small clips and pass spans of time to EventsBetween, with
 * looping off and then on. Their cases fix the rule that a span includes its start and leaves out
 * its end, so frames that follow one another neither lose an event nor fire it twice.
 */
#include "engine/motion/ClipData.h"
#include "tests/engine/motion/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Tolvo::Engine;
using ::testing::HasSubstr;

TEST(ClipData, ReadsTracksSlotsAndEventsInTimeOrder) {
    LogCapture log;
    auto clip = ClipData::Parse(R"(
length: 2.4
bones:
  body:
    rotate: [{t: 0, v: 0}, {t: 0.6, v: -4, ease: outBack}]
    move:   [{t: 0, v: [0, 0]}, {t: 0.3, v: [0, 12]}]
slots:
  eyes: [{t: 0, sprite: eyes-open}, {t: 2.2, sprite: ""}]
events: [{t: 2.4, name: OnAnimationEnd}, {t: 1.2, name: OnHalfAnimation}]
)",
                                "clip.yaml");
    ASSERT_TRUE(clip) << log.Text();
    EXPECT_FLOAT_EQ(clip->Length(), 2.4f);
    ASSERT_EQ(clip->BoneTracks().size(), 1u);
    const BoneTrack& body = clip->BoneTracks()[0];
    EXPECT_EQ(body.bone, "body");
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(body.rotate.size(), 2u);
    EXPECT_EQ(body.rotate[1].ease, Ease::OutBack);
    // A key that names no ease is linear.
    EXPECT_EQ(body.rotate[0].ease, Ease::Linear);
    EXPECT_EQ(body.move[1].value, glm::vec2(0, 12));
    EXPECT_TRUE(body.scale.empty());
    ASSERT_EQ(clip->SlotTracks().size(), 1u);
    // An empty sprite is kept as a key of its own, which is how a clip clears a slot; leaving
    // `sprite` out is an error, as SlotKeyWithoutPicture shows.
    EXPECT_EQ(clip->SlotTracks()[0].keys[1].sprite, "");
    ASSERT_EQ(clip->Events().size(), 2u);
    // The text gives the event at 2.4 first, so this holds only if parsing sorts events by time.
    // Bone keys out of order are refused instead.
    EXPECT_EQ(clip->Events()[0].name, "OnHalfAnimation");
}

struct BrokenClip {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores, as gtest demands.
    const char* name;
    const char* text;
    const char* message;
};

class ClipErrors : public ::testing::TestWithParam<BrokenClip> {};

TEST_P(ClipErrors, AreReportedWithFileAndLine) {
    LogCapture log;
    EXPECT_FALSE(ClipData::Parse(GetParam().text, "wave.yaml"));
    EXPECT_THAT(log.Text(), HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipErrors,
    ::testing::Values(
        BrokenClip{"UnknownEase",
                   "length: 1\nbones:\n  body:\n    rotate: [{t: 0, v: 0}, {t: 1, v: 3, ease: outWobble}]\n",
                   "wave.yaml:4: unknown ease 'outWobble'"},
        BrokenClip{"KeyAfterTheEnd",
                   "length: 1\nbones:\n  body:\n    rotate:\n      - {t: 0, v: 0}\n      - {t: 1.5, v: 3}\n",
                   "wave.yaml:6: the time 1.5 lies outside the clip"},
        BrokenClip{
            "KeysOutOfOrder",
            "length: 2\nbones:\n  body:\n    move:\n      - {t: 1, v: [0, 0]}\n      - {t: 0.5, v: [1, 1]}\n",
            "wave.yaml:6: the time 0.5 comes before the key above it"},
        BrokenClip{"PairWanted", "length: 1\nbones:\n  body:\n    scale: [{t: 0, v: 1}]\n",
                   "wave.yaml:4: 'v' should be a pair of numbers"},
        BrokenClip{"NumberWanted", "length: 1\nbones:\n  body:\n    rotate: [{t: 0, v: [1, 2]}]\n",
                   "wave.yaml:4: 'v' should be a number"},
        BrokenClip{"UnknownChannel", "length: 1\nbones:\n  body:\n    turn: [{t: 0, v: 0}]\n",
                   "wave.yaml:4: unknown key 'turn'"},
        BrokenClip{"BoneTwice",
                   "length: 1\nbones:\n  body:\n    rotate: [{t: 0, v: 0}]\n  body:\n    rotate: []\n",
                   "wave.yaml:5: the key 'body' is given twice"},
        BrokenClip{"SlotKeyWithoutPicture", "length: 1\nslots:\n  eyes:\n    - {t: 0}\n",
                   "wave.yaml:4: a slot key needs 'sprite'"},
        BrokenClip{"EventWithoutName", "length: 1\nevents:\n  - {t: 0.5}\n", "wave.yaml:3: missing 'name'"},
        BrokenClip{"NoLength", "bones: {}\n", "wave.yaml:1: missing 'length'"},
        BrokenClip{"ZeroLength", "length: 0\n", "wave.yaml:1: 'length' should be more than 0 seconds"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

ClipData ClipWithEvents(const char* events) {
    // The braces in `events` arrive as an argument, so fmt does not take them for placeholders.
    auto clip = ClipData::Parse(fmt::format("length: 2.4\nevents: {}\n", events), "events.yaml");
    EXPECT_TRUE(clip);
    return clip.value_or(ClipData{});
}

std::vector<std::string> Names(const std::vector<ClipEvent>& events) {
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const ClipEvent& event : events) {
        names.push_back(event.name);
    }
    return names;
}

}  // namespace

TEST(EventsBetween, AClipPlayedOnceFiresEachEventOnceAndItsEndWhenReached) {
    const ClipData clip = ClipWithEvents("[{t: 0, name: Start}, {t: 1.2, name: Half}, {t: 2.4, name: End}]");
    struct Case {
        double from, to;
        std::vector<std::string> fired;
    };
    // The end is the exception to the rule for spans: a frame that reaches it fires its event at
    // once, as no later frame starts inside the clip. So 2.3 to 2.4 fires End, and 2.4 to 2.5 does
    // not repeat it.
    for (const Case& c : std::vector<Case>{
             {0, 0.016, {"Start"}},
             {0.016, 1.2, {}},  // an event fires in the frame that starts at its time
             {1.2, 1.3, {"Half"}},
             {2.3, clip.Length(), {"End"}},  // the frame that reaches the end
             {clip.Length(), 2.5, {}},       // holding at the end fires nothing more
             {2.3, 3.0, {"End"}},
             {0, 10, {"Start", "Half", "End"}},
             {1.0, 1.0, {}},
         }) {
        EXPECT_EQ(Names(EventsBetween(clip, c.from, c.to, false)), c.fired) << c.from << " to " << c.to;
    }
}

TEST(EventsBetween, ALoopingClipFiresAgainOnEveryRoundAcrossTheWrap) {
    const ClipData clip = ClipWithEvents("[{t: 0.05, name: Step}, {t: 1.2, name: Half}]");
    struct Case {
        double from, to;
        std::vector<std::string> fired;
    };
    // Times run on over the rounds of 2.4 seconds. From 1.0 to 6.0, Half falls at 1.2 and 3.6 and
    // Step at 2.45 and 4.85; the next Half, at 4.8 + 1.2 = 6.0, is left to the span that starts
    // there.
    for (const Case& c : std::vector<Case>{
             {2.3, 2.5, {"Step"}},  // 0.05 into the second round
             {1.0, 6.0, {"Half", "Step", "Half", "Step"}},
             {4.8, 4.85, {}},
             {4.85, 4.9, {"Step"}},
             {0.1, 1.1, {}},
         }) {
        EXPECT_EQ(Names(EventsBetween(clip, c.from, c.to, true)), c.fired) << c.from << " to " << c.to;
    }
}
