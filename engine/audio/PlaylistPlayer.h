#pragma once
// The one playlist that plays, song after song, by the game's clock.

#include "engine/audio/Listeners.h"
#include "engine/audio/Ramp.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Voice.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace Tolvo::Engine {

class VoiceTable;

/// The playlist controller: plays one playlist at a time, each song after the
/// last, from the start again when the list loops, with an optional crossfade
/// between songs; tells its listeners the name of each song as it starts. A
/// looping list of one song repeats it end to start without a crossfade, so a
/// tune made to loop joins without a gap. It adds song voices to the voice
/// table; the sound system starts them and sets their volume.
class PlaylistPlayer {
public:
    using SongListener = Listeners<std::string_view>::Listener;

    explicit PlaylistPlayer(VoiceTable& voices) : voices(voices) {}

    /// Plays the list from its first song at full volume, crossfading from
    /// the song that plays now; nothing when this list plays already.
    void Start(const SoundBank::Playlist& list, double now);
    /// Silences the list at once.
    void Stop();
    /// Moves the whole list's volume (0..1) over seconds; it holds across songs.
    void Fade(float targetVolume, float seconds, double now);
    /// Moves to the next song (or ends a list that does not loop after its
    /// last). False when no list was ever started.
    bool Next(double now);
    /// Moves to the named song of the current list; false when it has none.
    bool PlaySong(std::string_view name, double now);
    /// Moves on to the songs whose time has come.
    void Update(double now);
    /// Stops and forgets the list when it is `list` (its bank goes).
    void Forget(const SoundBank::Playlist& list);

    const SoundBank::Playlist* Current() const { return list; }
    /// The voice of the song that plays now (or played last).
    Voice SongVoice() const { return song; }
    bool IsPlaying() const { return isPlaying; }
    float Level(double now) const { return level.At(now); }

    int AddListener(SongListener listener) { return listeners.Add(std::move(listener)); }
    void RemoveListener(int handle) { listeners.Remove(handle); }

private:
    std::optional<std::size_t> After(std::size_t index) const;
    /// The song that follows when this one ends by itself.
    std::optional<std::size_t> Following(std::size_t index) const;
    float Crossfade(std::size_t from, std::size_t to) const;
    void SwitchTo(std::size_t index, double now);
    /// Fades the current song out over `seconds` from `now` and ends it then.
    void FadeOutSong(float seconds, double now);
    void BeginSong(std::size_t index, double at, float fadeIn);

    VoiceTable& voices;
    const SoundBank::Playlist* list = nullptr;
    std::size_t songIndex = 0;
    Voice song;
    double songStart = 0;  // seconds of game time at which this round of the song began
    bool isPlaying = false;
    Ramp level{1};
    Listeners<std::string_view> listeners;  // told each song's name
};

}  // namespace Tolvo::Engine
