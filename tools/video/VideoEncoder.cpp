/*
 * Encodes pictures and an optional sound into one Ogg file held in memory. The constructor checks
 * the settings, writes the headers of both streams and encodes the whole sound; each added picture
 * is then converted to Theora's planes and encoded one call late, so that the final one can be
 * marked as the end. Finished pages are kept in separate lists with their times, and finishing
 * merges them into the file. Frames must be added before finishing, and finishing works once.
 */
#include "tools/video/VideoEncoder.h"

#include <fmt/format.h>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Tolvo::Tools {
namespace {

// Fixed stream serial numbers keep the output the same for the same input.
constexpr int videoSerial = 1;
// Differs from the video's number because readers tell the pages of the two streams apart by it.
constexpr int soundSerial = 2;
constexpr int theoraBlock = 16;        // pixels: Theora frames are whole 16 x 16 blocks
constexpr int largestSide = 8192;      // pixels
constexpr int highestFrameRate = 240;  // frames per second
constexpr int highestQuality = 63;
constexpr float lowestSoundQuality = -0.1f;
constexpr float highestSoundQuality = 1.0f;
// The longest stretch between keyframes: at 24 frames a second, at most about 2.7 seconds.
constexpr ogg_uint32_t keyframeInterval = 64;  // frames
constexpr int soundChunkFrames = 1024;         // sample frames handed to the encoder at a time

/// A finished page and the stream time it reaches, for laying the two streams out in time order.
struct TimedPage {
    double time = 0;  // seconds
    std::vector<unsigned char> bytes;
};

/// One logical stream of the file being written.
class OggOut {
public:
    explicit OggOut(int serial) { ogg_stream_init(&state, serial); }
    ~OggOut() { ogg_stream_clear(&state); }
    OggOut(const OggOut&) = delete;
    OggOut& operator=(const OggOut&) = delete;

    // The stream copies the packet's bytes, so the encoder may reuse its memory for the next
    // packet.
    void Add(ogg_packet& packet) { ogg_stream_packetin(&state, &packet); }

