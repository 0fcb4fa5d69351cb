/*
 * Ties the hairdresser's ring counter to its own store file.
 */
#include "save/HairdresserData.h"

#include "save/DataManager.h"

namespace Tolvo {

HairdresserData::HairdresserData() : RingCounter(DataManager::defaultHairdresserFileName) {}

}  // namespace Tolvo
