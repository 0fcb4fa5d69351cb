/*
 * Measures start time and peak memory by launching a program repeatedly as child processes and
 * reading one JSON line from each over a pipe. Compare is the parent side: it alternates two
 * commands, has TimeOneStart spawn, time and reap each child, then writes rounded medians and a
 * ratio into the figures. ShowEmptyWindow and ShowFirstPicture are the child side, and both report
 * through TellPeakMemory once their picture is shown. That line stops the parent's clock as well
 * as carrying the memory figure, so nothing else may reach the standard output before it.
 */
#include "tools/drive/Startup.h"

#include "engine/platform/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "tools/drive/Driver.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Tolvo::Drive {

using nlohmann::json;

namespace {

/// Times each program is started; the median counts.
constexpr int startsEach = 5;
constexpr double kilobytesInMegabyte = 1024;

/// A line of /proc/self/status such as "VmHWM:  123456 kB", in megabytes.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon keeps a key from matching a longer one that begins with it. The number parser
        // skips the blanks and stops at the unit, so "VmHWM:  204800 kB" gives 204800 / 1024 =
        // 200.
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1)) / kilobytesInMegabyte;
        }
    }
    // Also reached when the status file cannot be opened, as the first read then fails.
    return 0;
}

void TellPeakMemory() {
    // The flush matters: output to a pipe is buffered, and the parent would otherwise see the line
    // only when the child exits.
    std::cout << json{{"peak_mb", Startup::PeakMemoryMb()}}.dump() << std::endl;
}

/// Starts the program with its arguments and waits for its one line; the milliseconds from the start
/// until the line came, and what it told, or a problem.
bool TimeOneStart(const std::vector<std::string>& arguments, double& milliseconds, json& told,
                  std::string& problem) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        problem = "cannot make a pipe";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        // These pointers borrow from the arguments, which must outlive the spawn; the list has to
        // end with a null.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end, or the read below would never see the end of the
    // pipe when a child dies without a line.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        problem = "cannot start " + arguments[0];
        return false;
    }
    std::string line;
    char c = 0;
    // Reading byte by byte stops the clock at the newline, so the child's shutdown is not counted.
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // With exceptions off, an empty or broken line gives a discarded value, which the object check
    // below turns away.
    told = json::parse(line, nullptr, false);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !told.is_object()) {
        problem = arguments[0] + " " + arguments.back() + " did not show its picture";
        return false;
    }
    return true;
}

// Sorts its own copy. Five values give the one at index 2; an even count gives the upper of the
// middle two.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

double Startup::PeakMemoryMb() {
    return StatusMegabytes("VmHWM");
}

double Startup::MemoryMb() {
    return StatusMegabytes("VmRSS");
}

int Startup::ShowEmptyWindow(glm::ivec2 size) {
    // The same drawing the game asks for, so that the two differ only by what the game does.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Tolvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
               : nullptr;
    if (!renderer) {
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    // The pixel itself is not used: reading it back makes the drawing finish before the line is
    // told.
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
    TellPeakMemory();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int Startup::ShowFirstPicture(const DriverOptions& options) {
    Driver driver(options);
    std::string problem;
    if (!driver.Start(problem)) {
        std::cerr << problem << "\n";
        return 1;
    }
    // Told the moment the picture is shown, as the empty window tells it: what the game does after
    // showing a frame (reading sharper pages, warming text) belongs to the frames after.
    Engine::Frame::afterShown.insert(Engine::Frame::afterShown.begin(), [] {
        if (Engine::Renderer* renderer = Engine::Renderer::Get()) {
            renderer->Finish();
        }
        TellPeakMemory();
    });
    Engine::Frame::Run(1.0f / static_cast<float>(Engine::SceneManager::TargetFrameRate()), true, true);
    return 0;
}

bool Startup::Compare(const std::string& program, const DriverOptions& options, json& figures,
                      std::string& problem) {
    std::string size = std::to_string(options.size.x) + "x" + std::to_string(options.size.y);
    struct Mode {
        const char* command;
        const char* timeName;
        const char* memoryName;
    };
    // The figure names are read back as literals for the ratio below, so both places must change
    // together.
    constexpr Mode modes[] = {{"empty-window", "empty_window_ms", "empty_window_peak_mb"},
                              {"first-picture", "first_picture_ms", "first_picture_peak_mb"}};
    constexpr std::size_t modeCount = std::size(modes);
    std::array<std::vector<double>, modeCount> times;
    std::array<std::vector<double>, modeCount> peaks;
    // The two take turns, so that what else the machine does meanwhile weighs on both alike.
    for (int start = 0; start < startsEach; ++start) {
        for (std::size_t mode = 0; mode < modeCount; ++mode) {
            double milliseconds = 0;
            json told;
            // The command goes last because the problem text names the mode by the last argument.
            if (!TimeOneStart({program, "--size", size, "--assets", options.assetRoot, modes[mode].command},
                              milliseconds, told, problem)) {
                return false;
            }
            times[mode].push_back(milliseconds);
            peaks[mode].push_back(told.value("peak_mb", 0.0));
        }
    }
    for (std::size_t mode = 0; mode < modeCount; ++mode) {
        figures[modes[mode].timeName] = std::round(Median(times[mode]) * 10) / 10;
        figures[modes[mode].memoryName] = std::round(Median(peaks[mode]) * 10) / 10;
    }
    double empty = figures["empty_window_ms"].get<double>();
    // Worked out from the rounded medians, to two decimals: 500 ms against 120 ms gives 4.17. A
    // zero median gives 0 instead of a division by zero.
    figures["first_picture_ratio"] =
        empty > 0 ? std::round(figures["first_picture_ms"].get<double>() / empty * 100) / 100 : 0;
    return true;
}

}  // namespace Tolvo::Drive
