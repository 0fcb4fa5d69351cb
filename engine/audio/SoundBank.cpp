/*
 * Reads a YAML sound bank into buses, groups of effect variations and playlists of songs, loading
 * the sound files as it goes. Load parses the file and hands the tree to a BankReader, which fills
 * the bank section by section. A fault inside an entry is logged with a line and costs that
 * setting or entry, while the rest still loads. Names of new entries pass through NewName and
 * sound files through Clip, so the rules on names and the sharing of clips are each kept in one
 * place. BusNames gathers bus names from all three sections.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Log.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>

namespace Tolvo::Engine {
namespace {

constexpr float lowestAllowedPitch = 0.25f;  // two octaves down
constexpr float highestAllowedPitch = 4.0f;  // two octaves up
// Reserved through NewName for every kind of entry: buses, groups, variations, playlists and
// songs.
constexpr std::string_view nothingName = "[None]";

/// Reads one bank file into a bank, logging each fault with its line.
class BankReader {
public:
    // The bank is held by reference and must outlive the reader; sound files are looked up from
    // `folder`.
    BankReader(SoundBank& bank, std::filesystem::path folder) : bank(bank), folder(std::move(folder)) {}

    // An empty file has a null root and gives an empty bank without an error. The three sections
    // do not depend on each other's order, since bus names are not looked up here.
    void Read(const YAML::Node& root) {
        if (root.IsNull()) {
            return;
        }
        if (!CheckKeys(root, {"buses", "groups", "playlists"}, 1)) {
            return;
        }
        for (const YAML::Node& node : Sequence(root["buses"], "buses")) {
            ReadBus(node);
        }
        for (const YAML::Node& node : Sequence(root["groups"], "groups")) {
            ReadGroup(node);
        }
        for (const YAML::Node& node : Sequence(root["playlists"], "playlists")) {
            ReadPlaylist(node);
        }
    }

private:
    template <class... Args>
    void Error(int line, fmt::format_string<Args...> format, Args&&... args) {
        // The message is formatted first and then passed as an argument, so braces in a name from
        // the file are not taken for a format.
        Log::Error("{}:{}: {}", bank.shownName, line, fmt::format(format, std::forward<Args>(args)...));
    }

    // yaml-cpp counts lines from 0, so a mark at 4 is shown as 5; a node without a mark has a
    // negative line and takes the fallback.
    static int LineOf(const YAML::Node& node, int fallback) {
        int line = node.Mark().line;
        return line >= 0 ? line + 1 : fallback;
    }

    /// True when `node` is a map; logs its unknown and repeated keys.
    bool CheckKeys(const YAML::Node& node, std::initializer_list<std::string_view> known, int line) {
        if (!node.IsMap()) {
            Error(LineOf(node, line), "expected a map of settings");
            return false;
        }
        std::set<std::string, std::less<>> seen;
        for (const auto& pair : node) {
            std::string key = pair.first.Scalar();
            int keyLine = LineOf(pair.first, line);
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                Error(keyLine, "unknown key '{}'", key);
            } else if (!seen.insert(key).second) {
                Error(keyLine, "key '{}' is given twice", key);
            }
        }
        // Bad keys are logged but do not spoil the entry: only a node that is no map gives false.
        return true;
    }

    // A missing or blank key is an empty list without a message; ReadEach adds the error where
    // items are required.
    std::vector<YAML::Node> Sequence(const YAML::Node& node, std::string_view key) {
        std::vector<YAML::Node> items;
        if (!node.IsDefined() || node.IsNull()) {
            return items;
        }
        if (!node.IsSequence()) {
            Error(LineOf(node, 1), "'{}' must be a list", key);
            return items;
        }
        for (const YAML::Node& item : node) {
            items.push_back(item);
        }
        return items;
    }

    /// Reads each item of the list under `key`, which must hold one at least.
    template <class Read>
    void ReadEach(const YAML::Node& entry, std::string_view key, std::string_view owner, int line,
                  Read read) {
        std::vector<YAML::Node> items = Sequence(entry[std::string(key)], key);
        if (items.empty()) {
            Error(line, "{} has no {}", owner, key);
        }
        for (const YAML::Node& item : items) {
            read(item);
        }
    }

    // A scalar's text is taken as it stands, so a name written as 12 is the string "12".
    std::optional<std::string> Name(const YAML::Node& entry, std::string_view key, std::string_view what,
                                    int line) {
        const YAML::Node node = entry[std::string(key)];
        if (!node.IsDefined() || node.IsNull()) {
            Error(line, "{} has no '{}'", what, key);
            return std::nullopt;
        }
        if (!node.IsScalar() || node.Scalar().empty()) {
            Error(LineOf(node, line), "'{}' of {} must be a name", key, what);
            return std::nullopt;
        }
        return node.Scalar();
    }

    // Gives nothing for a missing key, silently, and for a value of the wrong kind, with an error,
    // so callers fall back on a default in both cases. A key left blank counts as the wrong kind.
    template <class T>
    std::optional<T> Value(const YAML::Node& entry, std::string_view key, std::string_view kind, int line) {
        const YAML::Node node = entry[std::string(key)];
        if (!node.IsDefined()) {
            return std::nullopt;
        }
        try {
            return node.as<T>();
        } catch (const YAML::Exception&) {
            Error(LineOf(node, line), "'{}' must be {}", key, kind);
            return std::nullopt;
        }
    }

    float Volume(const YAML::Node& entry, int line) {
        float volume = Value<float>(entry, "volume", "a number from 0 to 1", line).value_or(1.0f);
        // Written as a negated test so that NaN is caught too: 1.5 becomes 1, -0.2 becomes 0 and
        // NaN becomes 1. A missing volume is already 1 and passes, so the key exists whenever its
        // line is asked for.
        if (!(volume >= 0 && volume <= 1)) {
            Error(LineOf(entry["volume"], line), "volume {} is not between 0 and 1", volume);
            volume = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
        }
        return volume;
    }

    /// The clip of an entry's file: a song as `SoundClip::LoadSong` says, an effect as `LoadEffect`.
    std::shared_ptr<const SoundClip> Clip(const YAML::Node& entry, std::string_view what, int line,
                                          bool isSong) {
        std::optional<std::string> file = Name(entry, "file", what, line);
        if (!file) {
            return nullptr;
        }
        // A file that is both a song and an effect is read once as each: a song is held in stereo.
        auto& clip = clips[{*file, isSong}];
        // `clip` refers to the map's own slot, so a load fills it for later entries. A failed load
        // leaves it null, so the next entry naming that file tries again and logs its own line.
        if (!clip) {
            std::string error;
            clip = isSong ? SoundClip::LoadSong(folder / *file, error)
                          : SoundClip::LoadEffect(folder / *file, error);
            if (!clip) {
                Error(LineOf(entry["file"], line), "cannot read sound '{}': {}", *file, error);
            }
        }
        return clip;
    }

    /// The name of a new entry among `entries`, once its keys are checked;
    /// none (logged) when it is no map, has no name, or repeats one.
    template <class Entry>
    std::optional<std::string> NewName(const YAML::Node& node, std::initializer_list<std::string_view> keys,
                                       const std::vector<Entry>& entries, std::string_view among, int line) {
        if (!CheckKeys(node, keys, line)) {
            return std::nullopt;
        }
        std::optional<std::string> name = Name(node, "name", fmt::format("an entry of the {}", among), line);
        if (!name) {
            return std::nullopt;
        }
        if (*name == nothingName) {
            Error(line, "the name {} means no sound and cannot be given to one", nothingName);
            return std::nullopt;
        }
        // `entries` holds only those accepted so far: the first of two equal names wins, and a
        // variation dropped for its file leaves its name free for a later one.
        for (const Entry& entry : entries) {
            if (entry.name == *name) {
                Error(line, "'{}' is given twice among the {}", *name, among);
                return std::nullopt;
            }
        }
        return name;
    }

    void ReadBus(const YAML::Node& node) {
        int line = LineOf(node, 1);
        std::optional<std::string> name = NewName(node, {"name", "volume"}, bank.buses, "buses", line);
        if (!name) {
            return;
        }
        bank.buses.push_back({*name, Volume(node, line), line});
    }

    void ReadGroup(const YAML::Node& node) {
        int line = LineOf(node, 1);
        std::optional<std::string> name = NewName(
            node, {"name", "bus", "volume", "pitch", "voices", "variations"}, bank.groups, "groups", line);
        if (!name) {
            return;
        }
        SoundBank::Group group;
        group.name = *name;
        group.line = line;
        // A group without a readable bus is still kept, and BusNames passes over its blank one.
        group.bus = Name(node, "bus", fmt::format("group '{}'", *name), line).value_or("");
        group.volume = Volume(node, line);
        ReadPitch(node, group, line);
        // A missing or refused number leaves the limit that a new Group starts with.
        if (auto voices = Value<int>(node, "voices", "a whole number of at least 1", line)) {
            if (*voices >= 1) {
                group.voiceLimit = *voices;
            } else {
                Error(LineOf(node["voices"], line), "'voices' must be at least 1");
            }
        }
        ReadEach(node, "variations", fmt::format("group '{}'", *name), line,
                 [&](const YAML::Node& variation) { ReadVariation(variation, group); });
        // Added even when no variation could be read, so users of a group must allow for an empty
        // list.
        bank.groups.push_back(std::move(group));
    }

    void ReadPitch(const YAML::Node& node, SoundBank::Group& group, int line) {
        const YAML::Node pitch = node["pitch"];
        if (!pitch.IsDefined()) {
            return;
        }
        auto range = Value<std::vector<float>>(node, "pitch", "a list of two numbers", line);
        if (!range) {
            return;
        }
        // The size is tested before the elements are touched. [0.5, 2] passes, while [2, 0.5] is
        // in the wrong order and [0.1, 1] starts too low; a refused range leaves both of the
        // group's pitches as they were.
        if (range->size() != 2 || !((*range)[0] >= lowestAllowedPitch && (*range)[0] <= (*range)[1] &&
                                    (*range)[1] <= highestAllowedPitch)) {
            Error(LineOf(pitch, line), "'pitch' must be [lowest, highest] within {} to {}",
                  lowestAllowedPitch, highestAllowedPitch);
            return;
        }
        group.lowestPitch = (*range)[0];
        group.highestPitch = (*range)[1];
    }

    void ReadVariation(const YAML::Node& node, SoundBank::Group& group) {
        int line = LineOf(node, group.line);
        std::string among = fmt::format("variations of '{}'", group.name);
        std::optional<std::string> name =
            NewName(node, {"name", "file", "volume"}, group.variations, among, line);
        if (!name) {
            return;
        }
        // Read before the clip, so a bad volume is logged even when the file fails as well.
        float volume = Volume(node, line);
        if (auto clip = Clip(node, fmt::format("variation '{}' of '{}'", *name, group.name), line, false)) {
            group.variations.push_back({*name, std::move(clip), volume});
        }
    }

    void ReadPlaylist(const YAML::Node& node) {
        int line = LineOf(node, 1);
        std::optional<std::string> name =
            NewName(node, {"name", "bus", "crossfade", "loop", "repeatSong", "songs"}, bank.playlists,
                    "playlists", line);
        if (!name) {
            return;
        }
        SoundBank::Playlist playlist;
        playlist.name = *name;
        playlist.line = line;
        playlist.bus = Name(node, "bus", fmt::format("playlist '{}'", *name), line).value_or("");
        float crossfade = Value<float>(node, "crossfade", "a number of seconds", line).value_or(0.0f);
        // Catches NaN as well as negative numbers; either becomes 0, with which PlaylistPlayer
        // starts the next song at full level.
        if (!(crossfade >= 0)) {
            Error(LineOf(node["crossfade"], line), "'crossfade' cannot be negative");
            crossfade = 0;
        }
        playlist.crossfade = crossfade;
        // A list loops unless told otherwise, and repeats a single song only when asked to.
        playlist.loop = Value<bool>(node, "loop", "true or false", line).value_or(true);
        playlist.repeatSong = Value<bool>(node, "repeatSong", "true or false", line).value_or(false);
        ReadEach(node, "songs", fmt::format("playlist '{}'", *name), line,
                 [&](const YAML::Node& song) { ReadSong(song, playlist); });
        bank.playlists.push_back(std::move(playlist));
    }

    void ReadSong(const YAML::Node& node, SoundBank::Playlist& playlist) {
        int line = LineOf(node, playlist.line);
        std::string among = fmt::format("songs of '{}'", playlist.name);
        std::optional<std::string> name = NewName(node, {"name", "file"}, playlist.songs, among, line);
        if (!name) {
            return;
        }
        // Only a song whose clip loaded joins the list; PlaylistPlayer relies on this when it asks
        // each clip for its length.
        if (auto clip = Clip(node, fmt::format("song '{}' of '{}'", *name, playlist.name), line, true)) {
            playlist.songs.push_back({*name, std::move(clip)});
        }
    }

    SoundBank& bank;
    std::filesystem::path folder;
    // Lives as long as the reader, so clips are shared within one bank; afterwards the entries'
    // own pointers keep them.
    std::map<std::pair<std::string, bool>, std::shared_ptr<const SoundClip>> clips;  // by file and use
};

}  // namespace

// The result is never null: a file that cannot be read or parsed gives an empty bank, with the
// error logged.
std::unique_ptr<SoundBank> SoundBank::Load(const std::filesystem::path& file, std::string_view shownName) {
    auto bank = std::make_unique<SoundBank>();
    bank->shownName = shownName;
    YAML::Node root;
    // BadFile derives from YAML::Exception, so it has to be caught first; a file that could not be
    // opened has no line to show.
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::BadFile&) {
        Log::Error("{}: cannot read the sound bank", shownName);
        return bank;
    } catch (const YAML::Exception& error) {
        Log::Error("{}:{}: {}", shownName, error.mark.line + 1, error.msg);
        return bank;
    }
    BankReader(*bank, file.parent_path()).Read(root);
    return bank;
}

// Buses named by groups and playlists need not be listed under "buses", so one that only a group
// uses still appears here. The set folds repeats into one name.
std::set<std::string, std::less<>> SoundBank::BusNames() const {
    std::set<std::string, std::less<>> names;
    for (const Bus& bus : buses) {
        names.insert(bus.name);
    }
    for (const Group& group : groups) {
        if (!group.bus.empty()) {
            names.insert(group.bus);
        }
    }
    for (const Playlist& playlist : playlists) {
        if (!playlist.bus.empty()) {
            names.insert(playlist.bus);
        }
    }
    return names;
}

}  // namespace Tolvo::Engine
