/*
 * Binds the shared ring counter to the boat shop's file.
 */
#include "save/BoatShopData.h"

#include "save/DataManager.h"

namespace Tolvo {

BoatShopData::BoatShopData() : RingCounter(DataManager::defaultBoatShopFileName) {}

}  // namespace Tolvo