    /// Moves the pages ready so far (all of them when `flush`) into `pages`, each with the time of
    /// the last packet that ends on it.
    void TakePages(bool flush, std::vector<TimedPage>& pages,
                   const std::function<double(ogg_int64_t)>& timeOf) {
        ogg_page page;
        // Pageout gives a page only once enough data has gathered, while flush forces out what
        // remains, even a short page.
        while ((flush ? ogg_stream_flush(&state, &page) : ogg_stream_pageout(&state, &page)) != 0) {
            ogg_int64_t granule = ogg_page_granulepos(&page);
            // A granule position of -1 means no packet ends on the page, as when a large packet
            // runs over several. Such a page keeps the time of the one before, so the list stays
            // in order.
            if (granule >= 0 && timeOf) {
                lastTime = timeOf(granule);
            }
            TimedPage timed;
            timed.time = lastTime;
            // The page only points into the stream's own buffers, which later calls change, so its
            // header and body are copied now.
            timed.bytes.assign(page.header, page.header + page.header_len);
            timed.bytes.insert(timed.bytes.end(), page.body, page.body + page.body_len);
            pages.push_back(std::move(timed));
        }
    }

private:
    ogg_stream_state state;
    double lastTime = 0;
};

// Integer weights scaled by 256, with 128 added for rounding. Black gives 16 and white gives (220
// * 255 + 128) >> 8 = 219, plus 16 = 235, so the result stays within video range.
std::uint8_t LumaOf(int r, int g, int b) {
    return static_cast<std::uint8_t>(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
}

/// Chroma of a 2 x 2 block from the sums of its four pixels.
std::uint8_t BlueOf(int r4, int g4, int b4) {
    // The sums are four times a pixel's value, so the shift is 10 instead of 8 and the rounding
    // term 512. The weights add up to zero, so any grey gives exactly 128; full blue gives 112 +
    // 128 = 240.
    return static_cast<std::uint8_t>(((-38 * r4 - 74 * g4 + 112 * b4 + 512) >> 10) + 128);
}
// Works as BlueOf does: grey gives 128, and a block of full red gives 240.
std::uint8_t RedOf(int r4, int g4, int b4) {
    return static_cast<std::uint8_t>(((112 * r4 - 94 * g4 - 18 * b4 + 512) >> 10) + 128);
}

// Blends with black and rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
// Full alpha returns the colour unchanged and zero alpha gives black.
std::uint8_t OverBlack(std::uint8_t colour, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((colour * alpha + 127) / 255);
}

// Runs before anything is allocated. The side limit also keeps the products of width, height and 3
// within an int.
void CheckSettings(const VideoEncoderSettings& settings) {
    if (settings.width <= 0 || settings.height <= 0 || settings.width > largestSide ||
        settings.height > largestSide) {
        throw std::runtime_error(fmt::format("a picture of {}x{} cannot be encoded (1 to {} a side)",
                                             settings.width, settings.height, largestSide));
    }
    if (settings.framesPerSecond <= 0 || settings.framesPerSecond > highestFrameRate) {
        throw std::runtime_error(fmt::format("a frame rate of {} cannot be encoded (1 to {})",
                                             settings.framesPerSecond, highestFrameRate));
    }
    if (settings.quality < 0 || settings.quality > highestQuality) {
        throw std::runtime_error(
            fmt::format("a quality of {} cannot be encoded (0 to {})", settings.quality, highestQuality));
    }
    // Written as a negated range so that NaN, for which each comparison is false, is refused too.
    if (!(settings.soundQuality >= lowestSoundQuality && settings.soundQuality <= highestSoundQuality)) {
        throw std::runtime_error(fmt::format("a sound quality of {} cannot be encoded ({} to {})",
                                             settings.soundQuality, lowestSoundQuality, highestSoundQuality));
    }
}

}  // namespace

// Holds the state of both encoders and the pages they have made. StartVideo and, if there is a
// sound, StartSound come before WriteHeaders, and headers come before any data, because each Ogg
// stream keeps its packets in the order they are added.
struct VideoEncoder::Impl {
    explicit Impl(const VideoEncoderSettings& settings)
        : settings(settings),
          frameWidth((settings.width + theoraBlock - 1) / theoraBlock * theoraBlock),
          frameHeight((settings.height + theoraBlock - 1) / theoraBlock * theoraBlock),
          video(videoSerial),
          sound(soundSerial) {
        th_info_init(&info);
        th_comment_init(&comment);
        vorbis_info_init(&soundInfo);
        vorbis_comment_init(&soundComment);
        luma.resize(static_cast<std::size_t>(frameWidth) * frameHeight);
        // In 4:2:0 each chroma value covers 2 x 2 pixels, so each chroma plane has a quarter of
        // the luma's size.
        blue.resize(luma.size() / 4);
        red.resize(luma.size() / 4);
        padded.resize(luma.size() * 3);
    }
    // Also runs when a constructor step throws, so it frees only what was started. The order
    // matters: the block belongs to the analysis state, which in turn uses the stream info, so the
    // info is cleared last.
    ~Impl() {
        if (encoder != nullptr) {
            th_encode_free(encoder);
        }
        if (soundBlockReady) {
            vorbis_block_clear(&soundBlock);
        }
        if (soundDspReady) {
            vorbis_dsp_clear(&soundDsp);
        }
        vorbis_comment_clear(&soundComment);
        vorbis_info_clear(&soundInfo);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void StartVideo() {
        info.frame_width = static_cast<ogg_uint32_t>(frameWidth);
        info.frame_height = static_cast<ogg_uint32_t>(frameHeight);
        // The real size is stored beside the padded one, so players crop the padding away.
        // TakePicture pads on the right and below, hence the zero offsets.
        info.pic_width = static_cast<ogg_uint32_t>(settings.width);
        info.pic_height = static_cast<ogg_uint32_t>(settings.height);
        info.pic_x = 0;
        info.pic_y = 0;
        info.fps_numerator = static_cast<ogg_uint32_t>(settings.framesPerSecond);
        info.fps_denominator = 1;
        info.aspect_numerator = 1;
        info.aspect_denominator = 1;
        info.colorspace = TH_CS_UNSPECIFIED;
        info.pixel_fmt = TH_PF_420;
        // A zero bitrate makes Theora encode by the quality value instead.
        info.target_bitrate = 0;
        info.quality = settings.quality;
        encoder = th_encode_alloc(&info);
        if (encoder == nullptr) {
            throw std::runtime_error("the video encoder refuses these settings");
        }
        ogg_uint32_t interval = keyframeInterval;
        th_encode_ctl(encoder, TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, &interval, sizeof interval);
    }

    void StartSound(const EncoderSound& input) {
        // The sample count must be whole frames: 5 samples in stereo would leave one channel short
        // at the end, so it is refused.
        if (input.channels <= 0 || input.sampleRate <= 0 || input.samples.empty() ||
            input.samples.size() % static_cast<std::size_t>(input.channels) != 0) {
            throw std::runtime_error(
                fmt::format("a sound of {} channels at {} Hz with {} samples cannot be encoded",
                            input.channels, input.sampleRate, input.samples.size()));
        }
        if (vorbis_encode_init_vbr(&soundInfo, input.channels, input.sampleRate, settings.soundQuality) !=
            0) {
            throw std::runtime_error(fmt::format("the sound encoder refuses {} channels at {} Hz",
                                                 input.channels, input.sampleRate));
        }
        vorbis_analysis_init(&soundDsp, &soundInfo);
        // Each flag is set right after its own init, so the destructor does not clear a state that
        // was never set up.
        soundDspReady = true;
        vorbis_block_init(&soundDsp, &soundBlock);
        soundBlockReady = true;
        hasSound = true;
    }

    /// Headers first, each stream's first header alone on the first pages, then the rest; the data
    /// starts on pages of its own.
    void WriteHeaders() {
        ogg_packet packet;
        if (th_encode_flushheader(encoder, &comment, &packet) <= 0) {
            throw std::runtime_error("the video encoder gives no header");
        }
        video.Add(packet);
        // Flushing here ends the page, so the identifying header stays alone on it. Header pages
        // need no time, since Interleave puts them first without comparing.
        video.TakePages(true, headerPages, nullptr);
        ogg_packet soundHeaders[3];
        if (hasSound) {
            vorbis_analysis_headerout(&soundDsp, &soundComment, &soundHeaders[0], &soundHeaders[1],
                                      &soundHeaders[2]);
            sound.Add(soundHeaders[0]);
            sound.TakePages(true, headerPages, nullptr);
        }
        // Takes the remaining Theora headers until none are left; the encoder wants them all
        // fetched before it is given pictures.
        while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
            video.Add(packet);
        }
        video.TakePages(true, headerPages, nullptr);
        if (hasSound) {
            sound.Add(soundHeaders[1]);
            sound.Add(soundHeaders[2]);
            sound.TakePages(true, headerPages, nullptr);
        }
    }

