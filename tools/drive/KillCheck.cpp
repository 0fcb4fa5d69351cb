/*
 * Checks that creations outlive a game killed while it saves. Run prepares a folder of saves and,
 * for each kill, picks a player; CountChanges learns how many file changes that player makes, and
 * Kill starts child processes until one dies at a randomly drawn change. Another child then opens
 * the town on what is left, and Compare holds its report against the files that were there before
 * and those the journal calls stored. Save and Look print what the parent parses, so their output
 * and that parsing must change together.
 */
#include "tools/drive/KillCheck.h"

#include "app/SessionManager.h"
#include "engine/store/SaveStore.h"
#include "save/DataManager.h"
#include "town/shops/AnimalShopMap.h"
#include "town/shops/BoatShopMap.h"
#include "town/shops/CarShopMap.h"
#include "town/shops/HairdresserMap.h"
#include "town/shops/HouseBuilderMap.h"
#include "town/shops/PizzariaMap.h"
#include "town/shops/PlantNurseryMap.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

// Handed to posix_spawn so that the children get this process's environment.
extern char** environ;

namespace Tolvo::Drive {

using namespace Engine;

namespace {

/// The players whose runs are killed: each shop that makes a creation, and the town's, which drives
/// a car and carries things about.
const std::vector<std::string> savingPlayers = {"CarShop",      "BoatShop",    "Pizzaria",     "AnimalShop",
                                                "HouseBuilder", "Hairdresser", "PlantNursery", "Town"};
/// Kills in a row on the same saves before they start again from the played game (so that the
/// town does not fill up past what the players can find their way in).
constexpr int killsInARow = 5;
/// Game seconds the town runs after opening before it is looked at.
constexpr double lookSeconds = 1.0;
/// Runs that end by themselves (fewer changes than counted) before the check gives up.
constexpr int spareRuns = 20;

/// Each kind's base file name and how many the town made of it.
struct Kind {
    // The part of a save's name before its index, and the key for this kind in the JSON that Look
    // writes and Compare reads.
    std::string fileName;
    // Asks the live map, so it means something only in the process that has the town open; the
    // parent side uses the file name alone.
    std::function<std::size_t()> made;
    std::function<std::vector<int>()> loaded;
};

// The map type is named by the caller, which lets a lambda without captures convert to the plain
// function pointer. A map with no instance counts as 0.
template <class Map>
std::size_t MadeBy(std::size_t (*count)(const Map&)) {
    Map* map = Map::Instance();
    return map ? count(*map) : 0;
}

// The index comes from the record and not from its place in the slots, and empty slots are
// skipped: a record with index 1, a gap and a record with index 3 give 1 and 3.
template <class Slots>
std::vector<int> FileIndexes(const Slots& slots) {
    std::vector<int> indexes;
    for (const auto& record : slots) {
        if (record) {
            indexes.push_back(record->fileIndex());
        }
    }
    return indexes;
}

// The one table behind IsCreationFile, Compare and Look. A kind without a row here is not
// recognised as a creation file, so its loss would not be noticed by name.
std::vector<Kind> Kinds() {
    using namespace Map;
    return {
        {std::string(DataManager::defaultCarFileName),
         [] { return MadeBy<CarShopMap>([](const CarShopMap& m) { return m.CarsMade().size(); }); },
         [] { return FileIndexes(DataManager::LoadAllCarData()); }},
        {std::string(DataManager::defaultBoatFileName),
         [] { return MadeBy<BoatShopMap>([](const BoatShopMap& m) { return m.BoatsMade().size(); }); },
         [] { return FileIndexes(DataManager::LoadAllBoatData()); }},
        {std::string(DataManager::defaultAnimalFileName),
         [] { return MadeBy<AnimalShopMap>([](const AnimalShopMap& m) { return m.AnimalsMade().size(); }); },
         [] { return FileIndexes(DataManager::LoadAllAnimalData()); }},
        {std::string(DataManager::defaultTreeFileName),
         [] {
             return MadeBy<PlantNurseryMap>([](const PlantNurseryMap& m) { return m.PlantedTrees().size(); });
         },
         [] { return FileIndexes(DataManager::LoadAllTreesData()); }},
        {std::string(DataManager::defaultPizzaFileName),
         [] { return MadeBy<PizzariaMap>([](const PizzariaMap& m) { return m.PizzasMade().size(); }); },
         [] { return FileIndexes(DataManager::LoadAllPizzaData()); }},
        {std::string(DataManager::defaultHairstyleFileName),
         [] {
             return MadeBy<HairdresserMap>([](const HairdresserMap& m) { return m.HairstylesMade().size(); });
         },
         [] { return FileIndexes(DataManager::LoadAllHairstyleData()); }},
        {std::string(DataManager::defaultHouseFileName),
         [] {
             return MadeBy<HouseBuilderMap>([](const HouseBuilderMap& m) { return m.HousesMade().size(); });
         },
         [] { return FileIndexes(DataManager::LoadAllHouseData()); }},
    };
}

// A file that cannot be opened reads as an empty string, so a run that left no journal simply adds
// no stored files.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The target is removed first, so that nothing from an earlier copy mixes with the new one. The
// two folders must therefore differ, or the source would be gone before the copy.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

/// The saves that the store cannot read, in both of its folders.
std::vector<std::string> Unreadable(SaveStore& store) {
    std::vector<std::string> unreadable;
    for (const StoreSettings& settings : {StoreSettings{}, StoreSettings::Preferences()}) {
        for (const std::string& name : store.GetFiles(settings)) {
            try {
                // The answer is dropped: the call is made for the StoreError it throws. Catching
                // inside the loop lets one bad file be listed without hiding those after it.
                store.KeyExists("", name, settings);
            } catch (const StoreError& error) {
                unreadable.push_back(error.what());
            }
        }
    }
    return unreadable;
}

}  // namespace

// Looks for the words that Save adds to its "changes" line. It only prints a note and does not
// fail the check.
void KillCheck::NoteShortOfGoal(const std::string& player, const Ended& ended) {
    // What the run saved on the way is what is killed; its player's goal is the players' own check.
    if (ended.out.find("short of the goal") != std::string::npos) {
        std::cerr << "kill: note: the player " << player << " stopped short of its goal:\n" << ended.err;
    }
}

// The parameter has been moved from by the time the seed is read, hence this->options; that needs
// options to be declared before random in the class.
KillCheck::KillCheck(Options options) : options(std::move(options)), random(this->options.seed) {}

// A folder that cannot be opened gives an empty set, since the error code overload does not throw
// for it.
std::set<std::string> KillCheck::CreationFiles(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && IsCreationFile(name)) {
            names.insert(name);
        }
    }
    return names;
}

