#pragma once
// The sounds of one scene, or of the whole app, as read from its bank file.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo::Engine {

class SoundClip;

/// One bank file read and decoded: its buses with their first volumes, its
/// named sound groups with their variations, and its playlists of songs.
/// Every fault in the file is logged as an error with the file and line, and
/// the faulty entry (or only its faulty setting) is left out; the rest loads.
///
/// ```yaml
/// buses:
///   - {name: Music, volume: 0.8}
/// groups:
///   - name: TolvoChirp
///     bus: Voices
///     volume: 0.9            # 0..1, default 1
///     pitch: [0.95, 1.05]    # optional random pitch range
///     voices: 2              # optional voice limit, default 4
///     variations:
///       - {name: "0", file: sounds/tolvo-chirp-1.ogg, volume: 0.8}
/// playlists:
///   - name: MenuMusic
///     bus: Music
///     crossfade: 1.0         # seconds, default 0
///     loop: true             # default true
///     songs:
///       - {name: Menu, file: music/menu.ogg}
/// ```
/// File paths are relative to the bank's folder.
struct SoundBank {
    static constexpr int defaultVoiceLimit = 4;

    struct Bus {
        std::string name;
        float volume = 1;  // 0..1
        int line = 0;
    };
    struct Variation {
        std::string name;
        std::shared_ptr<const SoundClip> clip;
        float volume = 1;  // 0..1, times the group's
    };
    struct Group {
        std::string name;
        std::string bus;  // empty when the file names none
        float volume = 1;
        float lowestPitch = 1;  // a play draws its pitch from this range
        float highestPitch = 1;
        int voiceLimit = defaultVoiceLimit;
        std::vector<Variation> variations;
        int line = 0;
    };
    struct Song {
        std::string name;
        std::shared_ptr<const SoundClip> clip;
    };
    struct Playlist {
        std::string name;
        std::string bus;
        float crossfade = 0;  // seconds
        bool loop = true;
        /// Each song repeats until another is chosen by name: a radio's list.
        bool repeatSong = false;
        std::vector<Song> songs;
        int line = 0;
    };

    /// Reads `file` and decodes its sounds; `shownName` names it in errors.
    static std::unique_ptr<SoundBank> Load(const std::filesystem::path& file, std::string_view shownName);

    /// Every bus that the bank declares or that one of its groups or
    /// playlists plays on.
    std::set<std::string, std::less<>> BusNames() const;

    std::string shownName;
    std::vector<Bus> buses;
    std::vector<Group> groups;
    std::vector<Playlist> playlists;
};

}  // namespace Tolvo::Engine