    // The whole sound is encoded up front, and its pages wait in soundPages until Interleave
    // places them among the pictures.
    void EncodeSound(const EncoderSound& input) {
        const auto channels = static_cast<std::size_t>(input.channels);
        const std::size_t frames = input.samples.size() / channels;
        for (std::size_t start = 0; start < frames; start += soundChunkFrames) {
            // The last chunk may be shorter: 2500 frames go in as 1024, 1024 and 452.
            const std::size_t count = std::min<std::size_t>(soundChunkFrames, frames - start);
            float** buffer = vorbis_analysis_buffer(&soundDsp, static_cast<int>(count));
            for (std::size_t frame = 0; frame < count; ++frame) {
                for (std::size_t channel = 0; channel < channels; ++channel) {
                    // Splits the interleaved input into one array per channel. In stereo, with
                    // start 1024, frame 2 and channel 1, the sample is at 1026 * 2 + 1 = 2053.
                    buffer[channel][frame] = input.samples[(start + frame) * channels + channel];
                }
            }
            vorbis_analysis_wrote(&soundDsp, static_cast<int>(count));
            TakeSoundPackets(false);
        }
        // Writing zero frames tells Vorbis that the sound has ended, which lets it release its
        // last blocks and mark the final packet.
        vorbis_analysis_wrote(&soundDsp, 0);
        TakeSoundPackets(true);
    }

