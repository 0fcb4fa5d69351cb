#pragma once
// A short synthetic clip for the video tests: moving colour bars over a grey band whose level tells
// the frame's number, with a steady tone. Made with the encoder tool's own code.

#include "engine/video/VideoFrame.h"
#include "tools/video/RgbaImage.h"
#include "tools/video/VideoEncoder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tolvo::Tests {

using Bytes = std::vector<unsigned char>;
using Colour = std::array<int, 3>;

struct TestClip {
    static constexpr int width = 200;  // not whole 16-pixel blocks, to test the picture region
    static constexpr int height = 150;
    static constexpr int framesPerSecond = 24;
    static constexpr int frameCount = 24;
    static constexpr int barWidth = 25;
    static constexpr int barShift = 12;     // pixels a frame
    static constexpr int barsBottom = 112;  // rows above show the bars, rows below the grey band
    static constexpr int sampleRate = 44100;
    static constexpr double toneHertz = 440;
    static constexpr double toneAmplitude = 0.5;

    /// Grey level of the band in frame `index`: far enough apart to tell neighbours.
    static int GreyLevel(int index) { return 20 + 9 * index; }
    static const Colour& BarColour(int bar);
    /// Column of the middle of `bar` in frame `index`.
    static int BarMiddle(int bar, int index);

    static Tools::RgbaImage Picture(int index);
    static Tools::EncoderSound Tone(int sampleFrames, int channels);
    /// The whole clip as an Ogg file.
    static Bytes Encode(bool withSound = true, int frames = frameCount);
};

/// Mean colour of a rectangle of a decoded frame.
Colour MeanColour(const Engine::VideoFrame& frame, int left, int top, int width, int height);

/// A path for this test's own files, so that tests running side by side do not meet.
std::string TestFilePath(const std::string& suffix);
void WriteFile(const std::string& path, const Bytes& bytes);

/// The pages of an Ogg file, handed to `change` one by one (with whether they are the video's) and
/// written out again with their checksums made anew; a page for which `change` returns false is
/// left out.
Bytes RewritePages(const Bytes& file,
                   const std::function<bool(std::vector<unsigned char>& header,
                                            std::vector<unsigned char>& body, bool isVideo)>& change);

}  // namespace Tolvo::Tests
