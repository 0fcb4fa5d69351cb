/*
 * Plays the game through once, then times its scenes frame by frame and gathers the results into
 * one JSON object. Run fixes the order, and the steps lean on each other: the play leaves the
 * creations that FillTown copies, and the bare scene left open makes the later opening of the town
 * a real scene change. Within a step, Open changes the scene, Measure collects raw times and Entry
 * boils them down to the reported figures. A step that fails puts its reason in problem and ends
 * the run, leaving the figures incomplete.
 */
#include "tools/drive/Bench.h"

#include "tools/drive/Startup.h"

#include "app/SceneNames.h"
#include "app/SessionManager.h"
#include "engine/core/Random.h"
#include "engine/platform/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Types.h"
#include "engine/ui/EventSystem.h"
#include "save/DataManager.h"
#include "town/shops/CarShopMap.h"
#include "town/vehicles/Car.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace Tolvo::Drive {

using namespace Engine;
using nlohmann::json;

namespace {

// Undrawn frames timed in a measure. The 99th percentile is taken from these, so a much smaller
// number would leave it resting on the single slowest frame.
constexpr int stepFrames = 600;
constexpr int drawnFrames = 180;
constexpr double megabyte = 1024.0 * 1024.0;
// Limit for one scene change, in seconds. Open turns it into a number of frames for its own loop
// and hands it to WaitUntil as seconds.
constexpr double sceneChangeSeconds = 10;
/// Scene changes over which memory must not grow, and the frames drawn in each scene meanwhile.
constexpr int sceneChanges = 100;
// Drawing after each change makes the scene load what it shows, so that this is part of the memory
// compared.
constexpr int framesDrawnAfterChange = 30;

using Watch = std::chrono::steady_clock;

// The steady clock never jumps back, so a change of the system's time cannot spoil a measurement.
double MillisecondsSince(Watch::time_point start) {
    return std::chrono::duration<double, std::milli>(Watch::now() - start).count();
}

// Sorts a copy of the values and picks the nearest one, without blending neighbours. For 600 steps
// and 0.99 the index is 0.99 * 599 = 593.01, so 593, with six slower steps above it. For 180
// frames and 0.5 it is 89.5, which llround takes up to 90, the upper of the two middle values. No
// values give 0.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(std::llround(fraction * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

// The game is stepped by this fixed time whatever a frame really took, so a slow machine runs the
// same number of steps as a fast one.
float FrameSeconds() {
    return 1.0f / static_cast<float>(SceneManager::TargetFrameRate());
}

/// The kinds of creation, by the base name of their ten files and of their ring's counter file.
struct CreationFiles {
    // Stem of the numbered saves: "Car" stands for Car1.json to Car10.json, of which the first is
    // the one copied.
    const char* record;
    // Stem of the single file that holds oldestFileIndex for this kind.
    const char* counter;
};
constexpr CreationFiles creationKinds[] = {
    {"Car", "CarShop"},
    {"Boat", "BoatShop"},
    {"Animal", "AnimalShop"},
    {"Pizza", "Pizzaria"},
    {"Hairstyle", "Hairdresser"},
    {"House", "HouseBuilder"},
    {"PlantedTree", "PlantNursery"},
};
constexpr int creationsPerKind = 10;
constexpr int parcelShapes = 3;
constexpr int parcelLooks = 8;
constexpr int parcelsInTown = 18;
/// How far apart, in world units, the copies of a creation are set about the first.
constexpr float copySpread = 1.2f;

/// The scene of the bare measure: one picture stretched over the whole screen.
constexpr const char* bareScene = R"(# One picture over the whole screen: what a frame costs at the least.
atlases: [logo]
nodes:
  - name: Canvas
    Canvas: {sortingOrder: 0}
    children:
      - name: Picture
        anchor: stretch
        Image: {sprite: logo/sky, raycastTarget: false}
)";

}  // namespace

// loadMs is the longest single frame of the change, not the sum, because the loading falls into
// one frame among many light ones. If the scene is already the active one, the loop does not run
// and loadMs stays 0, so a caller who wants a load time must come from another scene.
bool Bench::Open(const std::string& scene, double& loadMs, std::string& problem) {
    SessionManager* session = SessionManager::Instance();
    int value = 0;
    if (!session || !Enums::Lookup(typeid(SceneNames), scene, value)) {
        problem = "no scene " + scene;
        return false;
    }
    session->LoadScene(static_cast<SceneNames>(value));
    loadMs = 0;
    // Ten seconds counted in frames, not by the clock on the wall: at a target rate of 60 that is
    // about 600 frames.
    double giveUp = sceneChangeSeconds / FrameSeconds();
    for (int frame = 0; driver.SceneName() != scene; ++frame) {
        if (frame > giveUp) {
            problem = "the scene " + scene + " did not open";
            return false;
        }
        auto start = Watch::now();
        Frame::Run(FrameSeconds(), false, false);
        loadMs = std::max(loadMs, MillisecondsSince(start));
    }
    // The scene is active before its loading screen has gone, and frames measured now would
    // include the screen's work. The result of this wait is not looked at, so only the loop above
    // can make the opening fail.
    driver.WaitUntil([&] { return !session->IsLoadingScene() && !session->IsShowingLoadingScreen(); },
                     sceneChangeSeconds);
    return true;
}

