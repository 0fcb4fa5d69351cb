/*
 * Encodes the synthetic clip, writes it to a file and checks that VideoDecoder gives back what
 * went in. Pictures are compared by mean colour over patches, since lossy coding changes single
 * pixels, and each patch is placed by the same TestClip arithmetic that drew the picture. Sound is
 * judged by its length, loudness and peak instead of sample by sample. A clip without sound is
 * decoded as well.
 */
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoError.h"
#include "tests/engine/video/TestClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Tolvo::Engine;
using namespace Tolvo::Tests;

namespace {

constexpr int colourTolerance = 10;  // of 255, for the mean over a patch
// Less than half the step, so a level that passes for one frame cannot pass for the next: 29
// allows 25 to 33, and 38 allows 34 to 42.
constexpr int greyTolerance = 4;     // of 255: neighbouring frames differ by 9

void ExpectFrameShows(const VideoFrame& frame, int index) {
    ASSERT_EQ(frame.index, index);
    Colour grey = MeanColour(frame, 10, TestClip::barsBottom + 8, TestClip::width - 20, 20);
    EXPECT_NEAR(grey[0], TestClip::GreyLevel(index), greyTolerance) << "frame " << index;
    for (int bar = 0; bar < 8; ++bar) {
        const int middle = TestClip::BarMiddle(bar, index);
        // The patch runs from middle - 5 to middle + 4 and has to stay inside the picture. Bar 7
        // in frame 1 has its middle at column 199 and is passed over.
        if (middle < 6 || middle > TestClip::width - 6) {
            continue;  // split by the picture's edge
        }
        // Ten columns out of a bar's 25, and ten rows clear of both the top and the grey band,
        // keep colour bleeding at the edges out of the mean.
        Colour seen = MeanColour(frame, middle - 5, 10, 10, TestClip::barsBottom - 20);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(seen[c], TestClip::BarColour(bar)[c], colourTolerance)
                << "frame " << index << " bar " << bar << " channel " << c;
        }
    }
}

}  // namespace

TEST(VideoDecoder, GivesBackSizeFramesAndColoursForwardAndBack) {
    const std::string path = TestFilePath(".ogv");
    WriteFile(path, TestClip::Encode());
    VideoDecoder decoder(path);
    EXPECT_EQ(decoder.Width(), TestClip::width);
    EXPECT_EQ(decoder.Height(), TestClip::height);
    EXPECT_DOUBLE_EQ(decoder.FrameRate(), TestClip::framesPerSecond);
    EXPECT_EQ(decoder.FrameCount(), TestClip::frameCount);
    EXPECT_DOUBLE_EQ(decoder.Duration(), 1.0);
    EXPECT_TRUE(decoder.HasSound());

    const VideoFrame& first = decoder.FrameAt(0);
    EXPECT_EQ(first.width, TestClip::width);
    EXPECT_EQ(first.height, TestClip::height);
    EXPECT_EQ(first.pixels.size(), static_cast<std::size_t>(first.Pitch()) * first.height);
    for (std::size_t alpha = 3; alpha < first.pixels.size(); alpha += 4) {
        ASSERT_EQ(first.pixels[alpha], 255) << "opaque at byte " << alpha;
    }
    for (int index = 0; index < TestClip::frameCount; ++index) {
        // The middle of each frame's time, and its very start as n / rate gives it.
        ExpectFrameShows(decoder.FrameAt((index + 0.5) / TestClip::framesPerSecond), index);
        // The rounded product may land a hair before the frame's exact start, and the decoder must
        // still not give the frame before.
        ExpectFrameShows(decoder.FrameAt(index * (1.0 / TestClip::framesPerSecond)), index);
    }
    // Back to an earlier frame, and past both ends.
    ExpectFrameShows(decoder.FrameAt(0.2), 4);
    // Times outside the clip are held to its ends: -1 gives frame 0, and 5 s in a clip of 1 s
    // gives frame 23.
    ExpectFrameShows(decoder.FrameAt(-1), 0);
    ExpectFrameShows(decoder.FrameAt(5), TestClip::frameCount - 1);
}

TEST(VideoDecoder, GivesTheWholeSoundTrackOrNone) {
    const std::string withSound = TestFilePath("-sound.ogv");
    const std::string silent = TestFilePath("-silent.ogv");
    WriteFile(withSound, TestClip::Encode(true));
    WriteFile(silent, TestClip::Encode(false));

    // The decoder is a temporary that is gone after this line, so the sound has to stand on its
    // own.
    VideoSound sound = VideoDecoder(withSound).DecodeAudio();
    EXPECT_EQ(sound.sampleRate, TestClip::sampleRate);
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.FrameCount(), TestClip::sampleRate);  // exactly the tone's 1 s
    double squares = 0;
    int peak = 0;
    for (std::int16_t sample : sound.samples) {
        squares += static_cast<double>(sample) * sample;
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    const double rms = std::sqrt(squares / static_cast<double>(sound.samples.size())) / 32767;
    // A full sine has an RMS of amplitude / sqrt(2), here about 0.354. A track that was half
    // silent would keep its peak of 0.5 but drop to 0.25 here.
    EXPECT_NEAR(rms, TestClip::toneAmplitude / std::sqrt(2.0), 0.02);
    EXPECT_NEAR(peak / 32767.0, TestClip::toneAmplitude, 0.05);

    VideoDecoder decoder(silent);
    EXPECT_FALSE(decoder.HasSound());
    VideoSound none = decoder.DecodeAudio();
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.Duration(), 0);
}
