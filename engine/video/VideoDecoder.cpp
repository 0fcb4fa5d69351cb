/*
 * Plays back a Theora stream held as packets in memory: the constructor reads the headers, checks
 * the picture's size and rate, and makes a decoding context, in that order. A time is turned into
 * a frame index, and Impl::Show() feeds packets to the context until that frame is reached, then
 * converts its planes to RGBA. One VideoFrame is reused for all pictures, so a returned reference
 * shows the newest one. Sound takes a separate path, from the Vorbis packets to
 * DecodeVorbisTrack().
 */
#include "engine/video/VideoDecoder.h"

#include "engine/video/OggStreams.h"
#include "engine/video/VideoError.h"
#include "engine/video/VorbisTrack.h"

#include <fmt/format.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tolvo::Engine {
namespace {

/// Larger pictures than this on a side are refused before anything is allocated for them.
constexpr std::uint32_t largestPictureSide = 8192;  // pixels
/// Guards the frame looked up for a time against the rounding of times such as n / FrameRate().
constexpr double frameIndexTolerance = 1e-6;  // frames

struct DecoderFree {
    void operator()(th_dec_ctx* context) const { th_decode_free(context); }
};
struct SetupFree {
    void operator()(th_setup_info* setup) const { th_setup_free(setup); }
};

std::uint8_t ClampToByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

/// Turns the decoded planes of the picture region into RGBA with the BT.601 studio-range matrix in
/// 8.8 fixed point. The chroma planes may be halved across, or across and down; each chroma sample
/// then covers the luma samples it was made from.
void ConvertToRgba(const th_ycbcr_buffer planes, const th_info& info, VideoFrame& frame) {
    // Bit 0 of the format means full chroma width and bit 1 full chroma height: 4:2:0 is 0 and
    // halves both, 4:2:2 is 2 and halves across, 4:4:4 is 3 and halves neither.
    const int chromaShiftX = (info.pixel_fmt & 1) != 0 ? 0 : 1;
    const int chromaShiftY = (info.pixel_fmt & 2) != 0 ? 0 : 1;
    const int left = static_cast<int>(info.pic_x);
    const int top = static_cast<int>(info.pic_y);
    std::uint8_t* out = frame.pixels.data();
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t* luma = planes[0].data + static_cast<std::ptrdiff_t>(top + y) * planes[0].stride;
        const int chromaRow = (top + y) >> chromaShiftY;
        const std::uint8_t* blue = planes[1].data + static_cast<std::ptrdiff_t>(chromaRow) * planes[1].stride;
        const std::uint8_t* red = planes[2].data + static_cast<std::ptrdiff_t>(chromaRow) * planes[2].stride;
        for (int x = 0; x < frame.width; ++x) {
            // The picture's offset is added before the shift, because chroma samples are aligned
            // to the whole frame: with left 1 and halved chroma, x = 0 uses sample 0 and x = 1
            // already uses sample 1.
            const int chroma = (left + x) >> chromaShiftX;
            const int c = 298 * (luma[left + x] - 16) + 128;  // 128 rounds the shift
            const int d = blue[chroma] - 128;
            const int e = red[chroma] - 128;
            // Clamping is needed because valid input can leave the byte range. Luma 81, blue 90
            // and red 240 give c = 19498, d = -38, e = 112: red is 65306 >> 8 = 255, green 2 >> 8
            // = 0, and blue -110 >> 8 = -1, clamped to 0.
            out[0] = ClampToByte((c + 409 * e) >> 8);
            out[1] = ClampToByte((c - 100 * d - 208 * e) >> 8);
            out[2] = ClampToByte((c + 516 * d) >> 8);
            out[3] = 255;
            out += 4;
        }
    }
}

}  // namespace

