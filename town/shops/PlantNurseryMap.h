#pragma once
// The plant nursery's building in the town: it opens the nursery, the trees
// decorated there stand beside it with their pasta on the crown, and it
// gives the garden beds in front of it the picture of each of their looks.

#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "save/SavedEnumerations.h"
#include "save/TreeData.h"
#include "town/shops/HouseMap.h"

#include <memory>
#include <vector>

namespace Tolvo::Map {

class PlantedTree;
class PlantTile;

class PlantNurseryMap : public ShopArea<PlantNurseryMap, SceneNames::PlantNursery> {
public:
    /// The picture of one look of a garden bed.
    struct PlantNurseryTile {
        PlantTileType tileType = PlantTileType::Tile1;
        Engine::SpriteRef plantTileSprite;
        static void Describe(Engine::Fields<PlantNurseryTile>& fields) {
            fields("tileType", &PlantNurseryTile::tileType)("plantTileSprite",
                                                            &PlantNurseryTile::plantTileSprite);
        }
    };
    /// The town's template of one kind of tree.
    struct TreeTemplate {
        TreeType ofType = TreeType::Circle1;
        Engine::TemplateRef treeTemplate;
        static void Describe(Engine::Fields<TreeTemplate>& fields) {
            fields("ofType", &TreeTemplate::ofType)("treeTemplate", &TreeTemplate::treeTemplate);
        }
    };
    /// The town's picture of one kind of pasta.
    struct PlantNurseryPasta {
        PastaType pastaType = PastaType::Pasta1A;
        Engine::SpriteRef pastaSprite;
        static void Describe(Engine::Fields<PlantNurseryPasta>& fields) {
            fields("pastaType", &PlantNurseryPasta::pastaType)("pastaSprite",
                                                               &PlantNurseryPasta::pastaSprite);
        }
    };

    static void Describe(Engine::Type<PlantNurseryMap>& type) {
        DescribeBase(type);
        type.Setting("plantNurseryTiles", &PlantNurseryMap::plantNurseryTiles)
            .Setting("treeTemplates", &PlantNurseryMap::treeTemplates)
            .Setting("allPastaSpriteTypes", &PlantNurseryMap::allPastaSpriteTypes);
    }

    void Awake() override;
    void Start() override;
    /// The picture of a pasta; none (and an error) when missing.
    Engine::SpriteRef GetSpriteFromPastaType(PastaType type) const;
    /// The picture of a garden bed's look; none (and an error) when missing.
    Engine::SpriteRef GetSpriteFromTileType(PlantTileType type) const;
    const std::vector<Engine::Ref<PlantedTree>>& PlantedTrees() const { return plantedTrees; }

private:
    std::vector<PlantNurseryTile> plantNurseryTiles;
    std::vector<Engine::Ref<PlantTile>> allPlantTiles;
    std::vector<TreeTemplate> treeTemplates;
    std::vector<Engine::Ref<PlantedTree>> plantedTrees;
    std::vector<PlantNurseryPasta> allPastaSpriteTypes;
    std::vector<std::shared_ptr<TreeData>> allTreesData;
};

}  // namespace Tolvo::Map