    void TakeSoundPackets(bool flush) {
        ogg_packet packet;
        // Vorbis works on overlapping blocks, so one chunk may give no block or several. Each
        // block goes through the bitrate stage, which decides when packets come out, hence the
        // inner loop.
        while (vorbis_analysis_blockout(&soundDsp, &soundBlock) == 1) {
            vorbis_analysis(&soundBlock, nullptr);
            vorbis_bitrate_addblock(&soundBlock);
            while (vorbis_bitrate_flushpacket(&soundDsp, &packet) != 0) {
                sound.Add(packet);
            }
        }
        // Vorbis granules count samples, so they are turned into seconds to compare with the
        // video's.
        sound.TakePages(flush, soundPages,
                        [this](ogg_int64_t granule) { return vorbis_granule_time(&soundDsp, granule); });
    }

    /// The picture over black, padded to whole blocks by repeating its last row and column, as
    /// Theora's 4:2:0 planes.
    void TakePicture(const std::uint8_t* rgba, int pitch) {
        for (int y = 0; y < frameHeight; ++y) {
            // Limiting y and x to the last row and column repeats the edge: in a picture 100 wide,
            // columns 100 to 111 all read pixel 99. Extending the edge avoids a hard border that
            // would cost bits and blur into the visible part.
            const std::uint8_t* row =
                rgba + static_cast<std::ptrdiff_t>(std::min(y, settings.height - 1)) * pitch;
            std::uint8_t* out = padded.data() + static_cast<std::size_t>(y) * frameWidth * 3;
            for (int x = 0; x < frameWidth; ++x) {
                const std::uint8_t* pixel =
                    row + static_cast<std::ptrdiff_t>(std::min(x, settings.width - 1)) * 4;
                out[0] = OverBlack(pixel[0], pixel[3]);
                out[1] = OverBlack(pixel[1], pixel[3]);
                out[2] = OverBlack(pixel[2], pixel[3]);
                luma[static_cast<std::size_t>(y) * frameWidth + x] = LumaOf(out[0], out[1], out[2]);
                out += 3;
            }
        }
        const int chromaWidth = frameWidth / 2;
        // The padded sides are multiples of 16 and so even, which means every 2 x 2 block is
        // complete.
        for (int y = 0; y < frameHeight / 2; ++y) {
            const std::uint8_t* upper = padded.data() + static_cast<std::size_t>(2 * y) * frameWidth * 3;
            const std::uint8_t* lower = upper + static_cast<std::size_t>(frameWidth) * 3;
            for (int x = 0; x < chromaWidth; ++x) {
                // Two pixels of three bytes each make a step of 6; adding 3 reaches the right-hand
                // pixel of the pair.
                const std::size_t at = static_cast<std::size_t>(x) * 6;
                int sums[3];
                for (int c = 0; c < 3; ++c) {
                    sums[c] = upper[at + c] + upper[at + 3 + c] + lower[at + c] + lower[at + 3 + c];
                }
                blue[static_cast<std::size_t>(y) * chromaWidth + x] = BlueOf(sums[0], sums[1], sums[2]);
                red[static_cast<std::size_t>(y) * chromaWidth + x] = RedOf(sums[0], sums[1], sums[2]);
            }
        }
    }

    // Encodes whatever the planes hold now. With `last` set, the final packet carries the
    // end-of-stream mark and the pages are flushed; this cannot be added once the packet is out,
    // which is why a picture waits until it is known whether another follows.
    void EncodePicture(bool last) {
        th_ycbcr_buffer planes;
        planes[0] = {frameWidth, frameHeight, frameWidth, luma.data()};
        planes[1] = {frameWidth / 2, frameHeight / 2, frameWidth / 2, blue.data()};
        planes[2] = {frameWidth / 2, frameHeight / 2, frameWidth / 2, red.data()};
        if (th_encode_ycbcr_in(encoder, planes) != 0) {
            throw std::runtime_error(fmt::format("the video encoder refuses frame {}", encodedFrames + 1));
        }
        ogg_packet packet;
        while (th_encode_packetout(encoder, last ? 1 : 0, &packet) > 0) {
            video.Add(packet);
        }
        ++encodedFrames;
        // A Theora granule combines the keyframe's number with the frames since it, so the encoder
        // has to translate it into seconds.
        video.TakePages(last, videoPages,
                        [this](ogg_int64_t granule) { return th_granule_time(encoder, granule); });
    }

