/*
 * Decodes sound files to 16-bit samples at the device's rate, either directly or as jobs on
 * background threads. Start queues a job and the workers take jobs in order, but Take decodes a
 * job itself when no worker has begun it, so a caller never depends on the queue. A job's state,
 * guarded by its own mutex, lets just one thread decode it. DecodeNow does the reading for both
 * routes and passes Vorbis samples through ToDeviceFormat. OggVorbisFrames finds a file's length
 * from its first and last pages alone.
 */
#include "engine/audio/SoundDecoder.h"

#include "engine/audio/SoundClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <limits>
#include <mutex>
#include <string_view>
#include <thread>

namespace Tolvo::Engine {
namespace {

constexpr int maxSourceChannels = 8;
constexpr int deviceRate = SoundClip::sampleRate;
constexpr int deviceChannels = SoundClip::channelCount;

/// Threads that decode at once: a scene's songs and effects are ready soon after it opens, while the
/// game's own thread and the drawing keep theirs.
constexpr unsigned workerCount = 2;

/// The queue of files to decode and the threads that take from it.
struct Workers {
    // Guards the queue and both flags. Each job has a separate mutex, so decoding does not block
    // the queue.
    std::mutex mutex;
    std::condition_variable wake;
    // Weak, so that a job whose owner has gone is skipped rather than decoded for nobody.
    std::deque<std::weak_ptr<SoundDecoder::Job>> queue;
    std::vector<std::thread> threads;
    bool stopping = false;
    bool held = false;

    ~Workers() { Join(); }

    // Waits for files already being decoded, and forgets the queued ones. Their jobs stay in the
    // waiting state, so a later Take still decodes them on its own thread.
    void Join() {
        {
            std::lock_guard lock(mutex);
            // Set under the lock so that a worker about to sleep cannot miss it.
            stopping = true;
            queue.clear();
        }
        wake.notify_all();
        for (std::thread& thread : threads) {
            // Joined without holding the mutex, which the workers need in order to wake and see
            // the flag.
            thread.join();
        }
        threads.clear();
        std::lock_guard lock(mutex);
        // Lets a later Start launch new threads; otherwise they would return at once.
        stopping = false;
    }
};

Workers& TheWorkers() {
    // Built on first use and joined by its destructor at exit, since destroying a thread that is
    // still joinable ends the program.
    static Workers workers;
    return workers;
}

std::uint32_t LittleEndian32(const unsigned char* bytes) {
    // Each byte is widened before its shift, as a byte of 128 or more shifted by 24 does not fit a
    // signed int. The bytes 44 AC 00 00 in hex give 44100.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::int64_t LittleEndian64(const unsigned char* bytes) {
    // Eight bytes of FF give -1, the mark of an Ogg page on which no packet ends.
    return static_cast<std::int64_t>(LittleEndian32(bytes) |
                                     static_cast<std::uint64_t>(LittleEndian32(bytes + 4)) << 32);
}

/// SDL chooses its sample converters when the first conversion is built, and that choice is not safe
/// from two threads at once (one may find no converter yet): the first conversion is built once, and
/// the others wait for it.
void ChooseConvertersOnce() {
    static std::once_flag chosen;
    std::call_once(chosen, [] {
        SDL_AudioCVT conversion;
        // Rate and channel count both differ, so converters are really needed here. The result
        // itself is thrown away.
        SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, deviceRate / 2, AUDIO_S16SYS, deviceChannels,
                          deviceRate);
    });
}

}  // namespace

// Returns whether this call did the decoding. False means that another thread has begun or
// finished it, not that it failed.
bool SoundDecoder::Job::DecodeIfWaiting() {
    {
        std::lock_guard lock(mutex);
        if (state != State::Waiting) {
            return false;
        }
        // Claims the job under the lock; the long decoding then runs unlocked, and a second caller
        // turns back at the check above.
        state = State::Decoding;
    }
    std::string decodeError;
    // Stays 0 when decoding fails; SoundClip reads the count only when there are samples.
    int decodedChannels = 0;
    std::vector<std::int16_t> decoded = DecodeNow(file, decodeError, keepMono, &decodedChannels);
    {
        std::lock_guard lock(mutex);
        samples = std::move(decoded);
        channels = decodedChannels;
        error = std::move(decodeError);
        state = State::Done;
    }
    done.notify_all();
    return true;
}

std::vector<std::int16_t> SoundDecoder::Job::Take(std::string& errorOut, int& channelsOut) {
    // Decodes on the calling thread when the job is still waiting, even if the workers are held or
    // stopped. Otherwise the wait below lasts until the other thread is done.
    DecodeIfWaiting();
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return state == State::Done; });
    errorOut = error;
    channelsOut = channels;
    // Moves the samples out, so a job can be taken usefully once.
    return std::move(samples);
}

