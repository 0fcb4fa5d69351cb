#pragma once
// The car shop's building in the town: it opens the car shop, and the cars
// built there appear beside it, made from their records in their colours.

#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "save/CarData.h"
#include "town/shops/HouseMap.h"

namespace Tolvo::Map {

class Car;

class CarShopMap : public ShopArea<CarShopMap, SceneNames::CarShop> {
public:
    struct CarTemplate {
        CarType ofType = CarType::Type1;
        Engine::TemplateRef carTemplate;
        static void Describe(Engine::Fields<CarTemplate>& fields) {
            fields("ofType", &CarTemplate::ofType)("carTemplate", &CarTemplate::carTemplate);
        }
    };
    /// The pictures of every part in one colour, by part type.
    struct MaterialImage {
        CarPartColor colorOf = CarPartColor::Base;
        std::vector<Engine::SpriteRef> imageSprite;
        static void Describe(Engine::Fields<MaterialImage>& fields) {
            fields("colorOf", &MaterialImage::colorOf)("imageSprite", &MaterialImage::imageSprite);
        }
    };

    static void Describe(Engine::Type<CarShopMap>& type) {
        DescribeBase(type);
        type.Setting("CarWash", &CarShopMap::CarWash)
            .Setting("carTemplates", &CarShopMap::carTemplates)
            .Setting("allImageSprites", &CarShopMap::allImageSprites);
    }

    void Start() override;
    /// The picture of a part in a colour; none (and a warning) when missing.
    Engine::SpriteRef GetColoredPart(CarPartType type, CarPartColor color) const;
    void ToggleCarWash(bool isWashing);
    const std::vector<Engine::Ref<Car>>& CarsMade() const { return carsMade; }

private:
    Engine::SoundName CarWash = "[None]";
    std::vector<CarTemplate> carTemplates;
    std::vector<Engine::Ref<Car>> carsMade;
    std::vector<MaterialImage> allImageSprites;
};

}  // namespace Tolvo::Map
