/*
 * Binds the shared ring counter to the car shop's file.
 */
#include "save/CarShopData.h"

#include "save/DataManager.h"

namespace Tolvo {

CarShopData::CarShopData() : RingCounter(DataManager::defaultCarShopFileName) {}

}  // namespace Tolvo
