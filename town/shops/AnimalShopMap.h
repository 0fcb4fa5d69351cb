#pragma once
// The animal shop's building in the town: it opens the animal shop, and the
// pets built there come out beside it, each with its eyes and food pieces.
// It also keeps the sound of the town's fountains: the water is heard while
// any fountain runs on screen.

#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "save/SavedEnumerations.h"
#include "town/shops/HouseMap.h"

#include <vector>

namespace Tolvo::Map {

class Animal;
class Fountain;

class AnimalShopMap : public ShopArea<AnimalShopMap, SceneNames::AnimalShop> {
public:
    struct AnimalTemplate {
        AnimalType ofType = AnimalType::Shape1;
        Engine::TemplateRef animalTemplate;
        static void Describe(Engine::Fields<AnimalTemplate>& fields) {
            fields("ofType", &AnimalTemplate::ofType)("animalTemplate", &AnimalTemplate::animalTemplate);
        }
    };
    /// The picture of one kind of piece.
    struct AnimalParts {
        AnimalPartType partType = AnimalPartType::Eye1;
        Engine::SpriteRef partSprite;
        static void Describe(Engine::Fields<AnimalParts>& fields) {
            fields("partType", &AnimalParts::partType)("partSprite", &AnimalParts::partSprite);
        }
    };

    static void Describe(Engine::Type<AnimalShopMap>& type) {
        DescribeBase(type);
        type.Setting("WaterFountain", &AnimalShopMap::WaterFountain)
            .Setting("animalTemplates", &AnimalShopMap::animalTemplates)
            .Setting("allAnimalPartSpriteTypes", &AnimalShopMap::allAnimalPartSpriteTypes)
            .Handler("OnFountainActive", &AnimalShopMap::OnFountainActive);
    }

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    /// Plays the water when a fountain runs on screen (unless it plays
    /// already), and stops it when none does; each fountain calls it when
    /// it starts, stops, comes on screen or leaves it.
    void OnFountainActive();
    /// The picture of a kind of piece; none (and an error) when missing.
    Engine::SpriteRef GetSpriteFromPartType(AnimalPartType type) const;
    const std::vector<Engine::Ref<Animal>>& AnimalsMade() const { return animalsMade; }

private:
    Engine::SoundName WaterFountain = "[None]";
    std::vector<AnimalTemplate> animalTemplates;
    std::vector<AnimalParts> allAnimalPartSpriteTypes;
    std::vector<Engine::Ref<Fountain>> fountains;
    std::vector<Engine::Ref<Animal>> animalsMade;
};

}  // namespace Tolvo::Map