// Does the undrawn frames first and the drawn ones after, in whatever scene is open. eachFrame is
// called before the clock starts, so its own cost is in neither list.
Bench::Timings Bench::Measure(const std::function<void(int frame)>& eachFrame) {
    Timings timings;
    Renderer* renderer = Renderer::Get();
    for (int frame = 0; frame < stepFrames; ++frame) {
        eachFrame(frame);
        auto start = Watch::now();
        Frame::Run(FrameSeconds(), false, false);
        timings.stepsMs.push_back(MillisecondsSince(start));
    }
    for (int frame = 0; frame < drawnFrames; ++frame) {
        // The count runs on from the undrawn part, 600 to 779, so that a movement worked out from
        // it continues without a jump.
        eachFrame(stepFrames + frame);
        auto start = Watch::now();
        Frame::Run(FrameSeconds(), true, false);
        if (renderer) {
            // Finishing inside the timed span charges the frame with its drawing as well as with
            // handing that drawing over.
            renderer->Finish();
        }
        timings.framesMs.push_back(MillisecondsSince(start));
    }
    // Draw calls come from the last drawn frame alone, and the texture size is what is held at
    // this moment; neither is an average.
    timings.drawCalls = renderer ? renderer->DrawCallsLastFrame() : 0;
    timings.textureMb = static_cast<double>(Texture::LiveBytes()) / megabyte;
    return timings;
}

json Bench::Entry(double loadMs, const Timings& timings) const {
    // Keeps three decimals: 1.23456 becomes 1.235.
    auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    return {{"load_ms", rounded(loadMs)},
            {"step_ms_p99", rounded(Percentile(timings.stepsMs, 0.99))},
            {"frame_ms_median", rounded(Percentile(timings.framesMs, 0.5))},
            {"draw_calls", timings.drawCalls},
            {"texture_mb", rounded(timings.textureMb)}};
}

// Works on the save files only and changes no open scene, so it has to run before the town is
// opened. Existing files numbered 2 to 10 are overwritten.
void Bench::FillTown() {
    std::filesystem::path saves = driver.Options().saves;
    for (const CreationFiles& kind : creationKinds) {
        std::filesystem::path first = saves / (std::string(kind.record) + "1.json");
        std::ifstream in(first);
        // Parsing without exceptions gives a discarded value for a missing or broken file. That
        // kind is then skipped whole, its counter file included.
        json record = json::parse(in, nullptr, false);
        if (record.is_discarded()) {
            continue;
        }
        for (int copy = 2; copy <= creationsPerKind; ++copy) {
            json placed = record;
            // A copy stands beside the first, not on the hoop or window the first may stand on.
            for (auto& [key, value] : placed.items()) {
                // rfind with position 0 can match only at the start of the key, which makes it a
                // test for the prefix. Only booleans are changed, so other values under such keys
                // keep their type.
                if (key.rfind("isStandingOn", 0) == 0 && value.is_boolean()) {
                    value = false;
                }
            }
            if (placed.contains("mapPosition") && placed["mapPosition"].is_array()) {
                // Only the first two numbers are moved, each by up to 1.2 either way; anything
                // after them in the array is kept.
                placed["mapPosition"][0] =
                    placed["mapPosition"][0].get<float>() + Random::Range(-copySpread, copySpread);
                placed["mapPosition"][1] =
                    placed["mapPosition"][1].get<float>() + Random::Range(-copySpread, copySpread);
            }
            // The stream is a temporary, so the file is written out and closed at the end of this
            // statement.
            std::ofstream(saves / (std::string(kind.record) + std::to_string(copy) + ".json"))
                << placed.dump(2);
        }
        // All ten are there: the oldest is the first.
        std::ofstream(saves / (std::string(kind.counter) + ".json")) << json{{"oldestFileIndex", 1}}.dump(2);
    }
    for (int parcel = 0; parcel < parcelsInTown; ++parcel) {
        // The three remainders vary the parcels: number 10 gets 1, {1, 2}. Numbers 0 and 9 share
        // the first value and the shape, but their looks are 0 and 1.
        DataManager::MakeNewPackage(parcel % 9, {parcel % parcelShapes, parcel % parcelLooks});
    }
}

