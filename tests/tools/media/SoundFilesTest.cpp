// Every sound the game ships, as the player will meet it: each file decodes,
// is heard and is not clipped; each bank names files that are there, on buses
// it declares; and a tune that loops runs from its end into its start with
// neither a gap nor a click.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path assetsFolder = fs::path(TOLVO_SOURCE_DIR) / "assets";
constexpr long soundRate = 44100;  // Hz, every file
// dBFS: a decoded peak above this leaves no room for the peaks between the
// samples and the pitch variations, and clips in the mix
constexpr double headroomPeakDb = -1;
constexpr double silentPeakDb = -30;        // dBFS: a sound whose loudest sample is below this is lost
constexpr double silentRmsDb = -50;         // dBFS, over the whole file
constexpr double seamWindowSeconds = 0.05;  // either side of a loop's join, for its level
constexpr double gapDb = 20;                // an end this much below the whole file is a gap
// A click is a corner in the waveform: at the join, the second difference
// x[i-1] - 2x[i] + x[i+1] stands out from those just around it.
constexpr double cornerWindowSeconds = 0.01;  // either side of the join
constexpr double usualCornerShare = 0.9;      // "the usual corner": this share of the local ones is smaller
constexpr float clickFactor = 2;              // a join corner this many times the usual one is a click
constexpr float inaudibleCorner = 1e-4f;      // whatever its neighbours
constexpr double silenceDb = -200;            // what no signal at all reads as

/// Interleaved float samples of one decoded file.
struct DecodedSound {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;
    std::string error;  // empty when the whole file decoded

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

DecodedSound Decode(const fs::path& path) {
    DecodedSound sound;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        sound.error = "not an Ogg Vorbis file";
        return sound;
    }
    sound.channels = ov_info(&file, -1)->channels;
    sound.rate = ov_info(&file, -1)->rate;
    constexpr int framesPerRead = 4096;
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &channels, framesPerRead, &section);
        if (frames == 0) {
            break;
        }
        if (frames < 0 || ov_info(&file, section)->channels != sound.channels) {
            sound.error = "the stream breaks off or changes its channels";
            break;
        }
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < sound.channels; ++channel) {
                sound.samples.push_back(channels[channel][frame]);
            }
        }
    }
    ov_clear(&file);
    return sound;
}

