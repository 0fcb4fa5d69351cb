#pragma once
// The building of the chosen boat: it makes every model's plan and the nine
// shelves of parts when the shop opens, draws the look each step wants, and
// leads the steps: one holder on the plan and the shelf of its shape at a
// time, until the plan is full.

#include "app/SceneInstance.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "minigames/boatshop/BoatAssemblyPlan.h"
#include "minigames/boatshop/BoatPartHolderspot.h"
#include "minigames/boatshop/BoatPartsLoader.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::BoatShop {

class BoatAssemblyManager : public Engine::Component, public SceneInstance<BoatAssemblyManager> {
public:
    /// The outlines of one shape, one for each of its looks.
    struct AssemblyShapeSprites {
        BoatPartShape shapeOf = BoatPartShape::Shape1;
        std::vector<Engine::SpriteRef> outlineVariationSprites;
        static void Describe(Engine::Fields<AssemblyShapeSprites>& fields) {
            fields("shapeOf", &AssemblyShapeSprites::shapeOf)("outlineVariationSprites",
                                                              &AssemblyShapeSprites::outlineVariationSprites);
        }
    };
    /// The part templates of one shape, one for each of its looks.
    struct PartsTypeTemplates {
        BoatPartShape shapeType = BoatPartShape::Shape1;
        std::vector<Engine::TemplateRef> variationTemplates;
        float variationHorizontalSpacing = 30;  // canvas units between parts on the shelf
        static void Describe(Engine::Fields<PartsTypeTemplates>& fields) {
            fields("shapeType", &PartsTypeTemplates::shapeType)("variationTemplates",
                                                                &PartsTypeTemplates::variationTemplates)(
                "variationHorizontalSpacing", &PartsTypeTemplates::variationHorizontalSpacing);
        }
    };

    static constexpr int shelfCount = EnumCount(BoatPartShape{});

    static void Describe(Engine::Type<BoatAssemblyManager>& type) {
        type.Setting("assemblyPlace", &BoatAssemblyManager::assemblyPlace)
            .Setting("scrollViewPartsTemplate", &BoatAssemblyManager::scrollViewPartsTemplate)
            .Setting("boatAssemblyTemplates", &BoatAssemblyManager::boatAssemblyTemplates)
            .Setting("allShapeVarioationSprites", &BoatAssemblyManager::allShapeVarioationSprites)
            .Setting("allPartsTemplates", &BoatAssemblyManager::allPartsTemplates);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void EnableAssemblyPlan(BoatType typeOfBoat);
    /// The look of each step, drawn among its shape's outlines, in step order; steps of one shape
    /// never share a look.
    std::vector<BoatPartVariation> GetRandomAssemblyVariations() const;
    void SetPartVariationSprites(const std::vector<BoatPartVariation>& assemblyVariations);
    /// The current holder's part is on it: on to the next step.
    void OnBoatPartPlaced();
    void ShowNextHolderspot();

    BoatAssemblyPlan* CurrentPlan() const { return currentPlan.Get(); }
    BoatPartHolderspot* CurrentHolderspot() const { return currentHolderspot.Get(); }
    BoatPartsLoader* Shelf(BoatPartShape shape) const;
    const std::vector<BoatPartShape>& AssemblyOrder() const { return assemblyOrder; }

private:
    Engine::Ref<Engine::Node> assemblyPlace;
    Engine::Ref<Engine::Node> scrollViewPartsTemplate;
    std::vector<Engine::TemplateRef> boatAssemblyTemplates;
    std::vector<AssemblyShapeSprites> allShapeVarioationSprites;
    std::vector<PartsTypeTemplates> allPartsTemplates;
    std::vector<Engine::Ref<BoatAssemblyPlan>> pooledAssemblyPlans;
    std::vector<Engine::Ref<BoatPartsLoader>> boatPartsLoaders;
    Engine::Ref<BoatAssemblyPlan> currentPlan;
    Engine::Ref<BoatPartHolderspot> currentHolderspot;
    std::vector<BoatPartShape> assemblyOrder;
};

}  // namespace Tolvo::Minigames::BoatShop
