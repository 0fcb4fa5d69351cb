#pragma once
// The row of boat blueprints on the drawing table: one card for each model,
// resting on its place and pulsing one after another until the child lifts
// one. The lifted card grows, the others shrink back; once a card is on the
// holder, the row slides away.

#include "app/SceneInstance.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "minigames/boatshop/BoatBlueprintBase.h"
#include "minigames/boatshop/BoatBlueprintSpawnspot.h"
#include "minigames/kit/PulseInTurn.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::BoatShop {

class BoatBlueprintsManager : public Engine::Component, public SceneInstance<BoatBlueprintsManager> {
public:
    /// A model to offer, and its card.
    struct BoatTypes {
        BoatType typeOf = BoatType::Type1;
        Engine::TemplateRef boatBlueprintTemplate;
        static void Describe(Engine::Fields<BoatTypes>& fields) {
            fields("typeOf", &BoatTypes::typeOf)("boatBlueprintTemplate", &BoatTypes::boatBlueprintTemplate);
        }
    };

    static void Describe(Engine::Type<BoatBlueprintsManager>& type) {
        type.Setting("blueprintsHolder", &BoatBlueprintsManager::blueprintsHolder)
            .Setting("blueprintsOutPosition", &BoatBlueprintsManager::blueprintsOutPosition)
            .Setting("moveOutTime", &BoatBlueprintsManager::moveOutTime)
            .Setting("allBoats", &BoatBlueprintsManager::allBoats)
            .Setting("waitingPulse", &BoatBlueprintsManager::waitingPulse);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnBlueprintSelected(BoatBlueprintBase& blueprint);
    void OnBlueprintTaken(BoatBlueprintBase& draggedBlueprint);

    const std::vector<Engine::Ref<BoatBlueprintBase>>& AllPooledBlueprints() const {
        return allPooledBlueprints;
    }
    bool IsPulsing() const;

private:
    Engine::Ref<Engine::Node> blueprintsHolder;
    Engine::Ref<Engine::Node> blueprintsOutPosition;
    float moveOutTime = 3;  // seconds
    std::vector<BoatTypes> allBoats;
    std::vector<Engine::Ref<BoatBlueprintBase>> allPooledBlueprints;
    std::vector<Engine::Ref<BoatBlueprintSpawnspot>> allSpawnspots;
    /// The cards' round of pulses (its routine is "ScaleBlueprints").
    Engine::Ref<PulseInTurn> waitingPulse;
};

}  // namespace Tolvo::Minigames::BoatShop
