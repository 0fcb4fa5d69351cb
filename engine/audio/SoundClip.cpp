/*
 * Makes clips from sound files or raw samples and hands their sound to the mixer. A clip starts
 * with finished samples, with a decoding job, or with a song's encoded bytes. Load and LoadEffect
 * take an Ogg Vorbis file's length from its pages, so the clip has a duration before anything is
 * decoded. Samples is where a job's result enters the clip, on first use, and both Chunk and
 * AtPitch go through it. A song held as encoded bytes has no samples, and each playing gets its
 * own stream from OpenStream.
 */
#include "engine/audio/SoundClip.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace Tolvo::Engine {
namespace {

// A pitch of 1.00005 counts as unchanged, while 1.001 is resampled.
constexpr float unchangedPitch = 1e-4f;  // closer to 1 than this plays the clip itself

}  // namespace

void SoundClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    // Mix_QuickLoad_RAW does not take over the sample buffer, so this frees the chunk alone and
    // the clip's vector frees the samples.
    Mix_FreeChunk(chunk);
}

// Members are initialised in the order the class declares them: frames is computed from pcm's size
// before samples takes the vector, and moving samples ahead of frames would give a length of 0.
SoundClip::SoundClip(std::vector<std::int16_t> pcm, int channels)
    : frames(pcm.size() / static_cast<std::size_t>(channels)), channels(channels), samples(std::move(pcm)) {}

// The channel count keeps its default of two until Samples learns the real one from the job.
SoundClip::SoundClip(std::size_t frames, std::shared_ptr<SoundDecoder::Job> decoding, std::string shownName)
    : frames(frames), shownName(std::move(shownName)), decoding(std::move(decoding)) {}

SoundClip::SoundClip(std::size_t frames, std::shared_ptr<const std::vector<unsigned char>> encoded,
                     std::string shownName)
    : frames(frames), shownName(std::move(shownName)), encoded(std::move(encoded)) {}

SoundClip::~SoundClip() = default;

const std::vector<std::int16_t>& SoundClip::Samples() const {
    // Runs once for each clip with a job. Dropping the job afterwards means that a failure is
    // logged a single time and later calls return the same empty vector.
    if (decoding) {
        std::string error;
        int decodedChannels = channelCount;
        samples = decoding->Take(error, decodedChannels);
        decoding.reset();
        if (samples.empty()) {
            Log::Error("cannot decode sound {}: {}", shownName, error);
        } else {
            // The length read from the file is the one the game waits for; the decoder may differ from
            // it by a few frames at the end.
            channels = decodedChannels;
            // Keeps the samples in step with frames, on which AtPitch bases its indexes: a shorter
            // decoding is padded with silence, a longer one is cut.
            samples.resize(frames * static_cast<std::size_t>(channels));
        }
    }
    return samples;
}

Mix_Chunk* SoundClip::Chunk() const {
    // A null chunk is not remembered as a failure, so the next call tries again.
    if (!chunk) {
        const std::vector<std::int16_t>& pcm = Samples();
        // The chunk points straight into samples, so that vector must not be resized or replaced
        // once the chunk exists.
        if (!pcm.empty() && channels == channelCount) {
            // Refuses (and leaves the clip silent) when no device is open.
            chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                          static_cast<Uint32>(samples.size() * sizeof(std::int16_t))));
        }
    }
    return chunk.get();
}

namespace {

/// Why a file cannot be read as a sound before anything is decoded; empty when it can.
std::string Unreadable(const std::filesystem::path& file) {
    // With an error code the query does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        return "no such file";
    }
    // Mix_QuerySpec returns how many times the device has been opened, so 0 means that it is
    // closed.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        return "no sound device is open";
    }
    return "";
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::Load(const std::filesystem::path& file, std::string& error) {
    error = Unreadable(file);
    if (!error.empty()) {
        return nullptr;
    }
    // No length means that the file is not Ogg Vorbis or its pages could not be read; it is then
    // decoded on the spot below.
    if (std::optional<std::size_t> length = SoundDecoder::OggVorbisFrames(file, sampleRate)) {
        if (*length == 0) {
            error = "it holds no sound";
            return nullptr;
        }
        return std::shared_ptr<SoundClip>(new SoundClip(*length, SoundDecoder::Start(file), file.string()));
    }
    std::vector<std::int16_t> pcm = SoundDecoder::DecodeNow(file, error);
    // Drops a last sample without its partner: 5 samples become 4, which are two stereo frames. An
    // empty vector stays empty.
    pcm.resize(pcm.size() - pcm.size() % channelCount);
    if (pcm.empty()) {
        // A reason given by the decoder wins over the general one.
        error = error.empty() ? "it holds no sound" : error;
        return nullptr;
    }
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(pcm)));
}

