#pragma once
// The animal shop, played by fingers from the town and back.

namespace Tolvo::Drive {

void RegisterAnimalShopPlayer();

}  // namespace Tolvo::Drive
