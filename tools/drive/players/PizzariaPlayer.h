#pragma once

namespace Tolvo::Drive {

/// Plays the pizzeria from the town: in by its door, a card chosen by the
/// seed, a mistake on the way, nine toppings, the payment, and the pizza
/// found in the town as it lay, also in a second process on the same saves.
void RegisterPizzariaPlayer();

}  // namespace Tolvo::Drive
