#pragma once
// The boat shop, played by fingers from the town and back.

namespace Tolvo::Drive {

void RegisterBoatShopPlayer();

}  // namespace Tolvo::Drive