bool Bench::MeasureBare(json& figures, std::string& problem) {
    // The file lies beside the saves folder, not in it, and the process number keeps benchmarks
    // running at once from sharing it.
    std::filesystem::path file = std::filesystem::path(driver.Options().saves).parent_path() /
                                 ("tolvo-bench-" + std::to_string(::getpid()) + ".scene.yaml");
    std::ofstream(file) << bareScene;
    SceneManager::Get().AddScene("Bare", file.string());
    auto start = Watch::now();
    bool loaded = SceneManager::Get().LoadNow("Bare");
    double loadMs = MillisecondsSince(start);
    std::error_code ignored;
    // Removed before the result is checked, so a failed load leaves no file behind. An error in
    // removing it does not matter to the figures.
    std::filesystem::remove(file, ignored);
    if (!loaded) {
        problem = "the bare scene did not load";
        return false;
    }
    figures["Bare"] = Entry(loadMs, Measure([](int) {}));
    return true;
}

bool Bench::MeasureFullTown(json& figures, std::string& problem) {
    // The copies must be on disk before the town opens, and the town must not be the scene already
    // open, or Open would return at once without loading it.
    FillTown();
    double loadMs = 0;
    if (!Open("Map", loadMs, problem)) {
        return false;
    }
    Map::CarShopMap* cars = Map::CarShopMap::Instance();
    if (!cars || cars->CarsMade().empty() || !cars->CarsMade().back()) {
        problem = "the full town has no car to drive";
        return false;
    }
    Renderer* renderer = Renderer::Get();
    Node& car = cars->CarsMade().back()->GetNode();
    // The finger starts on the last car of the list, or in the middle of the window when the car
    // has no window point.
    glm::vec2 start = driver.WindowPointOf(car).value_or(glm::vec2(driver.Options().size) / 2.0f);
    constexpr int finger = 1;
    constexpr float reachPixels = 160;
    constexpr float framesPerSweep = 240;
    auto toScreen = [&](glm::vec2 pixel) { return renderer ? renderer->WindowToScreen(pixel) : pixel; };
    // The event system is called directly because the driver's Down and Move each run a frame of
    // their own, which would fall outside the timing.
    EventSystem::Get().FingerDown(finger, toScreen(start));
    // The finger sweeps to and fro along the road, and the car follows it.
    Timings timings = Measure([&](int frame) {
        // One full sweep takes 240 frames: at frame 60 the finger is 160 pixels right of its
        // start, at 120 back on it and at 180 as far to the left.
        float phase = std::sin(static_cast<float>(frame) / framesPerSweep * 6.2831853f);
        EventSystem::Get().FingerMove(finger, toScreen(start + glm::vec2(phase * reachPixels, 0)));
    });
    EventSystem::Get().FingerUp(finger, toScreen(start));
    figures["FullTown"] = Entry(loadMs, timings);
    // Added after the entry, since assigning the entry replaces whatever was stored under this
    // key.
    figures["FullTown"]["creations"] = static_cast<int>(std::size(creationKinds)) * creationsPerKind;
    figures["FullTown"]["parcels"] = parcelsInTown;
    return true;
}

std::vector<std::string> Bench::SceneList() {
    std::vector<std::string> scenes;
    // Walks the enum's values from 0 up to Pizzaria, so a scene added after Pizzaria is not
    // measured until this bound is moved.
    for (int value = 0; value <= static_cast<int>(SceneNames::Pizzaria); ++value) {
        std::string scene = SceneName(static_cast<SceneNames>(value));
        if (SceneManager::Get().HasScene(scene)) {
            scenes.push_back(scene);
        }
    }
    return scenes;
}

