#pragma once

#include "save/RingCounter.h"

namespace Tolvo {

/// Which of the ten files the next of the hairdresser's hairstyles goes to (file "Hairdresser").
class HairdresserData : public RingCounter {
public:
    HairdresserData();

    int maxNumberOfHairstyles() const { return ringSize; }
    void AdvanceHairstyleFileIndex() { Advance(); }
};

}  // namespace Tolvo
