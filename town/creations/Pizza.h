#pragma once
// A pizza the child made in the pizzeria, standing in the town with every
// topping where and how it lay on the pizza. It is dragged about and sticks
// to a character like any small thing, and keeps its place in its record.

#include "save/PizzaData.h"
#include "town/characters/CharacterBase.h"
#include "town/stickers/StickerObject.h"

#include <memory>

namespace Tolvo::Map {

class Pizza : public StickerObject {
public:
    static void Describe(Engine::Type<Pizza>& type) {
        DescribeBase(type);
        type.Setting("partTemplate", &Pizza::partTemplate);
    }

    /// Places the pizza by its record and lays its toppings on it.
    void MakePizza(std::shared_ptr<PizzaData> pizzaData);
    const PizzaData* Record() const { return thisPizzaData.get(); }

protected:
    void SavePosition() override;

private:
    void MakeToppings();

    std::shared_ptr<PizzaData> thisPizzaData;
    Engine::Ref<Engine::Node> partTemplate;
};

}  // namespace Tolvo::Map
