/*
 * Checks the encoder that turns numbered PNG pictures and a sound file into one video, using
 * generated input. The fixture writes twelve pictures and a WAV tone to disk and fills in a
 * request that points at them. One test encodes the request and reads frames and sound back
 * through VideoDecoder; the other damages the input in one way per case and looks for the matching
 * message. TestClip's grey band tells which picture a decoded frame came from.
 */
#include "engine/video/VideoDecoder.h"
#include "tests/engine/video/TestClip.h"
#include "tools/video/FrameFolderEncoding.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace Tolvo::Engine;
using namespace Tolvo::Tests;
using Tolvo::Tools::FrameFolderRequest;

namespace {

constexpr int folderFrames = 12;

void SavePng(const Tolvo::Tools::RgbaImage& image, const std::filesystem::path& path) {
    // The surface borrows the image's pixels instead of copying them, so the image has to outlive
    // it, and freeing the surface leaves them alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    ASSERT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

/// A 16-bit stereo WAV file of the test tone.
void SaveWav(const std::string& path, int sampleFrames) {
    Tolvo::Tools::EncoderSound tone = TestClip::Tone(sampleFrames, 2);
    std::ofstream file(path, std::ios::binary);
    // Writes the low byte first, as WAV wants it: 44100 is 0xAC44, so four bytes come out as 44 AC
    // 00 00.
    auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file.put(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(tone.samples.size() * 2);
    file.write("RIFF", 4);
    put(36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);  // plain PCM
    put(2, 2);
    put(TestClip::sampleRate, 4);
    put(TestClip::sampleRate * 4, 4);
    put(4, 2);
    put(16, 2);
    file.write("data", 4);
    put(dataBytes, 4);
    for (float sample : tone.samples) {
        // Going through int16_t first keeps the sign bits: -0.5 becomes -16384, then 0xC000, and
        // goes out as 00 C0.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(sample * 32767))), 2);
    }
    ASSERT_TRUE(file.good());
}

class FrameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TestFilePath("-frames");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Numbered without leading zeros, so that name order is not play order.
        for (int index = 0; index < folderFrames; ++index) {
            SavePng(TestClip::Picture(index), folder / (std::to_string(index + 1) + ".png"));
        }
        request.framesFolder = folder.string();
        request.soundPath = TestFilePath("-tone.wav");
        request.framesPerSecond = TestClip::framesPerSecond;
        // Half a second of sound, 22050 sample frames, to match 12 pictures at 24 a second.
        SaveWav(request.soundPath, TestClip::sampleRate / 2);
    }

    std::filesystem::path folder;
    FrameFolderRequest request;
};

}  // namespace

TEST_F(FrameFolderTest, EncodesFramesInNumberOrderWithTheSoundTheSameEachTime) {
    const Bytes bytes = Tolvo::Tools::EncodeFrameFolder(request);
    EXPECT_EQ(Tolvo::Tools::EncodeFrameFolder(request), bytes);

    const std::string path = TestFilePath(".ogv");
    WriteFile(path, bytes);
    VideoDecoder decoder(path);
    ASSERT_EQ(decoder.FrameCount(), folderFrames);
    for (int index = 0; index < folderFrames; ++index) {
        const VideoFrame& frame = decoder.FrameAt((index + 0.5) / TestClip::framesPerSecond);
        // The patch lies wholly in the grey band. Were the files taken in name order, 10.png would
        // come second and show level 101 where 29 is due.
        EXPECT_NEAR(MeanColour(frame, 10, TestClip::barsBottom + 8, 100, 20)[0], TestClip::GreyLevel(index),
                    4)
            << "frame " << index;
    }
    VideoSound sound = decoder.DecodeAudio();
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.FrameCount(), TestClip::sampleRate / 2);
}

TEST_F(FrameFolderTest, RefusesFramesThatDoNotMakeOneClip) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a number missing", [&] { std::filesystem::remove(folder / "5.png"); }, "has no frame numbered 5"},
        {"a number twice", [&] { std::filesystem::copy_file(folder / "5.png", folder / "frame-05.png"); },
         "have the same number 5"},
        {"a frame of another size",
         [&] {
             // Ten rows of 200 pixels at 4 bytes are 8000 bytes, the same as width times 40, so
             // pixels and height still agree and only the frame's size is at odds with the others.
             Tolvo::Tools::RgbaImage small = TestClip::Picture(3);
             small.height -= 10;
             small.pixels.resize(small.pixels.size() - static_cast<std::size_t>(small.width) * 40);
             SavePng(small, folder / "4.png");
         },
         "is 200x140, not 200x150"},
        {"a sound that is not one", [&] { WriteFile(request.soundPath, Bytes(100, 'x')); },
         "is neither WAV nor Ogg Vorbis"},
        {"no frames",
         [&] { std::filesystem::remove_all(folder), std::filesystem::create_directories(folder); },
         "holds no PNG frames"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.name);
        // Builds the whole input afresh, so that the damage of one case is gone before the next.
        // The lambdas look at folder and request only when called.
        SetUp();
        fault.spoil();
        try {
            Tolvo::Tools::EncodeFrameFolder(request);
            ADD_FAILURE() << "encoded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(fault.expected), std::string::npos) << error.what();
        }
    }
}
