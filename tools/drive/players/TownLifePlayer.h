#pragma once

namespace Tolvo::Drive {

/// Plays the life of the town: switches on the fountains, plants the garden
/// beds, changes the flags, lays characters on towels and under the dryers,
/// taps the parasols and palms, and finds what it left after a restart.
void RegisterTownLifePlayer();

}  // namespace Tolvo::Drive