    /// Both streams' pages in time order; at equal times the picture comes first.
    std::vector<unsigned char> Interleave() const {
        std::vector<unsigned char> file;
        auto append = [&file](const TimedPage& page) {
            file.insert(file.end(), page.bytes.begin(), page.bytes.end());
        };
        std::for_each(headerPages.begin(), headerPages.end(), append);
        auto videoPage = videoPages.begin();
        auto soundPage = soundPages.begin();
        while (videoPage != videoPages.end() || soundPage != soundPages.end()) {
            // A plain merge, which relies on each list being in time order already. Without sound
            // the first test is true throughout, so the video pages follow one another; once the
            // video runs out, the rest are sound pages.
            bool takeVideo = soundPage == soundPages.end() ||
                             (videoPage != videoPages.end() && videoPage->time <= soundPage->time);
            append(takeVideo ? *videoPage++ : *soundPage++);
        }
        return file;
    }

    VideoEncoderSettings settings;
    // The width rounded up to a multiple of 16: 100 becomes 115 / 16 * 16 = 112. The planes and
    // their strides use this size, not the one in the settings.
    int frameWidth;
    int frameHeight;
    th_info info;
    th_comment comment;
    th_enc_ctx* encoder = nullptr;
    vorbis_info soundInfo;
    vorbis_comment soundComment;
    vorbis_dsp_state soundDsp;
    vorbis_block soundBlock;
    bool soundDspReady = false;
    bool soundBlockReady = false;
    bool hasSound = false;
    OggOut video;
    OggOut sound;
    std::vector<TimedPage> headerPages;
    std::vector<TimedPage> videoPages;
    std::vector<TimedPage> soundPages;
    std::vector<std::uint8_t> padded;  // RGB of the padded frame
    std::vector<std::uint8_t> luma;
    std::vector<std::uint8_t> blue;
    std::vector<std::uint8_t> red;
    bool hasPendingPicture = false;  // the last picture waits, so that it can end the stream
    // Counts pictures accepted, and runs one ahead of encodedFrames while a picture is waiting.
    int addedFrames = 0;
    int encodedFrames = 0;
    bool finished = false;
};

// The order is fixed: both encoders must be running before the headers can be written, and the
// headers must be in the streams before sound data follows. The sound is read only during this
// call and the pointer is not kept.
VideoEncoder::VideoEncoder(const VideoEncoderSettings& settings, const EncoderSound* sound) {
    CheckSettings(settings);
    impl = std::make_unique<Impl>(settings);
    impl->StartVideo();
    if (sound != nullptr) {
        impl->StartSound(*sound);
    }
    impl->WriteHeaders();
    if (sound != nullptr) {
        impl->EncodeSound(*sound);
    }
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::AddFrame(const std::uint8_t* rgba, int pitch) {
    if (impl->finished) {
        throw std::runtime_error("a frame was added after the clip was finished");
    }
    // The row length may exceed the width, as padded rows do, but a shorter one would make
    // TakePicture read beyond the row.
    if (pitch < impl->settings.width * 4) {
        throw std::runtime_error(
            fmt::format("a row of {} bytes is too short for {} pixels", pitch, impl->settings.width));
    }
    // The waiting picture has to be encoded before TakePicture overwrites the planes it sits in.
    // The new one is converted at once, so the caller may reuse its buffer after the call.
    if (impl->hasPendingPicture) {
        impl->EncodePicture(false);
    }
    impl->TakePicture(rgba, pitch);
    impl->hasPendingPicture = true;
    ++impl->addedFrames;
}

// Includes the picture still waiting to be encoded.
int VideoEncoder::FrameCount() const {
    return impl->addedFrames;
}

std::vector<unsigned char> VideoEncoder::Finish() {
    if (impl->finished) {
        throw std::runtime_error("the clip was already finished");
    }
    // Only a clip with no frames gets here without a waiting picture, since each AddFrame leaves
    // one behind.
    if (!impl->hasPendingPicture) {
        throw std::runtime_error("a clip needs at least one frame");
    }
    // The waiting picture is the last one, so it closes the video stream, and only then are the
    // page lists complete enough to merge.
    impl->EncodePicture(true);
    impl->hasPendingPicture = false;
    impl->finished = true;
    return impl->Interleave();
}

}  // namespace Tolvo::Tools
