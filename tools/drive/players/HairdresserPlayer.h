#pragma once

namespace Tolvo::Drive {

/// Plays the hairdresser from the town: in by its door, a card chosen by the
/// seed, a mistake on the way, every angle of the card filled, the payment,
/// and the customer found on the next seat of the town with every petal and
/// twin as they lay, also in a second process on the same saves.
void RegisterHairdresserPlayer();

}  // namespace Tolvo::Drive
