#pragma once
// The steps that the shops' players share: in by a shop's door from the
// town, the sounds heard since a moment, and the pretend payment at the till.

#include "tools/drive/Driver.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <string>

namespace Tolvo::Drive {

/// Whether a sound whose group starts with the prefix was heard since the
/// driver had heard `from` sounds.
bool HeardStartingWith(const Driver& driver, std::size_t from, const std::string& prefix);
/// The smaller angle between two, in degrees.
float AngleApart(float a, float b);
/// Where a point of a shop's canvas shows on the window.
glm::vec2 CanvasToWindow(glm::vec2 canvas);
/// Looks at a shop's door in the town, pictures it as `stage` and taps it;
/// true once the shop's scene has opened. `who` starts each failure's line.
bool EnterByTheDoor(Driver& driver, const std::string& who, const std::string& doorPath,
                    const std::string& scene, const std::string& stage);
/// Taps the till's badge of a shop canvas and pays with the purse's coins,
/// one into each open place of the drawer, picturing the open till and the
/// paid one; true when the coins and the bell were heard.
bool PayAtTheTill(Driver& driver, const std::string& who, const std::string& shop,
                  const std::string& tillStage, const std::string& paidStage, float coinRide);

}  // namespace Tolvo::Drive