std::shared_ptr<SoundDecoder::Job> SoundDecoder::Start(std::filesystem::path file, bool keepMono) {
    auto job = std::make_shared<Job>(std::move(file), keepMono);
    Workers& workers = TheWorkers();
    {
        std::lock_guard lock(workers.mutex);
        // The queue keeps only a weak reference; the returned pointer is what keeps the job alive.
        workers.queue.push_back(job);
        // Threads are started with the first job, and again with the first one after Stop.
        while (workers.threads.size() < workerCount) {
            workers.threads.emplace_back([&workers] {
                for (;;) {
                    std::unique_lock lock(workers.mutex);
                    // Stopping is tested first, so held workers can also be joined.
                    workers.wake.wait(
                        lock, [&] { return workers.stopping || (!workers.held && !workers.queue.empty()); });
                    if (workers.stopping) {
                        return;
                    }
                    std::weak_ptr<Job> next = workers.queue.front();
                    workers.queue.pop_front();
                    // Released before decoding, so that the other worker and Start can use the
                    // queue meanwhile.
                    lock.unlock();
                    // The strong reference keeps the job alive until its decoding ends, even if
                    // the clip is dropped meanwhile.
                    if (std::shared_ptr<Job> wanted = next.lock()) {
                        wanted->DecodeIfWaiting();
                    }
                }
            });
        }
    }
    workers.wake.notify_one();
    return job;
}

// Keeps the workers from taking further jobs; a file already being decoded is finished. Start
// still queues while held.
void SoundDecoder::Hold(bool hold) {
    Workers& workers = TheWorkers();
    {
        std::lock_guard lock(workers.mutex);
        workers.held = hold;
    }
    workers.wake.notify_all();
}

void SoundDecoder::Stop() {
    TheWorkers().Join();
}

std::vector<std::int16_t> SoundDecoder::DecodeNow(const std::filesystem::path& file, std::string& error,
                                                  bool keepMono, int* channelsOut) {
    // Ogg Vorbis is decoded here rather than by the mixer, which holds the device while it decodes, so
    // that neither the game nor the voices already playing wait for a decoding in the background.
    OggVorbis_File vorbis;
    if (ov_fopen(file.string().c_str(), &vorbis) == 0) {
        const vorbis_info* info = ov_info(&vorbis, -1);
        const int rate = info ? static_cast<int>(info->rate) : 0;
        const int channels = info ? info->channels : 0;
        std::vector<std::int16_t> pcm;
        // The total only sizes the buffer in advance. It is negative when the length cannot be
        // told, and decoding goes on without it.
        if (ogg_int64_t frames = ov_pcm_total(&vorbis, -1); frames > 0 && channels > 0) {
            pcm.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
        }
        constexpr int chunkBytes = 16384;
        std::vector<char> chunk(chunkBytes);
        constexpr int littleEndian = 0;
        constexpr int sixteenBits = 2;
        constexpr int isSigned = 1;
        int section = 0;
        long read = 0;
        while ((read = ov_read(&vorbis, chunk.data(), chunkBytes, littleEndian, sixteenBits, isSigned,
                               &section)) > 0) {
            const auto* samples = reinterpret_cast<const std::int16_t*>(chunk.data());
            // ov_read returns bytes: 4096 of them are 2048 samples.
            pcm.insert(pcm.end(), samples, samples + read / static_cast<long>(sizeof(std::int16_t)));
        }
        // Closes the file on both outcomes. The rate and channel count were copied earlier because
        // info belongs to the stream.
        ov_clear(&vorbis);
        // One bad read discards everything decoded so far, rather than giving a sound with a gap.
        if (read < 0) {
            error = "its Vorbis stream is damaged";
            return {};
        }
        if (channelsOut) {
            *channelsOut = keepMono && channels == 1 ? 1 : deviceChannels;
        }
        return ToDeviceFormat(pcm, rate, channels, error, keepMono);
    }
    // Files that Vorbis cannot open go to the mixer, which converts them to the open device's
    // format. This route ignores keepMono and reports two channels.
    Mix_Chunk* decoded = Mix_LoadWAV(file.string().c_str());
    if (decoded == nullptr) {
        error = Mix_GetError();
        return {};
    }
    const auto* begin = reinterpret_cast<const std::int16_t*>(decoded->abuf);
    // Copied before the chunk is freed, as the mixer owns the buffer; alen is in bytes.
    std::vector<std::int16_t> pcm(begin, begin + decoded->alen / sizeof(std::int16_t));
    Mix_FreeChunk(decoded);
    if (pcm.empty()) {
        error = "it holds no sound";
    }
    if (channelsOut) {
        *channelsOut = deviceChannels;
    }
    return pcm;
}

