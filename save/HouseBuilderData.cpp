/*
 * Ties the house builder's ring counter to its store file.
 */
#include "save/HouseBuilderData.h"

#include "save/DataManager.h"

namespace Tolvo {

HouseBuilderData::HouseBuilderData() : RingCounter(DataManager::defaultHouseBuilderFileName) {}

}  // namespace Tolvo
