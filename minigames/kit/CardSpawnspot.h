#pragma once
// A card's place in a shop's row of cards (the pizzeria's recipes, the
// hairdresser's patterns): the card rests there; lifting it tells the row of
// cards, and going back there tells the shop, which lets it shrink to rest.
//
// `Card` is the shop's card, whose `Manager()` is the row of cards that hears
// `OnBlueprintTaken`; `Shop` is the shop's conductor, reached by `Instance()`,
// that hears `OnBlueprintReturned`. A shop names its spot as an alias and
// instantiates it once, in its own source file, where both are complete:
//
//     using RecipeSpawnspot = CardSpawnspot<Recipe, PizzariaManager>;
//     template class CardSpawnspot<Recipe, PizzariaManager>;

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Types.h"
#include "minigames/kit/Spawnspot.h"

namespace Tolvo::Minigames {

template <class Card, class Shop>
class CardSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<CardSpawnspot>& type) { DescribeBase(type); }

    void Start() override;
    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Card> blueprint;
};

template <class Card, class Shop>
void CardSpawnspot<Card, Shop>::Awake() {
    Spawnspot::Awake();
    if (Card* card = GetNode().template GetComponentInChildren<Card>(true)) {
        blueprint = Engine::Ref<Card>(*card);
    }
}

template <class Card, class Shop>
void CardSpawnspot<Card, Shop>::Start() {
    if (Card* card = blueprint.Get()) {
        card->SetSpawnSpot(*this);
    }
}

template <class Card, class Shop>
void CardSpawnspot<Card, Shop>::TakePiece(DraggableObject& piece) {
    auto* card = dynamic_cast<Card*>(&piece);
    if (card && card->Manager()) {
        card->Manager()->OnBlueprintTaken(*card);
    }
}

template <class Card, class Shop>
void CardSpawnspot<Card, Shop>::ReturnPiece(DraggableObject& piece) {
    auto* card = dynamic_cast<Card*>(&piece);
    if (card && Shop::Instance()) {
        Shop::Instance()->OnBlueprintReturned(*card);
    }
}

}  // namespace Tolvo::Minigames
