#pragma once
// One row of the order list beside the pizza: a topping, its number, and a
// dot for each topping of it the pizza wants. A dot turns green when a
// topping lands, all turn red when there are too many, and a tick shows when
// the row is done, so the list reads by counting alone.

#include "engine/render/Sprite.h"
#include "engine/scene/Color.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Tolvo::Minigames::Pizzaria {

class IngredientInfoView : public Engine::Component {
public:
    static void Describe(Engine::Type<IngredientInfoView>& type) {
        type.Setting("countImage", &IngredientInfoView::countImage)
            .Setting("ingredientImage", &IngredientInfoView::ingredientImage)
            .Setting("checkmarkImage", &IngredientInfoView::checkmarkImage)
            .Setting("dotImages", &IngredientInfoView::dotImages);
    }

    /// Takes the three colours: not yet placed, placed, too many.
    void DotColorSetup(const std::vector<Engine::Color>& colors);
    void NumberSetup(const Engine::SpriteRef& numberSprite);
    void IngredientSetup(const Engine::SpriteRef& ingredientSprite);
    /// Shows as many dots as the row wants.
    void OrderDotsSetup(int number);
    /// Colours the dots for that many toppings on the pizza.
    void ChangeDotCount(int dotCount);
    int UsedDotsNumber() const { return usedDotsNumber; }

private:
    static void SetPicture(Engine::Image* image, const Engine::SpriteRef& sprite);

    Engine::Ref<Engine::Image> countImage;
    Engine::Ref<Engine::Image> ingredientImage;
    Engine::Ref<Engine::Image> checkmarkImage;
    std::vector<Engine::Ref<Engine::Image>> dotImages;
    int totalDotsCount = 0;
    Engine::Color blueColor;
    Engine::Color greenColor;
    Engine::Color redColor;
    int usedDotsNumber = 0;
};

}  // namespace Tolvo::Minigames::Pizzaria
