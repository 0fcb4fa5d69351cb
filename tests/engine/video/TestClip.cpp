/*
 * Makes the clip that the video tests decode, and the helpers they measure it with. Pictures and
 * sound samples are computed from their number alone, so a test can work out what a frame should
 * show without a reference file. Encode runs the pictures in order, with or without the tone,
 * through the encoder; MeanColour later averages patches of decoded frames, which evens out the
 * small errors of lossy coding. RewritePages takes a finished Ogg file apart so that pages can be
 * altered or dropped.
 */
#include "tests/engine/video/TestClip.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace Tolvo::Tests {
namespace {

// Eight bars of 25 pixels fill the 200 columns exactly, so a wrapped column divided by the bar
// width always falls inside this table.
const std::array<Colour, 8> barColours = {{
    {155, 107, 211},  // purple
    {74, 159, 224},   // blue
    {82, 179, 108},   // green
    {255, 201, 60},   // yellow
    {255, 145, 66},   // orange
    {239, 90, 90},    // red
    {58, 52, 80},     // night blue
    {247, 182, 197},  // pink
}};

}  // namespace

const Colour& TestClip::BarColour(int bar) {
    return barColours.at(static_cast<std::size_t>(bar));
}

// Bars move right and wrap round at the edge: bar 7 in frame 2 has its middle at 175 + 12 + 24 =
// 211, so column 11. Picture undoes the same shift, and the two have to agree.
int TestClip::BarMiddle(int bar, int index) {
    return (bar * barWidth + barWidth / 2 + barShift * index) % width;
}

Tools::RgbaImage TestClip::Picture(int index) {
    Tools::RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = image.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            // Takes the column back to where it was in frame 0. The added width is needed because
            // % keeps the minus sign: column 11 in frame 2 gives -13, then 187, which is in bar 7.
            const int shifted = ((x - barShift * index) % width + width) % width;
            const Colour grey = {GreyLevel(index), GreyLevel(index), GreyLevel(index)};
            const Colour& colour = y < barsBottom ? BarColour(shifted / barWidth) : grey;
            for (int c = 0; c < 3; ++c) {
                pixel[c] = static_cast<std::uint8_t>(colour[c]);
            }
            pixel[3] = 255;
        }
    }
    return image;
}

Tools::EncoderSound TestClip::Tone(int sampleFrames, int channels) {
    Tools::EncoderSound sound;
    sound.sampleRate = sampleRate;
    sound.channels = channels;
    for (int frame = 0; frame < sampleFrames; ++frame) {
        const double phase = 2 * std::numbers::pi * toneHertz * frame / sampleRate;
        for (int channel = 0; channel < channels; ++channel) {
            sound.samples.push_back(static_cast<float>(toneAmplitude * std::sin(phase)));
        }
    }
    return sound;
}

Bytes TestClip::Encode(bool withSound, int frames) {
    // Multiplying before dividing keeps the length exact where it can be: 12 frames give 22050
    // sample frames.
    Tools::EncoderSound tone = Tone(sampleRate * frames / framesPerSecond, 2);
    Tools::VideoEncoderSettings settings;
    settings.width = width;
    settings.height = height;
    settings.framesPerSecond = framesPerSecond;
    Tools::VideoEncoder encoder(settings, withSound ? &tone : nullptr);
    for (int index = 0; index < frames; ++index) {
        Tools::RgbaImage picture = Picture(index);
        encoder.AddFrame(picture.pixels.data(), width * 4);
    }
    return encoder.Finish();
}

// The rectangle has to lie inside the frame and must not be empty, since nothing is clipped and
// the sums are divided by its area. The means are rounded down.
Colour MeanColour(const Engine::VideoFrame& frame, int left, int top, int width, int height) {
    std::array<long, 3> sums = {};
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const std::uint8_t* pixel =
                frame.pixels.data() + (static_cast<std::size_t>(y) * frame.width + x) * 4;
            for (int c = 0; c < 3; ++c) {
                sums[c] += pixel[c];
            }
        }
    }
    const long count = static_cast<long>(width) * height;
    return {static_cast<int>(sums[0] / count), static_cast<int>(sums[1] / count),
            static_cast<int>(sums[2] / count)};
}

std::string TestFilePath(const std::string& suffix) {
    // There is a current test only while one is running, so this cannot be called from outside a
    // test.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name() + suffix;
    for (char& c : name) {
        // Parameterised tests have slashes in their names, which would otherwise be read as
        // folders.
        if (c == '/') {
            c = '-';
        }
    }
    std::filesystem::path folder = std::filesystem::path(TOLVO_BINARY_DIR) / "test-files" / "video";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

Bytes RewritePages(const Bytes& file,
                   const std::function<bool(std::vector<unsigned char>& header,
                                            std::vector<unsigned char>& body, bool isVideo)>& change) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
    std::memcpy(buffer, file.data(), file.size());
    ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    Bytes out;
    int videoSerial = -1;
    ogg_page page;
    // Stops when no whole page is left, and also at bytes that are not a page, for which libogg
    // returns -1.
    while (ogg_sync_pageout(&sync, &page) == 1) {
        // The video is known by its first page, whose packet has a type byte and then the codec's
        // name. Ogg puts the first pages of the streams ahead of their data, so the serial number
        // is set before the video's data pages arrive.
        if (ogg_page_bos(&page) && page.body_len > 7 && std::memcmp(page.body + 1, "theora", 6) == 0) {
            videoSerial = ogg_page_serialno(&page);
        }
        std::vector<unsigned char> header(page.header, page.header + page.header_len);
        std::vector<unsigned char> body(page.body, page.body + page.body_len);
        if (!change(header, body, ogg_page_serialno(&page) == videoSerial)) {
            continue;
        }
        // Built after change has run, as resizing the vectors may have moved their data. The
        // checksum is written into header in place, so it has to be set before header is copied to
        // out.
        ogg_page changed{header.data(), static_cast<long>(header.size()), body.data(),
                         static_cast<long>(body.size())};
        ogg_page_checksum_set(&changed);
        out.insert(out.end(), header.begin(), header.end());
        out.insert(out.end(), body.begin(), body.end());
    }
    ogg_sync_clear(&sync);
    return out;
}

}  // namespace Tolvo::Tests