std::shared_ptr<SoundClip> SoundClip::LoadSong(const std::filesystem::path& file, std::string& error) {
    error = Unreadable(file);
    if (!error.empty()) {
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
    std::string notStreamed;
    constexpr bool once = false;
    // This stream only proves that the song can be streamed and gives its length; it is closed on
    // return. Its failure reason is discarded, because Load then sets its own.
    if (std::unique_ptr<SongStream> stream = SongStream::Open(bytes, once, notStreamed)) {
        return std::shared_ptr<SoundClip>(new SoundClip(stream->Frames(), std::move(bytes), file.string()));
    }
    return Load(file, error);
}

std::unique_ptr<SongStream> SoundClip::OpenStream(bool loop) const {
    if (!encoded) {
        return nullptr;
    }
    std::string error;
    std::unique_ptr<SongStream> stream = SongStream::Open(encoded, loop, error);
    if (!stream) {
        Log::Error("cannot play song {}: {}", shownName, error);
    }
    return stream;
}

std::shared_ptr<SoundClip> SoundClip::LoadEffect(const std::filesystem::path& file, std::string& error) {
    error = Unreadable(file);
    if (!error.empty()) {
        return nullptr;
    }
    std::optional<std::size_t> length = SoundDecoder::OggVorbisFrames(file, sampleRate);
    if (!length) {
        return Load(file, error);
    }
    if (*length == 0) {
        error = "it holds no sound";
        return nullptr;
    }
    // The job gets the file's mono samples, and AtPitch spreads them to both sides.
    constexpr bool keepMono = true;
    // Three seconds are 132300 frames. An effect of 132301 is queued at once; one of 132300 gets a
    // job outside the queue, which stays waiting until Samples takes it.
    const auto aheadFrames = static_cast<std::size_t>(decodeAheadSeconds * sampleRate);
    auto job = *length > aheadFrames ? SoundDecoder::Start(file, keepMono)
                                     : std::make_shared<SoundDecoder::Job>(file, keepMono);
    return std::shared_ptr<SoundClip>(new SoundClip(*length, std::move(job), file.string()));
}

std::shared_ptr<SoundClip> SoundClip::FromPcm(std::span<const std::int16_t> source, int rate, int channels,
                                              std::string& error) {
    std::vector<std::int16_t> pcm = SoundDecoder::ToDeviceFormat(source, rate, channels, error);
    if (pcm.empty()) {
        return nullptr;
    }
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(pcm)));
}

double SoundClip::Seconds() const {
    // The clip's length is counted in frames, not samples: 66150 frames last 1.5 seconds.
    return static_cast<double>(frames) / sampleRate;
}

std::shared_ptr<const SoundClip> SoundClip::AtPitch(float pitch) const {
    const std::vector<std::int16_t>& source = Samples();
    // Written as a negation so that NaN, like zero and negative pitches, counts as unchanged and
    // never reaches the division.
    const bool unchanged = !(pitch > 0) || std::abs(pitch - 1) < unchangedPitch;
    if (source.empty() || (unchanged && channels == channelCount)) {
        return shared_from_this();
    }
    // An unchanged mono clip still goes through the loop at speed 1, where every weight is 0 and
    // the samples are simply doubled to stereo.
    const double speed = unchanged ? 1.0 : static_cast<double>(pitch);
    // 10 frames at pitch 1.5 become 7. At least one frame is kept however high the pitch.
    auto outFrames = static_cast<std::size_t>(std::max(1.0, std::round(static_cast<double>(frames) / speed)));
    const auto sourceChannels = static_cast<std::size_t>(channels);
    constexpr auto stereo = static_cast<std::size_t>(channelCount);
    std::vector<std::int16_t> pcm(outFrames * stereo);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        double at = static_cast<double>(frame) * speed;
        // At pitch 1.5, output frame 3 reads position 4.5: halfway between source frames 4 and 5.
        // At pitch 0.5, the last of 20 frames reads 9.5, where both indexes stop at frame 9.
        auto first = std::min(static_cast<std::size_t>(at), frames - 1);
        std::size_t second = std::min(first + 1, frames - 1);
        double weight = at - static_cast<double>(first);
        for (std::size_t channel = 0; channel < stereo; ++channel) {
            // A mono sound is heard alike on both sides, as the device's own conversion makes it.
            const std::size_t from = std::min(channel, sourceChannels - 1);
            double a = source[first * sourceChannels + from];
            double b = source[second * sourceChannels + from];
            pcm[frame * stereo + channel] = static_cast<std::int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(pcm)));
}

}  // namespace Tolvo::Engine
