// tolvo-drive: plays the real game off screen, by fingers only.
//
//   tolvo-drive [--scene NAME] [--size WxH] [--seed N] [--saves DIR] [--culture de-DE]
//       reads one command a line and answers each with a line of JSON:
//       down F X Y | move F X Y | up F | tap T | drag T T | wait SECONDS | shot FILE | dump | log
//       (T is X,Y in window pixels from the top left, or a node's path)
//   tolvo-drive record --scene NAME --out DIR [--seconds S] [--fps N]
//       draws every frame of a scene into numbered pictures (to stage videos)
//   tolvo-drive bench
//       plays one of everything, then measures every scene, a full town and a bare
//       picture, memory over a hundred scene changes, the installed game's size, and
//       the first picture against an empty window's, and prints the figures as one
//       JSON object (a benchmark, not a test)
//   tolvo-drive monkey --scene NAME --events N [--shots DIR]
//       plays the scene as a small child would, with the scene's player about,
//       then lets the player finish; non-zero when something threw, the scene
//       cannot be finished or a save does not read
//   tolvo-drive kill --kills N [--from DIR] [--work DIR]
//       kills the game by SIGKILL at seeded moments while it saves, each time
//       in a process of its own, and opens the town after each kill: non-zero
//       unless it shows every creation that had been stored, logs nothing and
//       every save reads (the runs it starts use --play and --look)
//   tolvo-drive play NAME [--shots DIR]
//       runs a scripted player; exits 0 only when it reached its goal and nothing
//       was logged as a warning or an error.

#include "engine/platform/App.h"
#include "tools/drive/Bench.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DyingFileSystem.h"
#include "tools/drive/KillCheck.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Startup.h"
#include "tools/drive/players/Players.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

using namespace Tolvo;
using nlohmann::json;

