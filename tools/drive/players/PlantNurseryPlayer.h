#pragma once

namespace Tolvo::Drive {

/// Plays the plant nursery from the town: in by its door (after as many
/// short visits as the seed asks, each offering the next group of trees), a
/// tree chosen by the seed, a mistake on the way, the bags, a pasta on every
/// place of the crown, the payment, and the tree found in the town with the
/// same pasta on each place, also in a second process on the same saves.
void RegisterPlantNurseryPlayer();

}  // namespace Tolvo::Drive
