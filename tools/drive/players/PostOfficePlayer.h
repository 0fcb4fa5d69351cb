#pragma once

namespace Tolvo::Drive {

/// Plays the post office from the town: in by its door, a tap on Zezi and on
/// a slot, a parcel offered to a slot of another shape and refused, every
/// parcel of both rounds posted in its slot, the car driving off; back in
/// the town the new parcel lies in the post car under the star, the car is
/// driven, the parcel is refused at a wrong post box and opened at its own,
/// and its item stands there, also in a second process on the same saves.
void RegisterPostOfficePlayer();

}  // namespace Tolvo::Drive