bool KillCheck::IsCreationFile(const std::string& name) {
    // Built once, on the first call. With a kind named Car, "Car3.json" matches, while "Car.json"
    // and the half-saved "Car3.json.tmp" do not.
    static const std::regex creation = [] {
        std::string kinds;
        for (const Kind& kind : Kinds()) {
            kinds += (kinds.empty() ? "" : "|") + kind.fileName;
        }
        return std::regex("^(" + kinds + ")([0-9]+)\\.json$");
    }();
    return std::regex_match(name, creation);
}

// Runs the program to its end and returns how it ended and what it printed. Output goes to files
// in the work folder, so a child cannot block on a full pipe while the parent waits. A later run
// under the same name overwrites them.
KillCheck::Ended KillCheck::Spawn(const std::vector<std::string>& arguments, const std::string& name) const {
    std::filesystem::path out = options.work / (name + ".out");
    std::filesystem::path err = options.work / (name + ".err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    constexpr mode_t readableByAll = 0644;
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     readableByAll);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     readableByAll);
    std::vector<std::string> all = {options.program.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    // These pointers lead into the strings of "all", which must stay unchanged until the child is
    // started; the list has to end with a null pointer.
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    Ended ended;
    pid_t child = 0;
    // The error number is the return value. A failed start is reported as status -1 with killed
    // left unset, so callers treat it as a failed run.
    int spawned = posix_spawn(&child, options.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ended.status = -1;
        ended.err = "cannot start " + options.program.string();
        return ended;
    }
    int status = 0;
    // A signal to the parent can interrupt the wait, which is then taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Only SIGKILL counts as the planned death. A child ended by another signal, such as a crash,
    // has killed false and status -1.
    ended.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ended.out = ReadAll(out);
    ended.err = ReadAll(err);
    return ended;
}

