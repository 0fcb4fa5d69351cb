/*
 * Paints one row of an order: its pictures, its dots and its tick. DotColorSetup must come before
 * OrderDotsSetup, because it resets the wanted number to the count of all dots; ChangeDotCount
 * then compares the placed toppings with that number.
 */
#include "minigames/pizzaria/IngredientInfoView.h"

#include "engine/scene/Node.h"

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

void IngredientInfoView::DotColorSetup(const std::vector<Color>& colors) {
    totalDotsCount = static_cast<int>(dotImages.size());
    usedDotsNumber = totalDotsCount;
    // The list must hold at least three colours in this order, as at() throws on a shorter one.
    blueColor = colors.at(0);
    greenColor = colors.at(1);
    redColor = colors.at(2);
}

void IngredientInfoView::SetPicture(Image* image, const SpriteRef& sprite) {
    if (image) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

void IngredientInfoView::NumberSetup(const SpriteRef& numberSprite) {
    SetPicture(countImage.Get(), numberSprite);
}

void IngredientInfoView::IngredientSetup(const SpriteRef& ingredientSprite) {
    SetPicture(ingredientImage.Get(), ingredientSprite);
}

void IngredientInfoView::OrderDotsSetup(int number) {
    usedDotsNumber = number;
    for (int dot = 0; dot < static_cast<int>(dotImages.size()); ++dot) {
        if (Image* image = dotImages[static_cast<size_t>(dot)].Get()) {
            image->GetNode().SetActive(dot < number);
        }
    }
}

void IngredientInfoView::ChangeDotCount(int dotCount) {
    const bool isTooMany = dotCount > usedDotsNumber;
    for (int dot = 0; dot < usedDotsNumber && dot < static_cast<int>(dotImages.size()); ++dot) {
        if (Image* image = dotImages[static_cast<size_t>(dot)].Get()) {
            // With three wanted, two placed give green, green, blue and no tick; three give all
            // green and the tick; four turn all three red and hide the tick.
            image->SetColor(isTooMany ? redColor : dot < dotCount ? greenColor : blueColor);
        }
    }
    if (Image* tick = checkmarkImage.Get()) {
        tick->GetNode().SetActive(!isTooMany && dotCount == usedDotsNumber);
    }
}

}  // namespace Tolvo::Minigames::Pizzaria
