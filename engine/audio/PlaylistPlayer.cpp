/*
 * Turns a playlist into a chain of voices in the voice table, timed by the `now` that callers
 * pass. BeginSong adds a song's voice and notes its start, from which Update works out when the
 * following song is due. Start, Next and PlaySong cut in earlier, fading out the voice that plays
 * under the new one. Stop keeps the list and the song index, so Next and PlaySong can take up
 * again after it.
 */
#include "engine/audio/PlaylistPlayer.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/VoiceTable.h"

#include <algorithm>

namespace Tolvo::Engine {

void PlaylistPlayer::Start(const SoundBank::Playlist& next, double now) {
    if (list == &next && isPlaying) {
        return;
    }
    bool wasPlaying = isPlaying;
    float crossfade = 0;
    if (wasPlaying && !next.songs.empty()) {
        // Measured before `list` changes, because songIndex still counts in the old list. With
        // songs of 6 s and 10 s and a crossfade of 5 s, the fade is min(5, 3) = 3 s.
        double shorter = std::min(list->songs[songIndex].clip->Seconds(), next.songs.front().clip->Seconds());
        crossfade = std::min(next.crossfade, static_cast<float>(shorter / 2));
        FadeOutSong(crossfade, now);
    }
    list = &next;
    level = Ramp(1);
    isPlaying = false;
    song = {};
    if (!next.songs.empty()) {
        BeginSong(0, now, crossfade);
    }
}

void PlaylistPlayer::Stop() {
    // Takes every song voice, so one still fading out from a crossfade goes as well as `song`.
    voices.StopIf([](const VoiceTable::Record& record) { return record.kind == VoiceTable::Kind::Song; });
    isPlaying = false;
    song = {};
}

void PlaylistPlayer::Fade(float targetVolume, float seconds, double now) {
    level.MoveTo(std::clamp(targetVolume, 0.0f, 1.0f), seconds, now);
}

bool PlaylistPlayer::Next(double now) {
    if (list == nullptr) {
        return false;
    }
    if (list->songs.empty()) {
        return true;
    }
    if (!isPlaying) {
        // When a list that does not loop has run out, nothing follows its last song, so it begins
        // again at the first.
        BeginSong(After(songIndex).value_or(0), now, 0);
        return true;
    }
    if (std::optional<std::size_t> next = After(songIndex)) {
        SwitchTo(*next, now);
    } else {
        Stop();
    }
    return true;
}

bool PlaylistPlayer::PlaySong(std::string_view name, double now) {
    if (list == nullptr) {
        return false;
    }
    auto found = std::find_if(list->songs.begin(), list->songs.end(),
                              [name](const SoundBank::Song& song) { return song.name == name; });
    if (found == list->songs.end()) {
        return false;
    }
    auto index = static_cast<std::size_t>(found - list->songs.begin());
    if (isPlaying) {
        SwitchTo(index, now);
    } else {
        BeginSong(index, now, 0);
    }
    return true;
}

void PlaylistPlayer::Update(double now) {
    // Loops to catch up when one call spans several songs, and times each by when it was due, not
    // by `now`: a 10 s song begun at 0 with a 2 s crossfade hands over at 8, even if this runs at
    // 8.5.
    while (isPlaying) {
        const SoundBank::Song& current = list->songs[songIndex];
        double end = songStart + current.clip->Seconds();
        std::optional<std::size_t> next = Following(songIndex);
        if (next == songIndex) {
            // One song that loops: the device repeats it; each round is a new song.
            if (now < end) {
                return;
            }
            // The start moves on before the listeners are told, and the loop then tests isPlaying
            // again, so a listener may stop the list.
            songStart = end;
            listeners.Notify(current.name);
            continue;
        }
        if (!next) {
            if (now >= end) {
                isPlaying = false;  // the last voice ends by itself
            }
            return;
        }
        float crossfade = Crossfade(songIndex, *next);
        double at = end - crossfade;
        if (now < at) {
            return;
        }
        if (VoiceTable::Record* old = voices.Find(song)) {
            old->envelope.MoveTo(0, crossfade, at);
        }
        BeginSong(*next, at, crossfade);
    }
}

void PlaylistPlayer::Forget(const SoundBank::Playlist& gone) {
    if (list == &gone) {
        Stop();
        list = nullptr;
    }
}

std::optional<std::size_t> PlaylistPlayer::Following(std::size_t index) const {
    if (list->repeatSong) {
        return index;
    }
    return After(index);
}

// Ignores repeatSong, so Next leaves a repeated song while Update stays on it.
std::optional<std::size_t> PlaylistPlayer::After(std::size_t index) const {
    if (index + 1 < list->songs.size()) {
        return index + 1;
    }
    if (list->loop) {
        return 0;
    }
    return std::nullopt;
}

float PlaylistPlayer::Crossfade(std::size_t from, std::size_t to) const {
    // At most half of either song, so that every song is heard alone a while.
    double shorter = std::min(list->songs[from].clip->Seconds(), list->songs[to].clip->Seconds());
    return std::min(list->crossfade, static_cast<float>(shorter / 2));
}

void PlaylistPlayer::SwitchTo(std::size_t index, double now) {
    float crossfade = Crossfade(songIndex, index);
    FadeOutSong(crossfade, now);
    BeginSong(index, now, crossfade);
}

void PlaylistPlayer::FadeOutSong(float seconds, double now) {
    if (VoiceTable::Record* old = voices.Find(song)) {
        old->envelope.MoveTo(0, seconds, now);
        // Only brings the end forward: a looping voice now gets one, while a song due to end at 20
        // and faded for 3 s from 19 still ends at 20.
        old->endAt = std::min(old->endAt, now + seconds);
    }
}

void PlaylistPlayer::BeginSong(std::size_t index, double at, float fadeIn) {
    const SoundBank::Song& next = list->songs[index];
    VoiceTable::Record record;
    record.kind = VoiceTable::Kind::Song;
    record.clip = next.clip;
    record.bus = list->bus;
    record.startAt = at;
    record.loop = (list->loop && list->songs.size() == 1) || list->repeatSong;
    record.endAt = record.loop ? VoiceTable::never : at + next.clip->Seconds();
    if (fadeIn > 0) {
        record.envelope = Ramp(0);
        record.envelope.MoveTo(1, fadeIn, at);
    }
    song = voices.Add(std::move(record));
    songIndex = index;
    songStart = at;
    isPlaying = true;
    // Told last, when the voice, index and start are in place, so a listener that calls back finds
    // the new song.
    listeners.Notify(next.name);
}

}  // namespace Tolvo::Engine
