#include "engine/audio/AudioDevice.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace Tolvo::Engine {
namespace {

constexpr int bufferFrames = 1024;  // about 23 ms at 44.1 kHz
constexpr int loopForever = -1;
constexpr std::string_view silentDriver = "dummy";

// SDL_mixer is one mixer per process.
bool deviceInUse = false;

int MixerVolume(float volume) {
    if (!(volume > 0)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

using AlsaMessageHandler = void (*)(const char* file, int line, const char* function, int error,
                                    const char* format, ...);

void AlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                 const char* format, ...) {
    constexpr std::size_t longestMessage = 512;
    char text[longestMessage];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info("ALSA: {}", text);
}

/// ALSA prints its complaints straight to standard error when a machine has
/// no sound card; here they are information, since the game then plays
/// silently. SDL loads the same library later, so the handler holds for it.
void LogAlsaMessagesAsInformation() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // Never closed: SDL keeps using the library for the whole run.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    using SetHandler = int (*)(AlsaMessageHandler);
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&AlsaMessage);
    }
}

/// What a channel that plays a streamed song mixes: silence, which the song's effect overwrites with
/// the song's next samples, looped for as long as the voice plays.
Mix_Chunk* SilentChunk() {
    constexpr std::size_t frames = 4096;
    static std::vector<std::int16_t> silence(frames * SoundClip::channelCount, 0);
    static Mix_Chunk chunk{0, reinterpret_cast<Uint8*>(silence.data()),
                           static_cast<Uint32>(silence.size() * sizeof(std::int16_t)), MIX_MAX_VOLUME};
    return &chunk;
}

/// The effect on a channel that plays a streamed song, run on the device's thread.
void FillFromSong(int /*channel*/, void* stream, int bytes, void* song) {
    static_cast<SongStream*>(song)->Fill(
        static_cast<std::int16_t*>(stream),
        static_cast<std::size_t>(bytes) / (SoundClip::channelCount * sizeof(std::int16_t)));
}

/// Run when the channel stops (or the device closes): the song's decoder goes with it.
void EndSong(int /*channel*/, void* song) {
    std::unique_ptr<SongStream> ended(static_cast<SongStream*>(song));
}

}  // namespace

bool AudioDevice::Open() {
    if (isOpen) {
        return true;
    }
    if (deviceInUse) {
        Log::Error("The sound device is already open");
        return false;
    }
    LogAlsaMessagesAsInformation();
    std::string reason;
    if (!TryOpen(reason)) {
        Log::Info("No sound device ({}); sounds play silently", reason);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, silentDriver.data(), SDL_HINT_OVERRIDE);
        forcedSilentDriver = true;
        if (!TryOpen(reason)) {
            Log::Error("Cannot open even the silent sound driver: {}", reason);
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            forcedSilentDriver = false;
            return false;
        }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    isSilent = driver != nullptr && driver == silentDriver;
    isOpen = true;
    deviceInUse = true;
    Log::Info("Sound device open on the {} driver", driver != nullptr ? driver : "unknown");
    return true;
}

bool AudioDevice::TryOpen(std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    // No changes allowed: SDL converts for the hardware, so every clip is in
    // one known format whatever the device.
    if (Mix_OpenAudioDevice(SoundClip::sampleRate, AUDIO_S16SYS, SoundClip::channelCount, bufferFrames,
                            nullptr, 0) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(channelCount);
    return true;
}

void AudioDevice::Close() {
    if (!isOpen) {
        return;
    }
    SoundDecoder::Stop();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (forcedSilentDriver) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        forcedSilentDriver = false;
    }
    isOpen = false;
    isSilent = false;
    deviceInUse = false;
}

int AudioDevice::Start(const SoundClip& clip, float volume, bool loop) {
    if (isOpen && clip.IsStreamed()) {
        return StartSong(clip, volume, loop);
    }
    if (!isOpen || clip.Chunk() == nullptr) {
        return -1;
    }
    for (int channel = 0; channel < channelCount; ++channel) {
        if (Mix_Playing(channel) == 0) {
            // The volume first, so that no buffer is mixed at the last one.
            Mix_Volume(channel, MixerVolume(volume));
            return Mix_PlayChannel(channel, clip.Chunk(), loop ? loopForever : 0);
        }
    }
    return -1;
}

int AudioDevice::StartSong(const SoundClip& clip, float volume, bool loop) {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (Mix_Playing(channel) != 0) {
            continue;
        }
        std::unique_ptr<SongStream> song = clip.OpenStream(loop);
        if (!song) {
            return -1;
        }
        // The effect before the chunk, so that the first buffer mixed is the song's; from here on the
        // device's thread owns the decoder, and EndSong frees it.
        SongStream* owned = song.release();
        if (Mix_RegisterEffect(channel, &FillFromSong, &EndSong, owned) == 0) {
            song.reset(owned);
            Log::Error("cannot play a song: {}", Mix_GetError());
            return -1;
        }
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, SilentChunk(), loopForever) < 0) {
            Log::Error("cannot play a song: {}", Mix_GetError());
            Mix_UnregisterAllEffects(channel);
            return -1;
        }
        return channel;
    }
    return -1;
}

void AudioDevice::Halt(int channel) {
    if (isOpen && channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void AudioDevice::SetVolume(int channel, float volume) {
    if (isOpen && channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

}  // namespace Tolvo::Engine
