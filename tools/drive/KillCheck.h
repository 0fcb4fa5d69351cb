#pragma once
// Kills the game while it saves, again and again, and opens the town after
// each kill: it must show every creation that had been stored, log nothing,
// and every save must read. Each run is a process of its own. A run plays one
// of the shops' players (or the town's, which moves things about) on a saves
// folder that the whole game was played on, and dies by SIGKILL at a seeded
// change of its files; a few kills in a row share their saves, so that what
// one kill left is where the next begins.

#include "tools/drive/Driver.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Tolvo::Drive {

class KillCheck {
public:
    struct Options {
        int kills = 10;
        std::uint64_t seed = 1;
        /// Where the runs keep their saves; a new temporary folder when empty (removed when all went well).
        std::filesystem::path work;
        /// The saves every few kills start from; when empty, a run of the whole game makes them.
        std::filesystem::path from;
        /// This program, its assets and the window's size, for the runs.
        std::filesystem::path program;
        std::string assets;
        glm::ivec2 size{1280, 960};
    };

    explicit KillCheck(Options options);

    /// True when every kill left a town that showed all that had been stored; false with the problem.
    bool Run(std::string& problem);

    /// The run that is killed: plays the player on the saves and prints how many changes of files it
    /// made, and whether the player stopped short of its goal. Zero when nothing was logged.
    static int Save(Driver& driver, const std::string& player, const std::function<int()>& changes);
    /// The run after a kill: opens the town and prints, as one line of JSON, the creations the town
    /// made from their files, what was logged, the message the player would see and the saves that
    /// do not read.
    static int Look(Driver& driver);

private:
    /// A run's end: its exit status, or the signal that ended it.
    struct Ended {
        bool killed = false;
        int status = 0;
        std::string out;
        std::string err;
    };

    Ended Spawn(const std::vector<std::string>& arguments, const std::string& name) const;
    std::vector<std::string> Common(std::uint64_t seed, const std::filesystem::path& saves) const;
    bool MakeStart(std::string& problem);
    bool CountChanges(const std::string& player, const std::filesystem::path& saves, std::string& problem);
    /// One kill and the look after it; false with the problem.
    bool Kill(int kill, const std::string& player, std::string& problem);
    static void NoteShortOfGoal(const std::string& player, const Ended& ended);
    bool Compare(const std::set<std::string>& stored, const nlohmann::json& look, std::string& problem) const;

    /// The creation files in the saves folder ("Car1.json" and so on).
    static std::set<std::string> CreationFiles(const std::filesystem::path& saves);
    static bool IsCreationFile(const std::string& name);

    Options options;
    std::filesystem::path saves;
    std::filesystem::path journal;
    std::mt19937_64 random;
    /// The changes a whole run of each player made, once known.
    std::map<std::string, int> changesOf;
};

}  // namespace Tolvo::Drive
