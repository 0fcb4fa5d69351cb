#pragma once

#include "save/RingCounter.h"

namespace Tolvo {

/// Which of the ten files the next of the animal shop's pets goes to (file "AnimalShop").
class AnimalShopData : public RingCounter {
public:
    AnimalShopData();

    int maxNumberOfAnimals() const { return ringSize; }
    void AdvanceAnimalFileIndex() { Advance(); }
};

}  // namespace Tolvo
