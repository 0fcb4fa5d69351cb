/*
 * Turns the packets of one Vorbis stream into interleaved 16-bit samples. The header packets set
 * up the decoder state; each later packet is then decoded, added to that state and drained before
 * the next is fed in. The state is a local object, so a throw releases it just as a normal return
 * does.
 */
#include "engine/video/VorbisTrack.h"

#include "engine/video/VideoError.h"

#include <fmt/format.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>

namespace Tolvo::Engine {
namespace {

constexpr std::size_t vorbisHeaderCount = 3;
constexpr float sampleScale = 32767.0f;  // a float sample of 1 as a 16-bit sample

/// The library's decoding state, cleared in the reverse order of its set-up.
struct VorbisDecoding {
    VorbisDecoding() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisDecoding() {
        if (blockReady) {
            vorbis_block_clear(&block);
        }
        if (dspReady) {
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // Not copyable: the library's structures point at one another, and a second owner would clear
    // the same memory again.
    VorbisDecoding(const VorbisDecoding&) = delete;
    VorbisDecoding& operator=(const VorbisDecoding&) = delete;

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    // Both flags are raised only after their set-up call, so an early throw clears only what was
    // set up.
    bool dspReady = false;
    bool blockReady = false;
};

void TakeDecoded(VorbisDecoding& decoding, VideoSound& sound) {
    float** pcm = nullptr;
    int frames = 0;
    while ((frames = vorbis_synthesis_pcmout(&decoding.dsp, &pcm)) > 0) {
        // The library gives one array per channel; 3 stereo frames become 6 interleaved values. An
        // overshoot of 1.2 is clamped and stored as 32767 rather than leaving the 16-bit range.
        for (int frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < sound.channels; ++channel) {
                float value = std::clamp(pcm[channel][frame], -1.0f, 1.0f) * sampleScale;
                sound.samples.push_back(static_cast<std::int16_t>(std::lrint(value)));
            }
        }
        // Marks the frames as consumed; without this the same ones would be offered again and the
        // loop would not end.
        vorbis_synthesis_read(&decoding.dsp, frames);
    }
}

}  // namespace

VideoSound DecodeVorbisTrack(OggPacketList& packets, const std::string& path) {
    VorbisDecoding decoding;
    if (packets.Count() < vorbisHeaderCount) {
        throw VideoError(path, "has an incomplete sound header");
    }
    for (std::size_t index = 0; index < vorbisHeaderCount; ++index) {
        ogg_packet packet = packets.At(index);
        if (vorbis_synthesis_headerin(&decoding.info, &decoding.comment, &packet) != 0) {
            throw VideoError(path, "has a damaged sound header");
        }
    }
    if (vorbis_synthesis_init(&decoding.dsp, &decoding.info) != 0) {
        throw VideoError(path, "has a sound track that cannot be decoded");
    }
    decoding.dspReady = true;
    vorbis_block_init(&decoding.dsp, &decoding.block);
    decoding.blockReady = true;

    VideoSound sound;
    sound.sampleRate = static_cast<int>(decoding.info.rate);
    sound.channels = decoding.info.channels;
    for (std::size_t index = vorbisHeaderCount; index < packets.Count(); ++index) {
        ogg_packet packet = packets.At(index);
        if (vorbis_synthesis(&decoding.block, &packet) != 0 ||
            vorbis_synthesis_blockin(&decoding.dsp, &decoding.block) != 0) {
            // Numbered from 1 without the headers: index 3 of 10 packets reads "1 of 7".
            throw VideoError(
                path, fmt::format("has a damaged sound packet ({} of {})", index - vorbisHeaderCount + 1,
                                  packets.Count() - vorbisHeaderCount));
        }
        // The first sound packet only primes the overlap with the next, so it adds no samples.
        TakeDecoded(decoding, sound);
    }
    return sound;
}

}  // namespace Tolvo::Engine
