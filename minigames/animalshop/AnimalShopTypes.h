#pragma once

namespace Tolvo::Minigames::AnimalShop {

/// Registers the animal shop's components for its scene.
void RegisterAnimalShopTypes();

}  // namespace Tolvo::Minigames::AnimalShop
