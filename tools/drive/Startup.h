#pragma once
// How quickly the game shows its first picture and how much memory it takes, each against an empty SDL
// window on the same machine: the benchmark runs both as programs of their own and times them from
// their start to their first picture.

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <string>

namespace Tolvo::Drive {

struct DriverOptions;

class Startup {
public:
    /// The program's own peak and present resident memory, in megabytes (zero where unknown).
    static double PeakMemoryMb();
    static double MemoryMb();

    /// Run as a program of its own: opens an empty window as the game opens its own, clears and shows
    /// it once, then tells its peak memory as one JSON line on the standard output. Zero when shown.
    static int ShowEmptyWindow(glm::ivec2 size);
    /// Run as a program of its own: starts the game as the driver does, draws and shows its first
    /// picture, then tells its peak memory as one JSON line. Zero when shown.
    static int ShowFirstPicture(const DriverOptions& options);

    /// Starts `program` with each of the two modes a few times and compares their medians:
    /// `first_picture_ms`, `empty_window_ms`, their ratio and the peak memory of both.
    static bool Compare(const std::string& program, const DriverOptions& options, nlohmann::json& figures,
                        std::string& problem);
};

}  // namespace Tolvo::Drive