// The options shared by the child runs; callers append the command and its own arguments after
// them. A size of 1280 by 960 is passed as "1280x960".
std::vector<std::string> KillCheck::Common(std::uint64_t seed, const std::filesystem::path& folder) const {
    return {"--assets", options.assets,       "--size",  fmt::format("{}x{}", options.size.x, options.size.y),
            "--seed",   std::to_string(seed), "--saves", folder.string()};
}

// Saves given by the caller are used as they are. Otherwise the whole game is played into a folder
// under work, and options.from is set to it for Run to copy from.
bool KillCheck::MakeStart(std::string& problem) {
    if (!options.from.empty()) {
        return true;
    }
    options.from = options.work / "start";
    std::cerr << "kill: playing the whole game for the saves to start from\n";
    std::vector<std::string> arguments = Common(options.seed, options.from);
    arguments.insert(arguments.end(), {"play", "all"});
    Ended ended = Spawn(arguments, "start");
    if (ended.killed || ended.status != 0) {
        problem = "the whole game could not be played for the saves to start from:\n" + ended.err;
        return false;
    }
    return true;
}

// Plays on a copy, so the saves to be killed stay as they were. The count is an estimate for Kill,
// whose runs use another seed and may make fewer changes.
bool KillCheck::CountChanges(const std::string& player, const std::filesystem::path& folder,
                             std::string& problem) {
    std::filesystem::path counting = options.work / "counting";
    CopyFolder(folder, counting);
    std::vector<std::string> arguments = Common(options.seed, counting);
    arguments.insert(arguments.end(), {"kill", "--play", player});
    Ended ended = Spawn(arguments, "counting");
    int changes = 0;
    // A count of 0 is refused because Kill draws its moment from 1 up to this number, and that
    // range must not be empty.
    if (ended.killed || ended.status != 0 || sscanf(ended.out.c_str(), "changes %d", &changes) != 1 ||
        changes <= 0) {
        problem = "the player " + player +
                  " saved nothing or logged a problem on the saves to kill it on:\n" + ended.out + ended.err;
        return false;
    }
    NoteShortOfGoal(player, ended);
    changesOf[player] = changes;
    return true;
}

// Gathers every fault before answering, so that one failed kill tells the whole story.
bool KillCheck::Compare(const std::set<std::string>& stored, const nlohmann::json& look,
                        std::string& problem) const {
    std::vector<std::string> faults;
    for (const Kind& kind : Kinds()) {
        std::set<std::string> shown;
        // A set, so an index reported twice counts once below.
        for (int index : look["loaded"][kind.fileName]) {
            shown.insert(kind.fileName + std::to_string(index) + ".json");
        }
        for (const std::string& file : stored) {
            // The digit test keeps apart kinds where one name begins another: were there a Car and
            // a Cart, "Cart2.json" would start with "Car" but go on with a letter.
            if (file.starts_with(kind.fileName) && IsCreationFile(file) &&
                std::isdigit(static_cast<unsigned char>(file[kind.fileName.size()])) && !shown.count(file)) {
                faults.push_back("the stored " + file + " is not in the town");
            }
        }
        std::size_t made = look["made"][kind.fileName];
        // Holds in both directions: 3 made from 2 loaded files is as much a fault as 1 made from
        // 2.
        if (made != shown.size()) {
            faults.push_back(
                fmt::format("the town made {} of the {} {} files", made, shown.size(), kind.fileName));
        }
    }
    for (const auto& line : look["logged"]) {
        faults.push_back("logged: " + line.get<std::string>());
    }
    for (const auto& line : look["unreadable"]) {
        faults.push_back("does not read: " + line.get<std::string>());
    }
    if (!look["message"].get<std::string>().empty()) {
        faults.push_back("the player is told: " + look["message"].get<std::string>());
    }
    for (const std::string& fault : faults) {
        problem += fault + "\n";
    }
    return faults.empty();
}

