#pragma once
// Decodes sound files on worker threads, so that a scene's sounds are read while it loads and plays rather
// than all of them before its first frame.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tolvo::Engine {

/// Decodes sound files into the device's format in the background, a few at a time. A sound that is
/// wanted before a worker reached it is decoded at once by the thread that wants it, so nothing waits
/// behind the rest of a bank. Its caller is the sound clip; the device must stay open while decoding.
class SoundDecoder {
public:
    /// One file being decoded.
    class Job {
    public:
        /// A file to decode into the device's format; in mono rather than stereo when `keepMono` and
        /// the file is mono. A job that is not queued with Start is decoded by its first Take.
        explicit Job(std::filesystem::path file, bool keepMono = false)
            : file(std::move(file)), keepMono(keepMono) {}
        /// Waits for the decoding, or does it now when no worker has begun it, and hands over the
        /// samples (interleaved, the device's rate); empty with `error` set when the file cannot be
        /// decoded.
        std::vector<std::int16_t> Take(std::string& error, int& channels);

    private:
        friend class SoundDecoder;
        enum class State { Waiting, Decoding, Done };
        /// Decodes if nobody has begun yet; true when this call did it.
        bool DecodeIfWaiting();

        std::filesystem::path file;
        bool keepMono = false;
        std::mutex mutex;
        std::condition_variable done;
        State state = State::Waiting;
        std::vector<std::int16_t> samples;
        int channels = 0;  // of the samples: the device's, or 1 for a mono file kept in mono
        std::string error;
    };

    /// Queues a file; its samples are taken from the job.
    static std::shared_ptr<Job> Start(std::filesystem::path file, bool keepMono = false);
    /// While held, the workers begin no file: start-up holds them until its first picture is shown, so
    /// that nothing it does not need competes with it. A file wanted meanwhile is decoded by its taker.
    static void Hold(bool hold);
    /// Waits for the decodings under way and drops the queued ones (before the device closes).
    static void Stop();

    /// Decodes a whole file now, on this thread, into the device's format (mono kept as mono when
    /// asked; the number of channels it gave in `channels`).
    static std::vector<std::int16_t> DecodeNow(const std::filesystem::path& file, std::string& error,
                                               bool keepMono = false, int* channels = nullptr);
    /// Converts 16-bit interleaved samples at any rate and channel count into the device's format (the
    /// sound clip's rate and channels), or into mono at its rate when `keepMono` and they are mono;
    /// empty with `error` set when they make no sound.
    static std::vector<std::int16_t> ToDeviceFormat(std::span<const std::int16_t> samples, int rate,
                                                    int channels, std::string& error, bool keepMono = false);
    /// The length of an Ogg Vorbis file in sample frames at `rate`, from its first and last pages alone;
    /// none when the file is not one.
    static std::optional<std::size_t> OggVorbisFrames(const std::filesystem::path& file, int rate);
};

}  // namespace Tolvo::Engine
