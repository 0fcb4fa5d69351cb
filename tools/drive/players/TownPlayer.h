#pragma once

namespace Tolvo::Drive {

/// Plays the town: pans and flicks, carries characters into the water and to
/// a shop's door, taps a building, and finds everything in place again.
void RegisterTownPlayer();

}  // namespace Tolvo::Drive
