#include "engine/audio/SoundClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <limits>

namespace Tolvo::Engine {
namespace {

constexpr float unchangedPitch = 1e-4f;  // closer to 1 than this plays the clip itself
constexpr int maxSourceChannels = 8;

}  // namespace

void SoundClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SoundClip::SoundClip(std::vector<std::int16_t> pcm) : samples(std::move(pcm)) {
    auto* bytes = reinterpret_cast<Uint8*>(samples.data());
    auto length = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    // Refuses (and leaves the clip silent) when no device is open.
    chunk.reset(Mix_QuickLoad_RAW(bytes, length));
}

SoundClip::~SoundClip() = default;

std::shared_ptr<SoundClip> SoundClip::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        error = "no such file";
        return nullptr;
    }
    Mix_Chunk* decoded = Mix_LoadWAV(file.string().c_str());
    if (decoded == nullptr) {
        error = Mix_GetError();
        return nullptr;
    }
    const auto* begin = reinterpret_cast<const std::int16_t*>(decoded->abuf);
    std::vector<std::int16_t> pcm(begin, begin + decoded->alen / sizeof(std::int16_t));
    Mix_FreeChunk(decoded);
    pcm.resize(pcm.size() - pcm.size() % channelCount);
    if (pcm.empty()) {
        error = "it holds no sound";
        return nullptr;
    }
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(pcm)));
}

std::shared_ptr<SoundClip> SoundClip::FromPcm(std::span<const std::int16_t> source, int rate, int channels,
                                              std::string& error) {
    constexpr auto maxBytes = static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (channels < 1 || channels > maxSourceChannels || rate <= 0 || source.empty() ||
        source.size() % channels != 0 || source.size() * sizeof(std::int16_t) > maxBytes) {
        error = "the samples, rate or channel count make no sound";
        return nullptr;
    }
    // SDL_AudioCVT rather than SDL_AudioStream, whose resampler drops the
    // last thousand or so frames of a sound.
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                          channelCount, sampleRate) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto bytes = static_cast<int>(source.size_bytes());
    if (static_cast<std::size_t>(bytes) * conversion.len_mult > maxBytes) {
        error = "the sound is too long";
        return nullptr;
    }
    std::vector<std::int16_t> pcm((static_cast<std::size_t>(bytes) * conversion.len_mult + 1) /
                                  sizeof(std::int16_t));
    std::copy(source.begin(), source.end(), pcm.begin());
    conversion.buf = reinterpret_cast<Uint8*>(pcm.data());
    conversion.len = bytes;
    if (SDL_ConvertAudio(&conversion) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    pcm.resize(static_cast<std::size_t>(conversion.len_cvt) / sizeof(std::int16_t));
    pcm.resize(pcm.size() - pcm.size() % channelCount);
    if (pcm.empty()) {
        error = "the samples make no sound";
        return nullptr;
    }
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(pcm)));
}

double SoundClip::Seconds() const {
    std::size_t frames = samples.size() / channelCount;
    return static_cast<double>(frames) / sampleRate;
}

std::shared_ptr<const SoundClip> SoundClip::AtPitch(float pitch) const {
    if (!(pitch > 0) || std::abs(pitch - 1) < unchangedPitch) {
        return shared_from_this();
    }
    double speed = pitch;
    std::size_t frames = samples.size() / channelCount;
    auto outFrames = static_cast<std::size_t>(std::max(1.0, std::round(static_cast<double>(frames) / speed)));
    std::vector<std::int16_t> pcm(outFrames * channelCount);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        double at = static_cast<double>(frame) * speed;
        auto first = std::min(static_cast<std::size_t>(at), frames - 1);
        std::size_t second = std::min(first + 1, frames - 1);
        double weight = at - static_cast<double>(first);
        for (int channel = 0; channel < channelCount; ++channel) {
            double a = samples[first * channelCount + channel];
            double b = samples[second * channelCount + channel];
            pcm[frame * channelCount + channel] =
                static_cast<std::int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(pcm)));
}

}  // namespace Tolvo::Engine
