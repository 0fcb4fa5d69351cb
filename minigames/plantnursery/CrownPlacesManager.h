/*
 * Declares the component that owns the pool of ready-made crowns and the reference to the one in
 * use. The templates and the pot come from settings, the pool is built from them once, and the
 * other methods work on the selected crown.
 */
#pragma once
// The pot and the twelve crowns made hidden on it in advance: the crown of
// the chosen tree is shown standing on the pot.

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"
#include "minigames/plantnursery/CrownBase.h"
#include "minigames/plantnursery/PlantNurseryEnums.h"

#include <utility>
#include <vector>

namespace Tolvo::Minigames::PlantNursery {

class CrownPlacesManager : public Engine::Component {
public:
    // One kind of crown to make; its position in allCrowns is also the crown's position in the
    // pool.
    struct CrownTypes {
        CrownShape shapeOf = CrownShape::Circle;
        CrownDifficulty difficultyOf = CrownDifficulty::Level1;
        Engine::TemplateRef crownTemplate;
        static void Describe(Engine::Fields<CrownTypes>& fields) {
            fields("shapeOf", &CrownTypes::shapeOf)("difficultyOf", &CrownTypes::difficultyOf)(
                "crownTemplate", &CrownTypes::crownTemplate);
        }
    };

    static void Describe(Engine::Type<CrownPlacesManager>& type) {
        type.Setting("potTransform", &CrownPlacesManager::potTransform)
            .Setting("allCrowns", &CrownPlacesManager::allCrowns);
    }

    void Awake() override;
    void Start() override;

    // Matches against the shape and level that the made crown itself reports, so its template must
    // carry the right ones.
    void SpawnChosenCrown(CrownShape shape, CrownDifficulty difficulty);
    bool AreAllPlacesWithPasta() const;
    int GetNumberOfCrownspots() const;
    /// The shown crown's world place.
    std::pair<float, float> GetCrownPosition() const;
    std::vector<PastaType> GetAllPastasInCrown() const;
    // Null until SpawnChosenCrown has found a match.
    CrownBase* SelectedCrown() const { return selectedCrown.Get(); }
    const std::vector<Engine::Ref<CrownBase>>& AllPooledCrowns() const { return allPooledCrowns; }

private:
    Engine::Ref<Engine::Node> potTransform;
    std::vector<CrownTypes> allCrowns;
    // As long as allCrowns from Awake on; entries may be empty, so check each before use.
    std::vector<Engine::Ref<CrownBase>> allPooledCrowns;
    Engine::Ref<CrownBase> selectedCrown;
    Engine::Ref<Engine::Node> thisUiRect;
    Engine::Ref<Engine::Image> potImage;
};

}  // namespace Tolvo::Minigames::PlantNursery
