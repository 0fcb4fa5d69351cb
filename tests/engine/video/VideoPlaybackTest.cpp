#include "engine/core/Clock.h"
#include "engine/video/VideoPlayback.h"
#include "tests/engine/video/TestClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Tolvo::Engine;
using namespace Tolvo::Tests;

namespace {

constexpr double clipSeconds = 1.0;  // TestClip's 24 frames at 24 frames a second

class VideoPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Reset();
        path = TestFilePath(".ogv");
        WriteFile(path, TestClip::Encode());
        ASSERT_TRUE(playback.Prepare(path));
        playback.SetEndHandler([this] { endTimes.push_back(Clock::Now()); });
    }

    /// Runs frames of `step` seconds until the game clock reaches `until`.
    void RunUntil(double until, float step = 1.0f / 60) {
        while (Clock::Now() < until - 1e-9) {
            Clock::Advance(step);
            playback.Update();
        }
    }

    int ShownIndex() { return playback.CurrentFrame().frame->index; }

    std::string path;
    VideoPlayback playback;
    std::vector<double> endTimes;
};

TEST_F(VideoPlaybackTest, EndsOnceWhenTheLastFrameHasHadItsGameTime) {
    // Frames as the game runs them, and as a fast test driver might.
    for (float step : {1.0f / 60, 1.0f / 30, 0.37f}) {
        SCOPED_TRACE(step);
        endTimes.clear();
        const double start = Clock::Now();
        playback.Play();
        EXPECT_TRUE(playback.IsPlaying());
        EXPECT_EQ(ShownIndex(), 0);
        while (Clock::Now() < start + 3 * clipSeconds) {
            Clock::Advance(step);
            playback.Update();
            const double elapsed = Clock::Now() - start;
            if (elapsed < clipSeconds - 1e-6) {
                EXPECT_TRUE(playback.IsPlaying());
                EXPECT_EQ(ShownIndex(),
                          static_cast<int>(std::floor(elapsed * TestClip::framesPerSecond + 1e-6)));
            }
        }
        ASSERT_EQ(endTimes.size(), 1u);
        EXPECT_GE(endTimes[0] - start, clipSeconds - 1e-6);
        EXPECT_LT(endTimes[0] - start, clipSeconds + step);
        EXPECT_FALSE(playback.IsPlaying());
        EXPECT_EQ(ShownIndex(), TestClip::frameCount - 1);
    }
}

TEST_F(VideoPlaybackTest, LoopsUntilToldNotToWithANoticeAtEachPass) {
    playback.SetLooping(true);
    playback.Play();
    RunUntil(2.5 * clipSeconds);
    EXPECT_EQ(endTimes.size(), 2u);
    EXPECT_TRUE(playback.IsPlaying());
    // Half way through the third pass, decoded again from the start.
    const VideoFrame& frame = *playback.CurrentFrame().frame;
    EXPECT_EQ(frame.index, TestClip::frameCount / 2);
    EXPECT_NEAR(MeanColour(frame, 10, TestClip::barsBottom + 8, 100, 20)[0],
                TestClip::GreyLevel(TestClip::frameCount / 2), 4);

    playback.SetLooping(false);
    RunUntil(5 * clipSeconds);
    EXPECT_EQ(endTimes.size(), 3u);
    EXPECT_NEAR(endTimes.back(), 3 * clipSeconds, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(playback.IsPlaying());
}

TEST_F(VideoPlaybackTest, PlaysAgainFromTheStartAfterItsEndOrAStop) {
    playback.Play();
    RunUntil(0.5);
    playback.Play();  // while playing: goes on
    RunUntil(0.55);
    EXPECT_EQ(ShownIndex(), 13);
    playback.Stop();
    EXPECT_FALSE(playback.IsPlaying());
    EXPECT_EQ(playback.Time(), 0);
    RunUntil(3);
    EXPECT_TRUE(endTimes.empty());  // a stop is not an end
    EXPECT_EQ(ShownIndex(), 13);    // the picture stays

    // The end handler starts it again, as a tap on the theatre's screen would.
    playback.SetEndHandler([this] {
        endTimes.push_back(Clock::Now());
        if (endTimes.size() == 1) {
            playback.Play();
        }
    });
    playback.Play();
    EXPECT_EQ(ShownIndex(), 0);
    RunUntil(6);
    ASSERT_EQ(endTimes.size(), 2u);
    EXPECT_NEAR(endTimes[1] - endTimes[0], clipSeconds, 1.0 / 60 + 1e-6);
}

TEST_F(VideoPlaybackTest, TellsWhenThePictureChanged) {
    VideoPlayback::Picture first = playback.CurrentFrame();  // the first frame, from Prepare
    ASSERT_NE(first.frame, nullptr);
    EXPECT_TRUE(first.changed);
    EXPECT_EQ(first.frame->index, 0);
    EXPECT_FALSE(playback.CurrentFrame().changed);

    playback.Play();
    Clock::Advance(0.01f);  // less than a frame's 1/24 s
    playback.Update();
    EXPECT_FALSE(playback.CurrentFrame().changed);
    Clock::Advance(0.04f);
    playback.Update();
    VideoPlayback::Picture next = playback.CurrentFrame();
    EXPECT_TRUE(next.changed);
    EXPECT_EQ(next.frame->index, 1);
    EXPECT_EQ(playback.Width(), TestClip::width);
    EXPECT_EQ(playback.Height(), TestClip::height);
    EXPECT_DOUBLE_EQ(playback.Duration(), clipSeconds);
    EXPECT_EQ(playback.Sound().FrameCount(), TestClip::sampleRate);
}

TEST_F(VideoPlaybackTest, ASoundTrackDecodedInTheBackgroundIsTheWholeTrackAndAnotherClipMayFollow) {
    VideoPlayback atOnce;
    ASSERT_TRUE(atOnce.Prepare(path));
    const VideoSound& expected = atOnce.Sound();
    playback.DecodeSoundInBackground();
    playback.DecodeSoundInBackground();  // a second call changes nothing
    EXPECT_EQ(playback.Sound().samples, expected.samples);
    EXPECT_EQ(playback.Sound().sampleRate, expected.sampleRate);

    // A clip prepared while the last one's track is still being decoded waits for it, then is its own.
    VideoPlayback next;
    ASSERT_TRUE(next.Prepare(path));
    next.DecodeSoundInBackground();
    ASSERT_TRUE(next.Prepare(path));
    EXPECT_EQ(next.Sound().FrameCount(), TestClip::sampleRate);
}

}  // namespace
