#pragma once
// A song decoded as it is heard, a device buffer at a time, rather than whole beforehand: a minute of
// a song decoded takes ten megabytes, its file half of one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tolvo::Engine {

/// One playing of an Ogg Vorbis file held in memory. Made on the game's thread and then used by the
/// sound device's alone, which asks it for the next samples of its channel.
class SongStream {
public:
    /// Opens a file's bytes; empty, with the reason in `error`, when they are no Ogg Vorbis stream of
    /// one or two channels at the device's rate (SoundClip::sampleRate).
    static std::unique_ptr<SongStream> Open(std::shared_ptr<const std::vector<unsigned char>> file, bool loop,
                                            std::string& error);
    ~SongStream();
    SongStream(const SongStream&) = delete;
    SongStream& operator=(const SongStream&) = delete;

    /// The song's length in sample frames.
    std::size_t Frames() const { return frames; }
    /// Fills `count` frames of the device's format (16-bit stereo) with what comes next: the song
    /// from its start again when it loops, silence after its end or where the file is damaged.
    void Fill(std::int16_t* out, std::size_t count);
    /// Whether the song has ended (it never does while it loops, unless its file is damaged).
    bool Ended() const { return ended; }

private:
    struct Decoder;
    SongStream(std::unique_ptr<Decoder> decoder, std::size_t frames, int channels, bool loop);
    /// Decodes up to `count` frames into `out`; the number decoded, zero at the end of the file.
    std::size_t Decode(std::int16_t* out, std::size_t count);

    std::unique_ptr<Decoder> decoder;
    std::size_t frames = 0;
    int channels = 0;
    bool loop = false;
    bool ended = false;
};

}  // namespace Tolvo::Engine