struct VideoDecoder::Impl {
    // The file is read before the library's structures are set up, so a throw from
    // ReadOggStreams() leaves nothing to clear.
    explicit Impl(const std::string& path) : path(path), streams(ReadOggStreams(path)) {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Impl() {
        context.reset();
        setup.reset();
        th_comment_clear(&comment);
        th_info_clear(&info);
    }
    // A copy would clear the same info and comment memory twice.
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void ReadHeaders() {
        for (std::size_t index = 0; index < streams.theora.Count(); ++index) {
            ogg_packet packet = streams.theora.At(index);
            // The library may allocate the setup through this pointer, so ownership is lent for
            // the call and taken back before any throw.
            th_setup_info* rawSetup = setup.release();
            int read = th_decode_headerin(&info, &comment, &rawSetup, &packet);
            setup.reset(rawSetup);
            if (read < 0) {
                throw VideoError(path, "has a damaged video header");
            }
            // 0 means the headers are complete and this packet is the first frame. It and each
            // packet after it count as one frame: of 123 packets with 3 headers, index is 3 and
            // frameCount 120.
            if (read == 0) {
                firstFramePacket = index;
                frameCount = static_cast<int>(streams.theora.Count() - index);
                return;
            }
        }
        throw VideoError(path, setup ? "has no video frames" : "has an incomplete video header");
    }

    void CheckPicture() const {
        // Duration() and FrameIndexAt() rely on a rate that is neither zero nor a division by
        // zero.
        if (info.fps_numerator == 0 || info.fps_denominator == 0) {
            throw VideoError(path, "has no frame rate");
        }
        if (info.pic_width == 0 || info.pic_height == 0 || info.pic_width > largestPictureSide ||
            info.pic_height > largestPictureSide) {
            throw VideoError(
                path, fmt::format("has an unusable picture size {}x{}", info.pic_width, info.pic_height));
        }
    }

    // Goes back to before the first frame with a fresh context, since a frame may build on earlier
    // ones. The setup is kept for this. The converted picture stays in `frame` with its index.
    void Restart() {
        context.reset(th_decode_alloc(&info, setup.get()));
        if (!context) {
            throw VideoError(path, "cannot be decoded");
        }
        decodedIndex = -1;
    }

    // Needs an index from 0 to frameCount - 1, which FrameIndexAt() ensures. Going from frame 4 to
    // 7 decodes packets 5, 6 and 7 after the headers, but converts just the last.
    const VideoFrame& Show(int index) {
        if (index < decodedIndex) {
            Restart();
        }
        while (decodedIndex < index) {
            ogg_packet packet =
                streams.theora.At(firstFramePacket + static_cast<std::size_t>(decodedIndex + 1));
            if (th_decode_packetin(context.get(), &packet, nullptr) < 0) {
                // Noted before Restart() sets decodedIndex back to -1.
                const int damaged = decodedIndex + 1;
                Restart();
                throw VideoError(path, fmt::format("has a damaged frame {}", damaged));
            }
            ++decodedIndex;
        }
        // Asking for the same frame again skips the conversion.
        if (frame.index != decodedIndex) {
            th_ycbcr_buffer planes;
            th_decode_ycbcr_out(context.get(), planes);
            ConvertToRgba(planes, info, frame);
            frame.index = decodedIndex;
        }
        return frame;
    }

    std::string path;
    OggStreams streams;
    th_info info;
    th_comment comment;
    std::unique_ptr<th_setup_info, SetupFree> setup;
    std::unique_ptr<th_dec_ctx, DecoderFree> context;
    std::size_t firstFramePacket = 0;
    int frameCount = 0;
    int decodedIndex = -1;
    VideoFrame frame;
};

VideoDecoder::VideoDecoder(const std::string& path) : impl(std::make_unique<Impl>(path)) {
    impl->ReadHeaders();
    impl->CheckPicture();
    impl->Restart();
    impl->frame.width = static_cast<int>(impl->info.pic_width);
    impl->frame.height = static_cast<int>(impl->info.pic_height);
    impl->frame.pixels.assign(static_cast<std::size_t>(impl->frame.width) * impl->frame.height * 4, 0);
}

// Defaulted here, where Impl is a complete type, as unique_ptr needs to delete it.
VideoDecoder::~VideoDecoder() = default;
VideoDecoder::VideoDecoder(VideoDecoder&&) noexcept = default;
VideoDecoder& VideoDecoder::operator=(VideoDecoder&&) noexcept = default;

const std::string& VideoDecoder::Path() const {
    return impl->path;
}
int VideoDecoder::Width() const {
    return impl->frame.width;
}
int VideoDecoder::Height() const {
    return impl->frame.height;
}
double VideoDecoder::FrameRate() const {
    return static_cast<double>(impl->info.fps_numerator) / impl->info.fps_denominator;
}
int VideoDecoder::FrameCount() const {
    return impl->frameCount;
}
double VideoDecoder::Duration() const {
    return impl->frameCount / FrameRate();
}
bool VideoDecoder::HasSound() const {
    return impl->streams.hasVorbis;
}

int VideoDecoder::FrameIndexAt(double seconds) const {
    // Written as a negation so that NaN also gives the first frame.
    if (!(seconds > 0)) {
        return 0;
    }
    // At 30 frames per second, a time meant as frame 29 may multiply out to 28.9999999999; the
    // tolerance lifts it over 29 before the floor.
    double frames = std::floor(seconds * FrameRate() + frameIndexTolerance);
    // Limited while still a double, because a huge time would not fit an int.
    return static_cast<int>(std::min(frames, static_cast<double>(impl->frameCount - 1)));
}

const VideoFrame& VideoDecoder::FrameAt(double seconds) {
    return impl->Show(FrameIndexAt(seconds));
}

VideoSound VideoDecoder::DecodeAudio() {
    if (!impl->streams.hasVorbis) {
        return {};
    }
    // Uses the sound packets and the path, not the decoding context or the frame that Show()
    // changes.
    return DecodeVorbisTrack(impl->streams.vorbis, impl->path);
}

}  // namespace Tolvo::Engine
