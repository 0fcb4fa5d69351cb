#pragma once

namespace Tolvo::Drive {

/// From the logo into the menu on a first start, then the intro, the
/// parents' page, a wrong and a right year at the age gate (which opens the
/// link), and a held reset that wipes the saves and asks for the town.
void RegisterFrontScreensPlayer();

}  // namespace Tolvo::Drive
