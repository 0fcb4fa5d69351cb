/*
 * Binds the shared ring counter to the animal shop's file.
 */
#include "save/AnimalShopData.h"

#include "save/DataManager.h"

namespace Tolvo {

AnimalShopData::AnimalShopData() : RingCounter(DataManager::defaultAnimalShopFileName) {}

}  // namespace Tolvo
