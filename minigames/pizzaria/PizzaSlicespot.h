#pragma once
// One of the pizza's nine slices: it takes one topping, if the card allows
// it, and turns it to the angle of its kind on this slice, so that the
// toppings lie round the pizza like the slices.

#include "minigames/kit/Dropspot.h"
#include "minigames/pizzaria/PizzariaEnums.h"

namespace Tolvo::Minigames::Pizzaria {

class PizzaArea;

class PizzaSlicespot : public Dropspot {
public:
    static void Describe(Engine::Type<PizzaSlicespot>& type) {
        DescribeBase(type);
        type.Setting("slicePosition", &PizzaSlicespot::slicePosition);
    }

    /// Asks the card; Radu reacts to every judged topping.
    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void DraggableHoveringOver(DropspotPiece& piece) override;
    void RemovePiece(DropspotPiece* piece) override;
    PizzaSlicePosition SlicePosition() const { return slicePosition; }

protected:
    void Awake() override;
    void PlacingPiece(DropspotPiece& piece) override;

private:
    PizzaSlicePosition slicePosition = PizzaSlicePosition::Slice1;
    Engine::Ref<PizzaArea> scriptPizzaArea;
};

}  // namespace Tolvo::Minigames::Pizzaria