bool Bench::MeasureSceneChanges(json& figures, std::string& problem) {
    std::vector<std::string> scenes = SceneList();
    // With a single scene Open would find it already active and nothing would be changed.
    if (scenes.size() < 2) {
        problem = "too few scenes to change between";
        return false;
    }
    // The first round through every scene fills what is kept for the whole run; after it nothing may
    // grow. Memory is compared at the end of each round, in the same scene.
    double memoryAfterRound = 0;
    double texturesAfterRound = 0;
    double memoryAfterLastRound = 0;
    // What the heap holds in use, beside what is resident: where the two part, the allocator's
    // free pieces between used ones have grown, not what the game keeps.
    double heapAfterRound = 0;
    double heapAfterLastRound = 0;
    double texturesAfterLastRound = 0;
    for (int change = 0; change < sceneChanges; ++change) {
        double loadMs = 0;
        if (!Open(scenes[static_cast<std::size_t>(change) % scenes.size()], loadMs, problem)) {
            return false;
        }
        for (int frame = 0; frame < framesDrawnAfterChange; ++frame) {
            Frame::Run(FrameSeconds(), true, false);
        }
        // The driver keeps each line logged and sound heard for a player to read: that record is not
        // the game's memory, and the benchmark takes it as a player would.
        driver.TakeLog();
        // True on the last scene of each full round. With 12 scenes that is after changes 12, 24
        // and so on to 96; the last four changes are made but not compared. Growth needs two full
        // rounds, so at most 50 scenes; with more, first and last are the same reading.
        if ((change + 1) % static_cast<int>(scenes.size()) == 0) {
            // What the allocator keeps free for later is given back first: only what is held counts.
            malloc_trim(0);
            memoryAfterLastRound = Startup::MemoryMb();
            heapAfterLastRound = static_cast<double>(mallinfo2().uordblks) / megabyte;
            texturesAfterLastRound = static_cast<double>(Texture::LiveBytes()) / megabyte;
            if (change + 1 == static_cast<int>(scenes.size())) {
                memoryAfterRound = memoryAfterLastRound;
                heapAfterRound = heapAfterLastRound;
                texturesAfterRound = texturesAfterLastRound;
            }
        }
    }
    auto rounded = [](double value) { return std::round(value * 10) / 10; };
    figures["scene_changes"] = sceneChanges;
    figures["memory_mb_after_first_round"] = rounded(memoryAfterRound);
    figures["memory_mb_after_last_round"] = rounded(memoryAfterLastRound);
    figures["memory_growth_mb"] = rounded(memoryAfterLastRound - memoryAfterRound);
    figures["heap_in_use_growth_mb"] = rounded(heapAfterLastRound - heapAfterRound);
    figures["texture_growth_mb"] = rounded(texturesAfterLastRound - texturesAfterRound);
    return true;
}

bool Bench::MeasureInstall(json& figures, std::string& problem) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tolvo-bench-install-" + std::to_string(::getpid()));
    // The paths are quoted because they may hold spaces. The installer's own output is thrown
    // away, as standard output is where the JSON is printed.
    std::string command = fmt::format("\"{}\" --install \"{}\" --prefix \"{}\" > /dev/null",
                                      TOLVO_CMAKE_COMMAND, TOLVO_BUILD_DIR, folder.string());
    bool installed = std::system(command.c_str()) == 0;
    std::uintmax_t bytes = 0;
    std::error_code error;
    // Errors go into the code instead of being thrown. A folder that was never made ends the loop
    // at once with 0 bytes, which is reported as a failure below.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file()) {
            bytes += it->file_size();
        }
    }
    std::filesystem::remove_all(folder, error);
    if (!installed || bytes == 0) {
        problem = "the game could not be installed to be measured";
        return false;
    }
    figures["installed_mb"] = std::round(static_cast<double>(bytes) / megabyte * 10) / 10;
    return true;
}

bool Bench::Run(json& figures, std::string& problem) {
    // Everything is made once, with fingers, so that each shop has its creation to copy.
    const Player* all = Players::Find("all");
    if (!all || !(*all)(driver)) {
        problem = "the game could not be played through before measuring";
        return false;
    }
    figures = json::object();
    for (const std::string& scene : SceneList()) {
        double loadMs = 0;
        if (!Open(scene, loadMs, problem)) {
            return false;
        }
        figures[scene] = Entry(loadMs, Measure([](int) {}));
    }
    if (!MeasureBare(figures, problem)) {
        return false;
    }
    if (!MeasureFullTown(figures, problem)) {
        return false;
    }
    json& whole = figures["Game"];
    if (!MeasureSceneChanges(whole, problem) || !MeasureInstall(whole, problem)) {
        return false;
    }
    // Read after all the measuring in this process, so it covers the full town and the scene
    // changes too.
    whole["peak_mb"] = std::round(Startup::PeakMemoryMb() * 10) / 10;
    std::error_code error;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    // If the program's path cannot be read, the comparison is not started and problem is still
    // empty, so the text below is used; a reason given by the comparison is kept.
    if (error || !Startup::Compare(program, driver.Options(), whole, problem)) {
        problem = problem.empty() ? "cannot find the benchmark's own program" : problem;
        return false;
    }
    // Needs empty_window_peak_mb to be in the object by now: get would throw on a missing number.
    whole["peak_mb_above_empty_window"] =
        std::round((whole["peak_mb"].get<double>() - whole["empty_window_peak_mb"].get<double>()) * 10) / 10;
    if (Renderer* renderer = Renderer::Get()) {
        figures["renderer"] = renderer->BackendName();
    }
    return true;
}

}  // namespace Tolvo::Drive
