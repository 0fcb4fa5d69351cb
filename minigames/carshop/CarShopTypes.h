#pragma once
// Registers the car shop's components, so that its scene can name them.

namespace Tolvo::Minigames::CarShop {

void RegisterCarShopTypes();

}  // namespace Tolvo::Minigames::CarShop
