#pragma once
// The sound device, real or silent, and its channels.

#include <string>

namespace Tolvo::Engine {

class SoundClip;

/// The sound device as the sound system drives it: opened on the real device
/// when there is one, else on SDL's silent "dummy" driver, which plays nothing
/// but takes the same calls; a fixed set of mixing channels that each play one
/// clip at a volume. Nothing here waits for the device, and nothing that the
/// game sees depends on it.
class AudioDevice {
public:
    static constexpr int channelCount = 32;  // sounds heard at once

    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice() { Close(); }

    /// Opens the real device, or the silent driver when that fails (logged as
    /// information only). False, with an error logged, only when neither opens
    /// or another device is already open in this process.
    bool Open();
    void Close();
    bool IsOpen() const { return isOpen; }
    /// True when nothing can be heard: the silent driver plays.
    bool IsSilent() const { return isSilent; }

    /// Starts a clip on a free channel at a volume (0..1), once or looping
    /// without end (a streamed song, too); -1 when no channel is free or nothing can play.
    int Start(const SoundClip& clip, float volume, bool loop);
    void Halt(int channel);
    void SetVolume(int channel, float volume);

private:
    bool TryOpen(std::string& reason);
    /// Starts a song decoded while it plays: its channel mixes silence, which an effect of the
    /// channel fills with the song, from its start again when it loops.
    int StartSong(const SoundClip& clip, float volume, bool loop);

    bool isOpen = false;
    bool isSilent = false;
    bool forcedSilentDriver = false;
};

}  // namespace Tolvo::Engine
