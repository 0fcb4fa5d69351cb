#pragma once

#include "save/RingCounter.h"

namespace Tolvo {

/// Which of the ten files the next of the house builder's houses goes to (file "HouseBuilder").
class HouseBuilderData : public RingCounter {
public:
    HouseBuilderData();

    int maxNumberOfHouses() const { return ringSize; }
    void AdvanceHouseFileIndex() { Advance(); }
};

}  // namespace Tolvo