double Decibels(double ratio) {
    return ratio > 0 ? 20 * std::log10(ratio) : silenceDb;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// Root mean square of the frames [first, last) of a sound.
double Rms(const DecodedSound& sound, size_t first, size_t last) {
    double sum = 0;
    for (size_t i = first * sound.channels; i < last * sound.channels; ++i) {
        sum += double(sound.samples[i]) * sound.samples[i];
    }
    return std::sqrt(sum / double(std::max<size_t>(1, (last - first) * sound.channels)));
}

/// The second difference at a frame of a sound played in a loop, where the
/// frame after the last is the first.
float Corner(const DecodedSound& sound, int channel, long frame) {
    const long frames = long(sound.Frames());
    const auto at = [&](long i) {
        return sound.samples[((i % frames + frames) % frames) * sound.channels + channel];
    };
    return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
}

std::vector<fs::path> AssetFiles(const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(assetsFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> Banks() {
    std::vector<fs::path> banks;
    for (const auto& path : AssetFiles(".yaml")) {
        if (path.filename() == "sounds.yaml") {
            banks.push_back(path);
        }
    }
    return banks;
}

bool IsMusic(const fs::path& path) {
    const fs::path inAssets = path.lexically_relative(assetsFolder);
    return std::find(inAssets.begin(), inAssets.end(), fs::path("music")) != inAssets.end();
}

std::string Shown(const fs::path& path) {
    return path.lexically_relative(TOLVO_SOURCE_DIR).string();
}

TEST(SoundFiles, EverySoundDecodesIsHeardAndIsNotClipped) {
    const auto sounds = AssetFiles(".ogg");
    ASSERT_FALSE(sounds.empty()) << "no sounds under " << assetsFolder;
    for (const auto& path : sounds) {
        SCOPED_TRACE(Shown(path));
        const DecodedSound sound = Decode(path);
        if (!sound.error.empty()) {
            ADD_FAILURE() << sound.error;
            continue;
        }
        EXPECT_EQ(sound.rate, soundRate);
        EXPECT_EQ(sound.channels, IsMusic(path) ? 2 : 1) << "music is stereo, every other sound mono";
        ASSERT_GT(sound.Frames(), 0u);
        EXPECT_LT(Decibels(Peak(sound.samples)), headroomPeakDb);
        EXPECT_GT(Decibels(Peak(sound.samples)), silentPeakDb);
        EXPECT_GT(Decibels(Rms(sound, 0, sound.Frames())), silentRmsDb);
    }
}

/// Checks one bank entry's sound file and notes it as named.
void ExpectFile(const fs::path& bank, const YAML::Node& entry, std::set<fs::path>& named) {
    const auto name = entry["name"].as<std::string>("");
    const fs::path file = bank.parent_path() / entry["file"].as<std::string>("");
    EXPECT_FALSE(name.empty()) << "an entry without a name";
    EXPECT_EQ(file.extension(), ".ogg") << name;
    EXPECT_TRUE(fs::is_regular_file(file)) << name << ": " << Shown(file) << " is missing";
    named.insert(file.lexically_normal());
}

/// Checks what groups and playlists share: a PascalCase name that no other
/// group or playlist of the game has (scenes name them alone), and a bus that
/// the bank declares.
void ExpectNameAndBus(const YAML::Node& entry, const std::set<std::string>& buses,
                      std::set<std::string>& names) {
    static const std::regex pascalCase("[A-Z][A-Za-z0-9]*");
    const auto name = entry["name"].as<std::string>("");
    EXPECT_TRUE(std::regex_match(name, pascalCase)) << "'" << name << "' is not PascalCase";
    EXPECT_TRUE(names.insert(name).second) << "a second " << name;
    EXPECT_TRUE(buses.count(entry["bus"].as<std::string>(""))) << name << " plays on an undeclared bus";
}

void ExpectUniqueNames(const std::string& owner, const YAML::Node& entries) {
    std::set<std::string> names;
    for (const auto& entry : entries) {
        EXPECT_TRUE(names.insert(entry["name"].as<std::string>("")).second)
            << owner << " has two entries named " << entry["name"].as<std::string>("");
    }
}

TEST(SoundFiles, EveryBankNamesSoundsThatAreThereOnBusesItDeclares) {
    const auto banks = Banks();
    ASSERT_FALSE(banks.empty()) << "no sounds.yaml under " << assetsFolder;
    std::map<std::string, float> busVolumes;  // every bank that declares a bus gives it one volume
    std::set<fs::path> named;
    std::set<std::string> names;
    for (const auto& bankPath : banks) {
        SCOPED_TRACE(Shown(bankPath));
        const YAML::Node bank = YAML::LoadFile(bankPath.string());
        std::set<std::string> buses;
        for (const auto& bus : bank["buses"]) {
            const auto name = bus["name"].as<std::string>();
            const auto volume = bus["volume"].as<float>();
            EXPECT_TRUE(volume >= 0 && volume <= 1) << name;
            const auto [known, isNew] = busVolumes.emplace(name, volume);
            EXPECT_TRUE(isNew || known->second == volume) << "bus " << name << " has two volumes";
            buses.insert(name);
        }
        for (const auto& group : bank["groups"]) {
            ExpectNameAndBus(group, buses, names);
            const auto name = group["name"].as<std::string>("");
            const auto volume = group["volume"].as<float>(1);
            EXPECT_TRUE(volume >= 0 && volume <= 1) << name;
            EXPECT_GE(group["voices"].as<int>(1), 1) << name;
            if (group["pitch"]) {
                const auto pitch = group["pitch"].as<std::vector<float>>();
                EXPECT_TRUE(pitch.size() == 2 && pitch[0] > 0 && pitch[0] <= pitch[1]) << name;
            }
            EXPECT_GT(group["variations"].size(), 0u) << name;
            ExpectUniqueNames(name, group["variations"]);
            for (const auto& variation : group["variations"]) {
                ExpectFile(bankPath, variation, named);
            }
        }
        for (const auto& playlist : bank["playlists"]) {
            ExpectNameAndBus(playlist, buses, names);
            const auto name = playlist["name"].as<std::string>("");
            EXPECT_GE(playlist["crossfade"].as<float>(0), 0) << name;
            playlist["loop"].as<bool>(false);  // throws when it is there and not a bool
            EXPECT_GT(playlist["songs"].size(), 0u) << name;
            ExpectUniqueNames(name, playlist["songs"]);
            for (const auto& song : playlist["songs"]) {
                ExpectFile(bankPath, song, named);
            }
        }
    }
    for (const auto& sound : AssetFiles(".ogg")) {
        EXPECT_TRUE(named.count(sound.lexically_normal())) << Shown(sound) << " is in no bank";
    }
}

TEST(SoundFiles, LoopingSongsRunFromTheirEndIntoTheirStart) {
    std::vector<fs::path> loops;
    for (const auto& bankPath : Banks()) {
        const YAML::Node bank = YAML::LoadFile(bankPath.string());
        for (const auto& playlist : bank["playlists"]) {
            if (playlist["loop"].as<bool>(false)) {
                for (const auto& song : playlist["songs"]) {
                    loops.push_back(bankPath.parent_path() / song["file"].as<std::string>());
                }
            }
        }
    }
    ASSERT_FALSE(loops.empty()) << "no looping playlist in any bank";
    for (const auto& path : loops) {
        SCOPED_TRACE(Shown(path));
        const DecodedSound sound = Decode(path);
        ASSERT_EQ(sound.error, "");
        const size_t window = size_t(seamWindowSeconds * double(sound.rate));
        const size_t frames = sound.Frames();
        ASSERT_GT(frames, 4 * window);

        const double wholeDb = Decibels(Rms(sound, 0, frames));
        EXPECT_GT(Decibels(Rms(sound, frames - window, frames)), wholeDb - gapDb) << "the end falls silent";
        EXPECT_GT(Decibels(Rms(sound, 0, window)), wholeDb - gapDb) << "the start waits in silence";

        const long last = long(frames) - 1;
        const long cornerWindow = long(cornerWindowSeconds * double(sound.rate));
        for (int channel = 0; channel < sound.channels; ++channel) {
            std::vector<float> local;
            for (long i = 1; i <= cornerWindow; ++i) {
                local.push_back(Corner(sound, channel, last - i));
                local.push_back(Corner(sound, channel, i));
            }
            std::sort(local.begin(), local.end());
            const float usual = local[size_t(usualCornerShare * double(local.size() - 1))];
            const float join = std::max(Corner(sound, channel, last), Corner(sound, channel, 0));
            EXPECT_LE(join, std::max(clickFactor * usual, inaudibleCorner))
                << "channel " << channel << ": a corner of " << join << " at the join, where the sound "
                << "around it bends by " << usual;
        }
    }
}

}  // namespace
