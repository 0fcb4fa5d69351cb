#pragma once
// The plant nursery's building in the town: it opens the nursery, and the
// trees decorated there stand beside it with their pasta on the crown.

#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "save/TreeData.h"
#include "town/shops/HouseMap.h"

#include <memory>
#include <vector>

namespace Tolvo::Map {

class PlantedTree;

class PlantNurseryMap : public ShopArea<PlantNurseryMap, SceneNames::PlantNursery> {
public:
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
        type.Setting("treeTemplates", &PlantNurseryMap::treeTemplates)
            .Setting("allPastaSpriteTypes", &PlantNurseryMap::allPastaSpriteTypes);
    }

    void Start() override;
    /// The picture of a pasta; none (and an error) when missing.
    Engine::SpriteRef GetSpriteFromPastaType(PastaType type) const;
    const std::vector<Engine::Ref<PlantedTree>>& PlantedTrees() const { return plantedTrees; }

private:
    std::vector<TreeTemplate> treeTemplates;
    std::vector<Engine::Ref<PlantedTree>> plantedTrees;
    std::vector<PlantNurseryPasta> allPastaSpriteTypes;
    std::vector<std::shared_ptr<TreeData>> allTreesData;
};

}  // namespace Tolvo::Map
