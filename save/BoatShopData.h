#pragma once

#include "save/RingCounter.h"

namespace Tolvo {

/// Which of the ten files the next of the boat shop's boats goes to (file "BoatShop").
class BoatShopData : public RingCounter {
public:
    BoatShopData();

    int maxNumberOfBoats() const { return ringSize; }
    void AdvanceBoatFileIndex() { Advance(); }
};

}  // namespace Tolvo