namespace {

json Answer(Drive::Driver& driver, const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    auto ok = [](json extra = json::object()) {
        extra["ok"] = true;
        return extra;
    };
    auto fail = [](const std::string& why) { return json{{"ok", false}, {"error", why}}; };
    if (verb == "down" || verb == "move") {
        int finger = 0;
        float x = 0;
        float y = 0;
        if (!(in >> finger >> x >> y)) {
            return fail("usage: " + verb + " F X Y");
        }
        verb == "down" ? driver.Down(finger, {x, y}) : driver.Move(finger, {x, y});
        return ok();
    }
    if (verb == "up") {
        int finger = 0;
        if (!(in >> finger)) {
            return fail("usage: up F");
        }
        driver.Up(finger);
        return ok();
    }
    if (verb == "tap") {
        std::string target;
        in >> target;
        return driver.Tap(target) ? ok() : fail("nothing to tap at " + target);
    }
    if (verb == "drag") {
        std::string from;
        std::string to;
        in >> from >> to;
        return driver.Drag(from, to) ? ok() : fail("cannot drag from " + from + " to " + to);
    }
    if (verb == "wait") {
        double seconds = 0;
        if (!(in >> seconds) || seconds < 0) {
            return fail("usage: wait SECONDS");
        }
        driver.Wait(seconds);
        return ok({{"scene", driver.SceneName()}});
    }
    if (verb == "shot") {
        std::string file;
        in >> file;
        return !file.empty() && driver.Shot(file) ? ok({{"file", file}}) : fail("cannot write " + file);
    }
    if (verb == "dump") {
        return ok(driver.Dump());
    }
    if (verb == "log") {
        return ok({{"log", driver.TakeLog()}});
    }
    return fail("unknown command '" + verb + "'");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays Tolvo off screen, by fingers only"};
    Drive::DriverOptions options;
    std::string size = "1280x960";
    std::string playName;
    cli.add_option("--scene", options.scene, "The first scene (the logo by default)");
    cli.add_option("--size", size, "The window's size, WxH");
    cli.add_option("--seed", options.seed, "The random seed");
    cli.add_option("--saves", options.saves, "Where saves go (a new empty folder by default)");
    cli.add_option("--culture", options.culture, "The culture, such as de-DE");
    cli.add_option("--assets", options.assetRoot, "The asset folder (the one beside the program by default)");
    auto* play = cli.add_subcommand("play", "Run a scripted player");
    play->add_option(
            "name", playName,
            "The player: " +
                [] {
                    std::string names;
                    for (auto& n : Drive::Players::Names()) {
                        names += n + " ";
                    }
                    return names;
                }())
        ->required();
    play->add_option("--shots", options.shots, "Where the pictures of each stage go");
    play->fallthrough();
    std::string recordFolder;
    double recordSeconds = 3;
    int recordRate = 30;
    auto* record = cli.add_subcommand("record", "Draw every frame of the first scene into numbered pictures");
    record->add_option("--out", recordFolder, "The folder for the pictures")->required();
    record->add_option("--seconds", recordSeconds, "How long");
    record->add_option("--fps", recordRate, "Pictures a second");
    record->fallthrough();
    long monkeyEvents = 1000;
    auto* monkey =
        cli.add_subcommand("monkey", "Play a scene as a small child would, then let its player finish");
    monkey->add_option("--events", monkeyEvents, "How many touches, drags, holds and releases");
    monkey->add_option("--shots", options.shots, "Where the pictures of the player's stages go");
    monkey->fallthrough();
    auto* bench = cli.add_subcommand("bench", "Measure every scene and print the figures as JSON");
    bench->fallthrough();
    Drive::KillCheck::Options killOptions;
    std::string killPlayer;
    int dieAt = 0;
    std::string journal;
    bool killLook = false;
    auto* kill =
        cli.add_subcommand("kill", "Kill the game while it saves, and open the town after each kill");
    kill->add_option("--kills", killOptions.kills, "How many kills");
    kill->add_option("--from", killOptions.from,
                     "The saves to start from (the whole game played by default)");
    kill->add_option("--work", killOptions.work, "Where the runs keep their saves (a new folder by default)");
    kill->add_option("--play", killPlayer, "Be the run that is killed: play this player");
    kill->add_option("--die-at", dieAt, "The change of the files to die at (never by default)");
    kill->add_option("--journal", journal, "Where the run notes each change and each stored file");
    kill->add_flag("--look", killLook, "Be the run after a kill: open the town and tell what it shows");
    kill->fallthrough();
    // The two programs the benchmark starts to time a first picture against an empty window's.
    auto* firstPicture = cli.add_subcommand("first-picture", "")->group("");
    firstPicture->fallthrough();
    auto* emptyWindow = cli.add_subcommand("empty-window", "")->group("");
    emptyWindow->fallthrough();
    CLI11_PARSE(cli, argc, argv);

    if (sscanf(size.c_str(), "%dx%d", &options.size.x, &options.size.y) != 2 || options.size.x < 320 ||
        options.size.y < 240) {
        std::cerr << "--size takes WxH, such as 1280x960\n";
        return 2;
    }
    if (options.assetRoot.empty()) {
        options.assetRoot = Engine::App::FindAssets(argv[0]);
    }
    if (*emptyWindow) {
        return Drive::Startup::ShowEmptyWindow(options.size);
    }
    Drive::RegisterPlayers();
    if (*firstPicture) {
        return Drive::Startup::ShowFirstPicture(options);
    }
    if (*kill && killPlayer.empty() && !killLook) {
        killOptions.seed = options.seed;
        killOptions.program = std::filesystem::canonical("/proc/self/exe");
        killOptions.assets = options.assetRoot;
        killOptions.size = options.size;
        std::string why;
        if (!Drive::KillCheck(killOptions).Run(why)) {
            std::cerr << "kill: " << why << "\n";
            return 1;
        }
        return 0;
    }
    std::shared_ptr<Drive::DyingFileSystem> dying;
    if (*kill) {
        // Both of the kill check's runs play on the town.
        options.scene = "Map";
        if (!killPlayer.empty()) {
            dying = std::make_shared<Drive::DyingFileSystem>(dieAt, options.seed, journal);
            options.saveFiles = dying;
        }
    }
    // The monkey plays its scene from where the game starts it: the scene is its choice, not the start.
    std::string monkeyScene = options.scene;
    if (*monkey) {
        options.scene = monkeyScene == "MainMenu" ? "" : "Map";
    }
    Drive::Driver driver(options);
    std::string problem;
    if (!driver.Start(problem)) {
        std::cerr << problem << "\n";
        return 1;
    }
    if (*kill) {
        return dying ? Drive::KillCheck::Save(driver, killPlayer, [&] { return dying->Changes(); })
                     : Drive::KillCheck::Look(driver);
    }
    if (*record) {
        bool recorded = driver.Record(recordFolder, recordSeconds, recordRate);
        return recorded && driver.Warnings() == 0 && driver.Errors() == 0 ? 0 : 1;
    }
    if (*monkey) {
        std::string why;
        bool finished = Drive::Monkey(driver, monkeyScene, monkeyEvents).Run(why);
        if (!finished) {
            std::cerr << "monkey: " << why << "\n";
        }
        // A step that threw inside the game is caught and logged there: it fails the run as well.
        for (auto& problemLine : driver.Problems()) {
            std::cerr << "logged: " << problemLine << "\n";
        }
        return finished && driver.Warnings() == 0 && driver.Errors() == 0 ? 0 : 1;
    }
    if (*bench) {
        nlohmann::json figures;
        std::string why;
        if (!Drive::Bench(driver).Run(figures, why)) {
            std::cerr << why << "\n";
            return 1;
        }
        std::cout << figures.dump(2) << std::endl;
        for (auto& problemLine : driver.Problems()) {
            std::cerr << "logged: " << problemLine << "\n";
        }
        return driver.Warnings() == 0 && driver.Errors() == 0 ? 0 : 1;
    }
    if (*play) {
        const Drive::Player* player = Drive::Players::Find(playName);
        if (!player) {
            std::cerr << "no player '" << playName << "'\n";
            return 2;
        }
        bool reached = (*player)(driver);
        if (!reached) {
            std::cerr << "the player " << playName << " did not reach its goal\n";
        }
        for (auto& problemLine : driver.Problems()) {
            std::cerr << "logged: " << problemLine << "\n";
        }
        return reached && driver.Warnings() == 0 && driver.Errors() == 0 ? 0 : 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) {
            continue;
        }
        std::cout << Answer(driver, line).dump() << std::endl;
    }
    return 0;
}
