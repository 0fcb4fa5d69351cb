#pragma once
// The boat shop's building in the town: it opens the boat shop, and the boats
// built there come out on the water beside it, each in the looks it was built
// with, and sail on the water's map.

#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "save/BoatData.h"
#include "town/shops/HouseMap.h"

#include <vector>

namespace Tolvo::Map {

class Boat;

class BoatShopMap : public ShopArea<BoatShopMap, SceneNames::BoatShop> {
public:
    struct BoatTemplate {
        BoatType ofType = BoatType::Type1;
        Engine::TemplateRef boatTemplate;
        static void Describe(Engine::Fields<BoatTemplate>& fields) {
            fields("ofType", &BoatTemplate::ofType)("boatTemplate", &BoatTemplate::boatTemplate);
        }
    };
    /// The pictures of one shape's parts, by look.
    struct PartVariationSprites {
        BoatPartShape typeOf = BoatPartShape::Shape1;
        std::vector<Engine::SpriteRef> variationSprites;
        static void Describe(Engine::Fields<PartVariationSprites>& fields) {
            fields("typeOf", &PartVariationSprites::typeOf)("variationSprites",
                                                            &PartVariationSprites::variationSprites);
        }
    };

    static void Describe(Engine::Type<BoatShopMap>& type) {
        DescribeBase(type);
        type.Setting("waterMap", &BoatShopMap::waterMap)
            .Setting("boatTemplates", &BoatShopMap::boatTemplates)
            .Setting("allPartVariationSprites", &BoatShopMap::allPartVariationSprites);
    }

    void Start() override;
    /// The picture of a part's look; none (and an error) when missing.
    Engine::SpriteRef GetSpriteFromPartVariation(BoatPartShape shapeType, BoatPartVariation variation) const;
    const std::vector<Engine::Ref<Boat>>& BoatsMade() const { return boatsMade; }

private:
    Engine::Ref<Engine::NavMeshSurface> waterMap;
    std::vector<BoatTemplate> boatTemplates;
    std::vector<PartVariationSprites> allPartVariationSprites;
    std::vector<Engine::Ref<Boat>> boatsMade;
};

}  // namespace Tolvo::Map
