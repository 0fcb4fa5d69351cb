#pragma once
// The game's one sound service.

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Listeners.h"
#include "engine/audio/PlaylistPlayer.h"
#include "engine/audio/Ramp.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Voice.h"
#include "engine/audio/VoiceTable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace Tolvo::Engine {

/// The sound service through which everything in the game is heard: named
/// sound groups with variations, buses, one playlist of music at a time, and
/// the sound tracks of videos. Everything it reports keeps the game's clock:
/// a voice plays from its start until its length has passed on `Clock`,
/// delays and fades run by `Clock`, and the device (real, or silent when there
/// is none) only follows, so that the game runs the same at any speed.
///
/// Its owner (one for the run) calls `Open()` at start-up and loads the
/// app's own bank, which stays for the whole run; the main loop calls
/// `Update()` once per frame, after `Clock::Advance`; a scene's bank is loaded
/// with `LoadBank` when the scene loads and unloaded with `UnloadBank` when it
/// goes; `Close()` (or the destructor) at the end. SDL_mixer is one mixer per
/// process, so only one sound system is open at a time. Call it from the main
/// thread only.
class SoundSystem {
public:
    /// Told the group and variation of each sound as it really starts.
    using StartListener = Listeners<std::string_view, std::string_view>::Listener;
    /// Told the name of each song of the playlist as it starts.
    using SongListener = PlaylistPlayer::SongListener;

    /// The group name that plays nothing and says nothing.
    static constexpr std::string_view nothing = "[None]";

    SoundSystem() = default;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    ~SoundSystem();

    /// The run's sound system. Before start-up makes one (in tests of code
    /// that only plays sounds) a closed one stands in, which plays nothing.
    static SoundSystem& Main();
    /// Makes this the run's sound system.
    void MakeMain();

    /// Opens the sound device, or plays silently when there is none (logged
    /// as information only). False only when not even silence can be had.
    bool Open();
    /// Stops everything, unloads every bank and closes the device.
    void Close();
    bool IsOpen() const { return device.IsOpen(); }
    bool IsSilent() const { return device.IsSilent(); }

    /// Loads the bank file `assetRoot / path` (see `SoundBank` for its form);
    /// `path` names it in errors and to `UnloadBank`. Errors are logged with
    /// file and line and the rest loads.
    void LoadBank(const std::filesystem::path& path, const std::filesystem::path& assetRoot = {});
    /// Stops the bank's sounds and forgets its groups, playlists and the
    /// buses that no other bank names.
    void UnloadBank(const std::filesystem::path& path);

    /// Once per frame: moves fades and playlists on, starts delayed voices
    /// whose time has come, ends voices whose length has passed.
    void Update();

    /// Plays a variation of a group, by name or (with none) drawn at random,
    /// never the same twice in a row; after `delaySeconds` of game time when
    /// given. The empty handle when nothing plays: for "" and "[None]"
    /// (silently), an unknown group or variation (a warning, once per name).
    Voice Play(std::string_view group, std::string_view variation = "", float delaySeconds = 0);
    /// Plays 16-bit interleaved samples (a video's sound track) on a bus.
    Voice PlayPcm(std::span<const std::int16_t> samples, int rate, int channels, std::string_view bus);

    /// Whether a loaded bank has a group of that name; asks without a warning
    /// (for the scene loader, which reports unknown names with their line).
    bool HasGroup(std::string_view group) const { return groups.contains(group); }
    bool HasPlaylist(std::string_view name) const { return playlists.contains(name); }
    /// Whether any voice of the group plays now (a delayed one only once it starts).
    bool IsPlaying(std::string_view group) const;
    /// Whether the voice plays now: from its start until its length has passed.
    bool IsPlaying(Voice voice) const;
    /// The volume (0..1) the voice is heard at now, after its group, fades
    /// and bus; 0 when it does not play.
    float VolumeOf(Voice voice) const;
    /// Stops every voice of the group, the delayed ones too.
    void Stop(std::string_view group);
    void Stop(Voice voice);
    /// Moves the group's volume (0..1, times its volume in the bank) over
    /// seconds; it holds for the group's later voices too. A group faded to 0
    /// goes on playing, unheard.
    void Fade(std::string_view group, float targetVolume, float seconds);
    /// Stops every voice and the playlist.
    void StopAll();

    void SetBusVolume(std::string_view bus, float volume);
    /// A muted bus's voices go on playing, unheard, and new ones start on it.
    void MuteBus(std::string_view bus);
    void UnmuteBus(std::string_view bus);
    /// Stops every voice on the bus, and the playlist when it plays there.
    void StopBus(std::string_view bus);

    /// Plays a playlist from its first song; nothing when it plays already.
    void StartPlaylist(std::string_view name);
    void StopPlaylist();
    /// Moves the playlist's volume (0..1) over seconds; it holds across songs
    /// until the next `StartPlaylist`.
    void FadePlaylist(float targetVolume, float seconds);
    void NextSong();
    /// The volume (0..1) the playlist's current song is heard at now, after
    /// crossfades, the playlist's fade and its bus; 0 when none plays.
    float MusicVolume() const { return VolumeOf(playlist.SongVoice()); }
    /// Moves the playlist last started to its song of that name.
    void PlaySong(std::string_view song);

    int AddStartListener(StartListener listener) { return startListeners.Add(std::move(listener)); }
    void RemoveStartListener(int handle) { startListeners.Remove(handle); }
    int AddSongListener(SongListener listener) { return playlist.AddListener(std::move(listener)); }
    void RemoveSongListener(int handle) { playlist.RemoveListener(handle); }

private:
    struct GroupState {
        const SoundBank::Group* group = nullptr;
        const SoundBank* bank = nullptr;
        Ramp level{1};
        int lastVariation = -1;  // none yet
    };
    struct PlaylistState {
        const SoundBank::Playlist* playlist = nullptr;
        const SoundBank* bank = nullptr;
    };
    struct BusState {
        float volume = 1;
        bool muted = false;
        int banks = 0;           // loaded banks that name it
        std::string declaredBy;  // the bank whose list gave its volume
        float declaredVolume = 1;
    };

    void Register(SoundBank& bank);
    /// The group of that name; none for "" and "[None]", and a warning once
    /// for a name that no loaded bank has.
    const GroupState* FindGroup(std::string_view name) const;
    GroupState* FindGroup(std::string_view name);
    const BusState* FindBus(std::string_view name) const;
    /// The bus of that name, or none with a warning once.
    BusState* KnownBus(std::string_view name);
    int DrawVariation(GroupState& state) const;
    void StartDueVoices();
    void KeepVoiceLimit(const SoundBank::Group& group, Voice starting);
    float Loudness(const VoiceTable::Record& record, double now) const;
    void WarnOnce(std::string_view kind, std::string_view name, std::string_view message) const;

    AudioDevice device;
    VoiceTable voices{device};
    PlaylistPlayer playlist{voices};
    std::map<std::string, std::unique_ptr<SoundBank>, std::less<>> banks;  // by path
    std::map<std::string, GroupState, std::less<>> groups;
    std::map<std::string, PlaylistState, std::less<>> playlists;
    std::map<std::string, BusState, std::less<>> buses;
    mutable std::set<std::string, std::less<>> warned;             // kind and name of each unknown name met
    Listeners<std::string_view, std::string_view> startListeners;  // told group and variation
};

}  // namespace Tolvo::Engine
