/*
 * Ties the pizzeria's ring counter to its own store file.
 */
#include "save/PizzariaData.h"

#include "save/DataManager.h"

namespace Tolvo {

PizzariaData::PizzariaData() : RingCounter(DataManager::defaultPizzariaFileName) {}

}  // namespace Tolvo
