/*
 * Feeds damaged video files to the decoder and the playback and checks that each fault ends in a
 * reported error, not in a crash or a wrong picture. The damage is made from a freshly encoded
 * clip by cutting it, flipping bits or rewriting its pages. Faults in the file's structure must
 * already fail when the file is opened, while a bad frame behind a right checksum shows only when
 * that frame is decoded. The decoder reports by throwing; the playback turns the same fault into
 * one logged line and stops.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoError.h"
#include "engine/video/VideoPlayback.h"
#include "tests/engine/video/TestClip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace Tolvo::Engine;
using namespace Tolvo::Tests;

namespace {

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on every
// run and platform.
Bytes Garbage(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& byte : bytes) {
        byte = static_cast<unsigned char>(random());
    }
    return bytes;
}

/// Where the last page of a file begins.
std::size_t LastPageStart(const Bytes& file) {
    std::size_t last = 0;
    // Used only to walk the pages in order; the rewritten copy is dropped. Each page notes its
    // start and then adds its length, so pages of 100, 200 and 50 bytes leave 300.
    RewritePages(file, [&, offset = std::size_t{0}](auto& header, auto& body, bool) mutable {
        last = offset;
        offset += header.size() + body.size();
        return true;
    });
    return last;
}

/// The lines that `action` logs as errors.
template <class Action>
std::vector<std::string> ErrorsLoggedBy(Action action) {
    std::vector<std::string> errors;
    int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        // Warnings count as well, so a test that expects one line also fails on an extra warning.
        if (level != LogLevel::Info) {
            errors.emplace_back(text);
        }
    });
    action();
    // The listener writes to a local vector, so it must be gone before this function returns.
    Log::RemoveListener(listener);
    return errors;
}

}  // namespace

TEST(DamagedVideo, EachFaultIsOneLineNamingTheFileAndPlaysNothing) {
    const Bytes good = TestClip::Encode();
    Bytes flipped = good;
    // The page's checksum is left as it was, so it no longer matches the contents.
    flipped[good.size() / 2] ^= 0x10;
    Bytes ogged = Garbage(3000, 2);
    std::copy_n("OggS", 4, ogged.begin());
    // Returning false drops a page, which leaves a well-formed file with sound alone.
    const Bytes soundOnly = RewritePages(good, [](auto&, auto&, bool isVideo) { return !isVideo; });
    struct Case {
        const char* name;
        std::optional<Bytes> bytes;  // none: no file at all
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "cannot be opened"},
        {"empty", Bytes{}, "is not an Ogg file"},
        {"garbage", Garbage(5000, 1), "is not an Ogg file"},
        {"garbage behind a capture pattern", ogged, "is damaged at byte 0"},
        {"cut inside a page", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
         "is cut short"},
        {"cut at a page's end", Bytes(good.begin(), good.begin() + static_cast<long>(LastPageStart(good))),
         "is cut short"},
        {"a byte flipped", flipped, "is damaged at byte"},
        {"sound only", soundOnly, "has no Theora video stream"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.name);
        const std::string path = TestFilePath(std::string("-") + fault.name + ".ogv");
        // A file left by an earlier run would otherwise spoil the case that expects none.
        std::remove(path.c_str());
        if (fault.bytes) {
            WriteFile(path, *fault.bytes);
        }
        try {
            VideoDecoder decoder(path);
            ADD_FAILURE() << "opened";
        } catch (const VideoError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(fault.expected), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }

        VideoPlayback playback;
        bool ended = false;
        playback.SetEndHandler([&] { ended = true; });
        // Play and Update are called although Prepare failed: they must stay silent, add no second
        // error and not report an end.
        std::vector<std::string> errors = ErrorsLoggedBy([&] {
            EXPECT_FALSE(playback.Prepare(path));
            playback.Play();
            playback.Update();
        });
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(playback.IsPrepared());
        EXPECT_FALSE(playback.IsPlaying());
        EXPECT_EQ(playback.CurrentFrame().frame, nullptr);
        EXPECT_TRUE(playback.Sound().IsEmpty());
        EXPECT_FALSE(ended);
    }
}

TEST(DamagedVideo, NoCutOrFlippedByteAnywherePassesForSound) {
    const Bytes good = TestClip::Encode();
    const std::string path = TestFilePath(".ogv");
    // Tries about sixty places spread over the file. The clip must have at least 61 bytes, or the
    // step would be zero and the loop would not advance.
    const std::size_t step = good.size() / 61;
    for (std::size_t at = 1; at < good.size(); at += step) {
        SCOPED_TRACE(at);
        WriteFile(path, Bytes(good.begin(), good.begin() + static_cast<long>(at)));
        // The braces matter: with parentheses the statement would declare a variable called path
        // instead of opening the file.
        EXPECT_THROW(VideoDecoder{path}, VideoError);
        Bytes flipped = good;
        flipped[at] ^= 0x01;
        WriteFile(path, flipped);
        EXPECT_THROW(VideoDecoder{path}, VideoError);
    }
}

TEST(DamagedVideo, ABadFrameStopsThePlaybackWithOneErrorAndNoEndNotice) {
    // A video page whose first packet claims to be a header, with a right checksum: the file reads
    // but that frame cannot be decoded.
    int videoDataPages = 0;
    const Bytes bad = RewritePages(TestClip::Encode(), [&](auto& header, auto& body, bool isVideo) {
        // In an Ogg page header, byte 5 holds the flags, and its lowest bit says that the page
        // continues a packet from the page before.
        const bool continued = (header[5] & 0x01) != 0;
        // Theora's header packets have the top bit of their first byte set and its frames have it
        // clear. The counter stands last, so it advances only on pages that start with a frame,
        // and only the second of these is altered. The frames before it stay good.
        if (isVideo && !body.empty() && (body[0] & 0x80) == 0 && !continued && ++videoDataPages == 2) {
            body[0] |= 0x80;
        }
        return true;
    });
    ASSERT_GE(videoDataPages, 2);
    const std::string path = TestFilePath(".ogv");
    WriteFile(path, bad);

    VideoDecoder decoder(path);
    std::optional<int> failedAt;
    for (int index = 0; index < decoder.FrameCount() && !failedAt; ++index) {
        try {
            // Asks for the middle of the frame's time, so rounding cannot pick a neighbour: at 10
            // frames a second, frame 3 is asked for at 0.35 seconds.
            decoder.FrameAt((index + 0.5) / decoder.FrameRate());
        } catch (const VideoError& error) {
            failedAt = index;
            EXPECT_NE(std::string(error.what()).find(fmt::format("has a damaged frame {}", index)),
                      std::string::npos)
                << error.what();
        }
    }
    ASSERT_TRUE(failedAt.has_value());
    // The check at the end expects the frame before the bad one, so there must be one.
    ASSERT_GT(*failedAt, 0);

    Clock::Reset();
    VideoPlayback playback;
    int ends = 0;
    playback.SetEndHandler([&] { ++ends; });
    std::vector<std::string> errors = ErrorsLoggedBy([&] {
        ASSERT_TRUE(playback.Prepare(path));
        playback.Play();
        // 120 steps of a sixtieth make two seconds, within which the bad frame has to come up. The
        // updates go on after the failure, and the error must still be logged just once.
        for (int step = 0; step < 120; ++step) {
            Clock::Advance(1.0f / 60);
            playback.Update();
        }
    });
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(playback.IsPlaying());
    EXPECT_EQ(ends, 0);
    VideoPlayback::Picture picture = playback.CurrentFrame();
    ASSERT_NE(picture.frame, nullptr);
    EXPECT_EQ(picture.frame->index, *failedAt - 1);  // the last good picture stays
}

TEST(DamagedVideo, ScrambledPacketsWithRightChecksumsNeverCrash) {
    const Bytes good = TestClip::Encode();
    const std::string path = TestFilePath(".ogv");
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        int page = 0;
        const Bytes scrambled = RewritePages(good, [&](auto&, auto& body, bool) {
            if (++page > 5) {  // past the headers of both streams
                for (auto& byte : body) {
                    // About one byte in sixteen is replaced, so most of each packet stays
                    // plausible and the decoder gets further into it.
                    if (random() % 16 == 0) {
                        byte = static_cast<unsigned char>(random());
                    }
                }
            }
            return true;
        });
        WriteFile(path, scrambled);
        // Both outcomes are accepted, a VideoError or a full run, but a frame that is returned
        // must carry the index that was asked for.
        try {
            VideoDecoder decoder(path);
            for (int index = 0; index < decoder.FrameCount(); ++index) {
                EXPECT_EQ(decoder.FrameAt((index + 0.5) / decoder.FrameRate()).index, index);
            }
        } catch (const VideoError&) {
        }
        // The sound gets its own decoder and its own try block, so it is tested even when the
        // pictures have already failed.
        try {
            VideoDecoder(path).DecodeAudio();
        } catch (const VideoError&) {
        }
    }
}
