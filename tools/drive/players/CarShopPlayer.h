#pragma once
// The car shop, played by fingers from the town and back.

namespace Tolvo::Drive {

void RegisterCarShopPlayer();

}  // namespace Tolvo::Drive