// Repeats the run until one dies at its drawn moment, then opens the town on the remains and
// compares. A run that ends by itself is no failure if it saved something and logged no problem.
bool KillCheck::Kill(int kill, const std::string& player, std::string& problem) {
    const int changes = changesOf[player];
    // Creations from before this run must outlive it too, so they are expected along with those
    // its journal adds.
    const std::set<std::string> before = CreationFiles(saves);
    for (int attempt = 0; attempt <= spareRuns; ++attempt) {
        // The range follows the latest count. If 40 changes were counted, 35 is drawn and the run
        // makes only 30, it ends by itself, 30 replaces 40, and the next draw is from 1 to 30.
        std::uniform_int_distribution<int> moment(1, changesOf[player]);
        const int dieAt = moment(random);
        // The journal is appended to, so an old one would mix its lines with those of this run.
        std::filesystem::remove(journal);
        // The kill's number shifts the seed, so a player picked again does not replay the same
        // run; attempts within one kill share a seed.
        std::vector<std::string> arguments = Common(options.seed + static_cast<std::uint64_t>(kill), saves);
        arguments.insert(arguments.end(), {"kill", "--play", player, "--die-at", std::to_string(dieAt),
                                           "--journal", journal.string()});
        Ended ended = Spawn(arguments, "run");
        if (!ended.killed) {
            // The run saved less than the counted one did and ended by itself: its saves stand, and the
            // next moment is drawn from what it did.
            int made = 0;
            if (ended.status != 0 || sscanf(ended.out.c_str(), "changes %d", &made) != 1 || made <= 0) {
                problem = fmt::format(
                    "kill {}: the run of {} did not die and saved nothing or logged a problem:\n{}{}", kill,
                    player, ended.out, ended.err);
                return false;
            }
            NoteShortOfGoal(player, ended);
            changesOf[player] = made;
            continue;
        }
        std::set<std::string> stored = before;
        std::string lastChange;
        std::istringstream lines(ReadAll(journal));
        for (std::string line; std::getline(lines, line);) {
            // "stored " is 7 characters long, and the file name follows it. Stored files that are
            // not creations are passed over, as Compare could not look for them in the town.
            if (line.starts_with("stored ") && IsCreationFile(line.substr(7))) {
                stored.insert(line.substr(7));
            } else if (!line.starts_with("stored ")) {
                // A change is noted before it is made, so the last such line is the one the run
                // died at.
                lastChange = line;
            }
        }
        // Opens the very saves the killed run left, not a copy, so whatever this run changes there
        // carries over into the next kill.
        Ended looked = Spawn(
            [&] {
                std::vector<std::string> look = Common(options.seed, saves);
                look.insert(look.end(), {"kill", "--look"});
                return look;
            }(),
            "look");
        // With exceptions off, broken output gives a discarded value, which is tested below
        // together with the way the run ended.
        nlohmann::json found = nlohmann::json::parse(looked.out, nullptr, false);
        std::string what =
            fmt::format("kill {}: {} died at change {} of {} ({})", kill, player, dieAt, changes, lastChange);
        if (looked.killed || looked.status != 0 || found.is_discarded()) {
            problem = what + "; the town did not open:\n" + looked.err;
            return false;
        }
        std::string faults;
        if (!Compare(stored, found, faults)) {
            // Run leaves the work folder in place when a kill fails, so this copy can still be
            // looked at.
            std::filesystem::path kept = options.work / fmt::format("failed-{}", kill);
            CopyFolder(saves, kept);
            problem =
                fmt::format("{}; then in the town (saves kept in {}):\n{}", what, kept.string(), faults);
            return false;
        }
        std::cerr << what << ": the town shows all " << stored.size() << " stored creations\n";
        return true;
    }
    problem = fmt::format("kill {}: the runs of {} kept ending before the moment to kill them", kill, player);
    return false;
}

