#pragma once

#include "save/RingCounter.h"

namespace Tolvo {

/// Which of the ten files the next of the car shop's cars goes to (file "CarShop").
class CarShopData : public RingCounter {
public:
    CarShopData();

    int maxNumberOfCars() const { return ringSize; }
    void AdvanceCarFileIndex() { Advance(); }
};

}  // namespace Tolvo
