#pragma once
// The game's benchmark, not a test: measures every scene at the window's size and tells the figures as
// one JSON object. For each scene: the load, the game's work in a frame without drawing (its 99th
// percentile), a whole frame drawn and finished (its median), the draw calls and the textures held.
// Besides the scenes, "FullTown" (the town holding ten creations of each kind, 18 parcels, a car being
// driven) and "Bare" (one picture over the whole screen), against which the others are judged. Under
// "Game": the first picture's time against an empty window's, the peak memory against the empty
// window's, the memory's growth over a hundred scene changes, and the installed game's size.

#include "tools/drive/Driver.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tolvo::Drive {

class Bench {
public:
    explicit Bench(Driver& driver) : driver(driver) {}

    /// Plays one of everything first (so that every shop has made something), then measures. False with
    /// a problem when a scene does not open or the play does not finish.
    bool Run(nlohmann::json& figures, std::string& problem);

private:
    struct Timings {
        std::vector<double> stepsMs;
        std::vector<double> framesMs;
        int drawCalls = 0;
        double textureMb = 0;
    };

    /// Opens a scene through the session as a door would; the milliseconds of the frame that loaded it.
    bool Open(const std::string& scene, double& loadMs, std::string& problem);
    /// Runs the scene for a while undrawn, then drawn; `eachFrame` acts before every frame.
    Timings Measure(const std::function<void(int frame)>& eachFrame);
    nlohmann::json Entry(double loadMs, const Timings& timings) const;
    /// Fills the saves with ten creations of each kind from the one that each shop made, and 18 parcels.
    void FillTown();
    bool MeasureBare(nlohmann::json& figures, std::string& problem);
    bool MeasureFullTown(nlohmann::json& figures, std::string& problem);
    /// Changes scene a hundred times, drawing each a while: the memory held after the first round and
    /// how much it grew by the end.
    bool MeasureSceneChanges(nlohmann::json& figures, std::string& problem);
    /// Installs the build the benchmark belongs to into a folder of its own and tells its size.
    bool MeasureInstall(nlohmann::json& figures, std::string& problem);
    static std::vector<std::string> SceneList();

    Driver& driver;
};

}  // namespace Tolvo::Drive
