#pragma once

#include "save/RingCounter.h"

namespace Tolvo {

/// Which of the ten files the next of the pizzeria's pizzas goes to (file "Pizzaria").
class PizzariaData : public RingCounter {
public:
    PizzariaData();

    int maxNumberOfPizzas() const { return ringSize; }
    void AdvancePizzaFileIndex() { Advance(); }
};

}  // namespace Tolvo