bool KillCheck::Run(std::string& problem) {
    bool madeWork = options.work.empty();
    if (madeWork) {
        // mkdtemp replaces the six X's in place, so it needs a writable string, which afterwards
        // holds the folder's real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvo-kill-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            problem = "cannot make a folder to work in";
            return false;
        }
        options.work = pattern;
    }
    std::filesystem::create_directories(options.work);
    saves = options.work / "saves";
    journal = options.work / "journal";
    if (!MakeStart(problem)) {
        return false;
    }
    std::uniform_int_distribution<std::size_t> pick(0, savingPlayers.size() - 1);
    for (int kill = 1; kill <= options.kills; ++kill) {
        // With 5 kills in a row, kills 1, 6 and 11 start from a fresh copy, and those between go
        // on with what the kill before them left.
        if ((kill - 1) % killsInARow == 0) {
            CopyFolder(options.from, saves);
        }
        const std::string& player = savingPlayers[pick(random)];
        // Counted once for each player, on the saves as they stand when it is first picked; after
        // that Kill keeps the number up to date.
        if (!changesOf.count(player) && !CountChanges(player, saves, problem)) {
            return false;
        }
        if (!Kill(kill, player, problem)) {
            return false;
        }
    }
    // Only a folder made here is removed, and only after every kill has passed; the early returns
    // above leave it for inspection.
    if (madeWork) {
        std::filesystem::remove_all(options.work);
    }
    return true;
}

// Returns 2 for an unknown player, 1 when a warning or error was logged and 0 otherwise. Falling
// short of the goal does not change the result.
int KillCheck::Save(Driver& driver, const std::string& player, const std::function<int()>& changes) {
    const Player* play = Players::Find(player);
    if (!play) {
        std::cerr << "no player '" << player << "'\n";
        return 2;
    }
    bool reached = (*play)(driver);
    // The count is asked for only now, after the player has finished. The parent scans for
    // "changes" and a number at the start of the output, so nothing may be printed before it.
    std::cout << "changes " << changes() << (reached ? "" : " short of the goal") << std::endl;
    for (const std::string& line : driver.Problems()) {
        std::cerr << "logged: " << line << "\n";
    }
    return driver.Warnings() == 0 && driver.Errors() == 0 ? 0 : 1;
}

// Reports and does not judge: it returns 0 even when it finds faults, and Compare decides. The
// wait comes first, so that the town has run before its maps are asked what they made.
int KillCheck::Look(Driver& driver) {
    driver.Wait(lookSeconds);
    nlohmann::json look;
    for (const Kind& kind : Kinds()) {
        look["made"][kind.fileName] = kind.made();
        look["loaded"][kind.fileName] = kind.loaded();
    }
    SessionManager* session = SessionManager::Instance();
    look["message"] = session && session->ShouldShowIOErrorMessage() ? session->IOErrorMessage() : "";
    look["logged"] = driver.Problems();
    // A store of its own on the same folder tries the other saves and the preferences too, not
    // just the creations.
    SaveStore store(StoreFolders::FromRoot(driver.Options().saves));
    look["unreadable"] = Unreadable(store);
    // The parent parses the whole of standard output as one JSON value, so nothing else may be
    // printed there.
    std::cout << look.dump() << std::endl;
    return 0;
}

}  // namespace Tolvo::Drive
