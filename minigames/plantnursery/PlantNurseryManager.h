#pragma once
// The plant nursery's conductor: the handle brings down the tree shelf and
// then the bag shelf, the chosen tree and the loaded bags go out on
// ReredIro's carts, the crown stands on the pot with a stack of pasta for
// each bag, and when every place holds pasta the nursery celebrates, offers
// the till, and after the pretend payment saves the tree and opens the town.

#include "app/SceneInstance.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "minigames/kit/TillPayment.h"
#include "minigames/plantnursery/PlantNurseryEnums.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tolvo::Minigames::PlantNursery {

class CrownPlacesManager;
class Handle;
class PastaBagBase;
class PastaBagCartspot;
class PastaBagsLine;
class PastaBase;
class PastaPlacesManager;
class ReredIro;
class TreeBase;
class TreeCartspot;
class TreesLine;

class PlantNurseryManager : public Engine::Component, public SceneInstance<PlantNurseryManager> {
public:
    static void Describe(Engine::Type<PlantNurseryManager>& type) {
        type.Setting("shelfTrees", &PlantNurseryManager::shelfTrees)
            .Setting("shelfPasta", &PlantNurseryManager::shelfPasta)
            .Setting("shelfTreesDownPosition", &PlantNurseryManager::shelfTreesDownPosition)
            .Setting("shelfPastaDownPosition", &PlantNurseryManager::shelfPastaDownPosition)
            .Setting("handleDownPosition", &PlantNurseryManager::handleDownPosition)
            .Setting("cashMachine", &PlantNurseryManager::cashMachine)
            .Setting("cashMachinePanel", &PlantNurseryManager::cashMachinePanel)
            .Setting("bigSplashAnimation", &PlantNurseryManager::bigSplashAnimation)
            .Setting("celebrationAnimations", &PlantNurseryManager::celebrationAnimations)
            .Setting("PullHandle", &PlantNurseryManager::PullHandle)
            .Setting("PlaceTree", &PlantNurseryManager::PlaceTree)
            .Setting("PlaceBags", &PlantNurseryManager::PlaceBags)
            .Setting("PlacePasta", &PlantNurseryManager::PlacePasta)
            .Setting("AllPastaPlaced", &PlantNurseryManager::AllPastaPlaced)
            .Handler("OnBigSplashHalf", &PlantNurseryManager::OnBigSplashHalf)
            .Handler("OnBigSplashEnd", &PlantNurseryManager::OnBigSplashEnd)
            .Handler("OnCelebrationHalf", &PlantNurseryManager::OnCelebrationHalf)
            .Handler("OnCelebrationEnd", &PlantNurseryManager::OnCelebrationEnd)
            .Handler("OnMachineButtonPressed", &PlantNurseryManager::OnMachineButtonPressed)
            .Handler("ExitToMap", &PlantNurseryManager::ExitToMap)
            .Handler("OnObjectBeingDragged", &PlantNurseryManager::OnObjectBeingDragged);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CharacterCameBack(const std::vector<PastaBagCartspot*>& cartspots);
    void TreeSelected(TreeBase& tree);
    void PastaBagSelected();
    void PastaSelected(PastaBase& pasta);
    void PastaRemoved();
    void OnHandlePressed();
    void OnBigSplashHalf();
    void OnBigSplashEnd();
    void OnCelebrationHalf();
    void OnCelebrationEnd();
    void OnMachineButtonPressed();
    void OnCoinPaymentSuccess(bool isSuccessfull);
    /// Saves the tree with the pasta of every place, once, and opens the town.
    void MakeATree();
    void ExitToMap();
    void OnObjectBeingDragged(bool isDragged);
    /// The bag shelf has gone up: the crown and its stacks of pasta show.
    void PastasUp();

    StageNames CurrentStage() const { return currentStage; }
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    float HandleDownPositionY() const { return handleDownPositionY; }
    ReredIro* Rerediro() const;
    TreeBase* SelectedTree() const;
    const std::vector<Engine::Ref<PastaBagBase>>& SelectedPastaBags() const { return selectedPastaBags; }
    bool IsPaying() const { return till.IsPaying(); }

private:
    /// A shelf slides down to its marker with touching off, then the cart
    /// places it fills start to pulse.
    void ShelfDown(Engine::Node* shelf, Engine::Node* marker, bool isTreeShelf);
    /// After a while a shelf slides back up; `arrived` runs when it is there.
    void ShelfUp(Engine::Node* shelf, float startY, std::function<void()> arrived);
    void SaveTree();

    Engine::Ref<Handle> scriptHandle;
    Engine::Ref<Engine::Node> shelfTrees;
    Engine::Ref<Engine::Node> shelfPasta;
    Engine::Ref<Engine::Node> shelfTreesDownPosition;
    Engine::Ref<Engine::Node> shelfPastaDownPosition;
    Engine::Ref<Engine::Node> handleDownPosition;
    Engine::Ref<Engine::Node> cashMachine;
    Engine::Ref<Engine::Node> cashMachinePanel;
    Engine::Ref<CrownPlacesManager> scriptCrownPlaces;
    Engine::Ref<PastaPlacesManager> scriptPastaPlaces;
    Engine::Ref<Engine::Node> bigSplashAnimation;
    std::vector<Engine::Ref<Engine::Node>> celebrationAnimations;
    Engine::SoundName PullHandle = "[None]";
    Engine::SoundName PlaceTree = "[None]";
    Engine::SoundName PlaceBags = "[None]";
    Engine::SoundName PlacePasta = "[None]";
    Engine::SoundName AllPastaPlaced = "[None]";
    StageNames currentStage = StageNames::Stage0;
    glm::vec2 referenceResolution{0, 0};
    float shelfTreesStartPositionY = 0;
    float shelfPastaStartPositionY = 0;
    float handleDownPositionY = 0;
    Engine::Ref<TreesLine> scriptTreesLine;
    Engine::Ref<PastaBagsLine> scriptPastaBagsLine;
    Engine::Ref<ReredIro> scriptReredIro;
    Engine::Ref<TreeBase> selectedTree;
    std::vector<Engine::Ref<PastaBagCartspot>> allCartSpots;
    std::vector<Engine::Ref<PastaBagBase>> selectedPastaBags;
    Engine::Ref<TreeCartspot> scriptTreeCartSpot;
    std::vector<Engine::Ref<PastaBagCartspot>> allPastaCartspots;
    /// The till's badge and its button, and whether the payment has begun.
    TillPayment till;
};

}  // namespace Tolvo::Minigames::PlantNursery
