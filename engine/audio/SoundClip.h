#pragma once
// One decoded sound, in the form the sound device plays.

#include "engine/audio/SongStream.h"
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
///
/// An effect (`LoadEffect`) is held as its file is, mono or stereo, and a short
/// one is decoded only when it is first played: most of a scene's effects wait
/// for a touch that may never come. A voice plays it through `AtPitch`, which
/// gives the stereo form.
///
/// A song (`LoadSong`) is held as its file is and decoded while it plays.
class SoundClip : public std::enable_shared_from_this<SoundClip> {
public:
    static constexpr int sampleRate = 44100;  // frames per second
    static constexpr int channelCount = 2;    // interleaved left, right

    /// Reads a sound file (Ogg Vorbis, or WAV); empty, with the reason in
    /// `error`, when it cannot. Needs an open sound device, which must stay
    /// open until the samples are decoded (SoundDecoder::Stop).
    static std::shared_ptr<SoundClip> Load(const std::filesystem::path& file, std::string& error);
    /// Reads a sound effect: as `Load`, but a mono file stays mono until a voice plays it, and one no
    /// longer than `decodeAheadSeconds` is decoded on its first play rather than in the background.
    static std::shared_ptr<SoundClip> LoadEffect(const std::filesystem::path& file, std::string& error);
    /// Effects up to this long are decoded when first played: a few milliseconds at most, well
    /// within the frame that plays them. Longer ones (a fountain's running water) are decoded ahead.
    static constexpr double decodeAheadSeconds = 3;
    /// Reads a song: an Ogg Vorbis file at the device's rate is held as it is on disk and decoded while
    /// a voice plays it (`OpenStream`), as often at once as it is played; any other file as `Load`.
    static std::shared_ptr<SoundClip> LoadSong(const std::filesystem::path& file, std::string& error);
    /// Converts 16-bit interleaved samples at any rate and channel count.
    static std::shared_ptr<SoundClip> FromPcm(std::span<const std::int16_t> samples, int rate, int channels,
                                              std::string& error);

    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;
    ~SoundClip();

    /// The length in seconds of game time.
    double Seconds() const;
    /// This sound in stereo played `pitch` times as fast (higher and shorter
    /// above 1): a resampled copy, or this clip itself when it is stereo and
    /// the pitch is 1. Decodes the clip first if it is not yet.
    std::shared_ptr<const SoundClip> AtPitch(float pitch) const;
    /// What the device plays, decoded first if it is not yet; empty when no
    /// device was open at decoding, the file could not be decoded (logged), or
    /// the clip is held in mono (play its `AtPitch` form).
    Mix_Chunk* Chunk() const;
    /// Whether the samples are in memory (for the measures of what a scene holds).
    bool IsDecoded() const { return !decoding && !encoded; }
    /// Whether the clip is a song decoded while it plays, which has no chunk.
    bool IsStreamed() const { return encoded != nullptr; }
    /// A playing of a streamed song from its start, for the device's thread; empty for other clips.
    std::unique_ptr<SongStream> OpenStream(bool loop) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    explicit SoundClip(std::vector<std::int16_t> samples, int channels = channelCount);
    SoundClip(std::size_t frames, std::shared_ptr<SoundDecoder::Job> decoding, std::string shownName);
    SoundClip(std::size_t frames, std::shared_ptr<const std::vector<unsigned char>> encoded,
              std::string shownName);
    /// The samples, once the decoding has been waited for.
    const std::vector<std::int16_t>& Samples() const;

    std::size_t frames = 0;  // the length, known before the samples
    // Of the samples: the device's two, or one for an effect whose file is mono.
    mutable int channels = channelCount;
    std::string shownName;  // names the file when its decoding fails
    // A streamed song's file as it is on disk.
    std::shared_ptr<const std::vector<unsigned char>> encoded;
    // Filled on first use, from the game's thread only.
    mutable std::shared_ptr<SoundDecoder::Job> decoding;
    // The chunk points into the samples, so it is declared after them and
    // freed (which also stops its channels) before them.
    mutable std::vector<std::int16_t> samples;
    mutable std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
};

}  // namespace Tolvo::Engine
