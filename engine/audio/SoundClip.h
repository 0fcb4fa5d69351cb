#pragma once
// One decoded sound, in the form the sound device plays.

#include "engine/audio/SoundDecoder.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Tolvo::Engine {

/// One decoded sound in the device's own format (44.1 kHz, 16-bit, stereo),
/// ready for any number of voices at once. Its length in seconds is what the
/// game's clock waits for, whether or not a device plays it. An Ogg Vorbis
/// file's length is read from its pages and its samples are decoded in the
/// background; the first play of a sound not decoded yet waits for it.
class SoundClip : public std::enable_shared_from_this<SoundClip> {
public:
    static constexpr int sampleRate = 44100;  // frames per second
    static constexpr int channelCount = 2;    // interleaved left, right

    /// Reads a sound file (Ogg Vorbis, or WAV); empty, with the reason in
    /// `error`, when it cannot. Needs an open sound device, which must stay
    /// open until the samples are decoded (SoundDecoder::Stop).
    static std::shared_ptr<SoundClip> Load(const std::filesystem::path& file, std::string& error);
    /// Converts 16-bit interleaved samples at any rate and channel count.
    static std::shared_ptr<SoundClip> FromPcm(std::span<const std::int16_t> samples, int rate, int channels,
                                              std::string& error);

    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;
    ~SoundClip();

    /// The length in seconds of game time.
    double Seconds() const;
    /// This sound played `pitch` times as fast (higher and shorter above 1):
    /// a resampled copy, or this clip itself at a pitch of 1.
    std::shared_ptr<const SoundClip> AtPitch(float pitch) const;
    /// What the device plays, decoded first if it is not yet; empty when no
    /// device was open at decoding or the file could not be decoded (logged).
    Mix_Chunk* Chunk() const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    explicit SoundClip(std::vector<std::int16_t> samples);
    SoundClip(std::size_t frames, std::shared_ptr<SoundDecoder::Job> decoding, std::string shownName);
    /// The samples, once the decoding has been waited for.
    const std::vector<std::int16_t>& Samples() const;

    std::size_t frames = 0;  // the length, known before the samples
    std::string shownName;   // names the file when its decoding fails
    // Filled on first use, from the game's thread only.
    mutable std::shared_ptr<SoundDecoder::Job> decoding;
    // The chunk points into the samples, so it is declared after them and
    // freed (which also stops its channels) before them.
    mutable std::vector<std::int16_t> samples;
    mutable std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
};

}  // namespace Tolvo::Engine