std::vector<std::int16_t> SoundDecoder::ToDeviceFormat(std::span<const std::int16_t> source, int rate,
                                                       int channels, std::string& error, bool keepMono) {
    constexpr auto maxBytes = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // An empty decoding and the zero rate used for missing stream information are both turned away
    // here. The byte limit exists because SDL holds the length in an int.
    if (channels < 1 || channels > maxSourceChannels || rate <= 0 || source.empty() ||
        source.size() % static_cast<std::size_t>(channels) != 0 ||
        source.size() * sizeof(std::int16_t) > maxBytes) {
        error = "the samples, rate or channel count make no sound";
        return {};
    }
    // SDL_AudioCVT rather than SDL_AudioStream, whose resampler drops the
    // last thousand or so frames of a sound.
    const int outChannels = keepMono && channels == 1 ? 1 : deviceChannels;
    ChooseConvertersOnce();
    SDL_AudioCVT conversion;
    // Only a negative result is a failure; 0 means that the formats already match, and
    // SDL_ConvertAudio then leaves the samples as they are.
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                          static_cast<Uint8>(outChannels), deviceRate) < 0) {
        error = SDL_GetError();
        return {};
    }
    auto bytes = static_cast<int>(source.size_bytes());
    // Multiplied as size_t, so that the product is compared before it could overflow an int.
    if (static_cast<std::size_t>(bytes) * conversion.len_mult > maxBytes) {
        error = "the sound is too long";
        return {};
    }
    // SDL converts in place and may need len_mult times the source's size on the way, so the
    // source is copied to the front of a larger buffer.
    std::vector<std::int16_t> pcm((static_cast<std::size_t>(bytes) * conversion.len_mult + 1) /
                                  sizeof(std::int16_t));
    std::copy(source.begin(), source.end(), pcm.begin());
    conversion.buf = reinterpret_cast<Uint8*>(pcm.data());
    conversion.len = bytes;
    if (SDL_ConvertAudio(&conversion) != 0) {
        error = SDL_GetError();
        return {};
    }
    // len_cvt is the converted length in bytes; the rest of the work buffer is cut off, then any
    // incomplete frame.
    pcm.resize(static_cast<std::size_t>(conversion.len_cvt) / sizeof(std::int16_t));
    pcm.resize(pcm.size() - pcm.size() % static_cast<std::size_t>(outChannels));
    if (pcm.empty()) {
        error = "the samples make no sound";
    }
    return pcm;
}

std::optional<std::size_t> SoundDecoder::OggVorbisFrames(const std::filesystem::path& file, int rate) {
    // The first page holds the identification header with the sample rate; the last page that ends a
    // packet gives, as its granule position, the number of sample frames in the stream.
    // Byte offsets in an Ogg page's header and in Vorbis's identification packet.
    constexpr std::size_t pageHeaderBytes = 27;
    constexpr std::size_t versionAt = 4;
    constexpr std::size_t granuleAt = 6;
    constexpr std::size_t segmentCountAt = 26;
    constexpr std::size_t mostSegments = 255;
    constexpr std::size_t identificationBytes = 16;
    constexpr std::size_t rateAt = 12;
    constexpr std::size_t largestPage = 65307;
    constexpr std::string_view capture = "OggS";
    constexpr std::string_view codec = "\x01vorbis";
    std::ifstream in(file, std::ios::binary);
    // Large enough for the longest segment table, so the packet fields read below lie inside it. A
    // file shorter than these 298 bytes gives no length.
    std::vector<unsigned char> head(pageHeaderBytes + mostSegments + identificationBytes);
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())) ||
        std::memcmp(head.data(), capture.data(), capture.size()) != 0) {
        return std::nullopt;
    }
    // The segment table has one byte per segment and sits between the fixed header and the packet:
    // with one segment the packet starts at byte 28.
    const std::size_t packet = pageHeaderBytes + head[segmentCountAt];
    if (std::memcmp(&head[packet], codec.data(), codec.size()) != 0) {
        return std::nullopt;
    }
    const std::uint32_t fileRate = LittleEndian32(&head[packet + rateAt]);
    if (fileRate == 0 || rate <= 0) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(in.tellg());
    // The last page is mostly short: a small window at the end is read first, the largest page's
    // only when that holds no page start.
    constexpr std::size_t firstWindow = 8192;
    for (std::size_t window : {firstWindow, largestPage + pageHeaderBytes}) {
        const std::size_t tailBytes = std::min(size, window);
        std::vector<unsigned char> tail(tailBytes);
        in.clear();
        in.seekg(static_cast<std::streamoff>(size - tailBytes));
        if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) {
            return std::nullopt;
        }
        // Counts the places where a whole page header still fits: 8166 in a window of 8192 bytes.
        // The search runs backwards from the last of them.
        const std::size_t lastStart = tail.size() >= pageHeaderBytes ? tail.size() - pageHeaderBytes + 1 : 0;
        for (std::size_t at = lastStart; at-- > 0;) {
            // The version byte must be 0 too, which rules out some chance matches inside the sound
            // data.
            if (std::memcmp(&tail[at], capture.data(), capture.size()) != 0 || tail[at + versionAt] != 0) {
                continue;
            }
            const std::int64_t granule = LittleEndian64(&tail[at + granuleAt]);
            if (granule >= 0) {
                // Scaled to the requested rate: granule 48000 in a 24000 Hz file gives 88200
                // frames at 44100.
                return static_cast<std::size_t>(
                    std::llround(static_cast<double>(granule) * rate / static_cast<double>(fileRate)));
            }
        }
        // The whole file has been searched, so a larger window would find nothing more.
        if (tailBytes == size) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace Tolvo::Engine
