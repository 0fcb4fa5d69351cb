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
#include "minigames/kit/TillShopManager.h"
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

class PlantNurseryManager : public TillShopManager, public SceneInstance<PlantNurseryManager> {
public:
    static void Describe(Engine::Type<PlantNurseryManager>& type) {
        DescribeBase(type);
        type.Setting("shelfTrees", &PlantNurseryManager::shelfTrees)
            .Setting("shelfPasta", &PlantNurseryManager::shelfPasta)
            .Setting("shelfTreesDownPosition", &PlantNurseryManager::shelfTreesDownPosition)
            .Setting("shelfPastaDownPosition", &PlantNurseryManager::shelfPastaDownPosition)
            .Setting("handleDownPosition", &PlantNurseryManager::handleDownPosition)
            .Setting("PullHandle", &PlantNurseryManager::PullHandle)
            .Setting("PlaceTree", &PlantNurseryManager::PlaceTree)
            .Setting("PlaceBags", &PlantNurseryManager::PlaceBags)
            .Setting("PlacePasta", &PlantNurseryManager::PlacePasta)
            .Setting("AllPastaPlaced", &PlantNurseryManager::AllPastaPlaced)
            .Handler("OnObjectBeingDragged", &PlantNurseryManager::OnObjectBeingDragged);
    }

    void Awake() override;
    void OnDestroy() override;

    void CharacterCameBack(const std::vector<PastaBagCartspot*>& cartspots);
    void TreeSelected(TreeBase& tree);
    void PastaBagSelected();
    void PastaSelected(PastaBase& pasta);
    void PastaRemoved();
    void OnHandlePressed();
    void OnMachineButtonPressed() override;
    /// Saves the tree with the pasta of every place, once, and opens the town.
    void MakeATree() { MakeCreationOnce(); }
    void OnObjectBeingDragged(bool isDragged);
    /// The bag shelf has gone up: the crown and its stacks of pasta show.
    void PastasUp();

    StageNames CurrentStage() const { return currentStage; }
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    float HandleDownPositionY() const { return handleDownPositionY; }
    ReredIro* Rerediro() const;
    TreeBase* SelectedTree() const;
    const std::vector<Engine::Ref<PastaBagBase>>& SelectedPastaBags() const { return selectedPastaBags; }

private:
    /// A shelf slides down to its marker with touching off, then the cart
    /// places it fills start to pulse.
    void ShelfDown(Engine::Node* shelf, Engine::Node* marker, bool isTreeShelf);
    /// After a while a shelf slides back up; `arrived` runs when it is there.
    void ShelfUp(Engine::Node* shelf, float startY, std::function<void()> arrived);
    /// Touching comes back for the whole scene.
    void UnlockCreation() override;
    void SaveCreation() override;

    Engine::Ref<Handle> scriptHandle;
    Engine::Ref<Engine::Node> shelfTrees;
    Engine::Ref<Engine::Node> shelfPasta;
    Engine::Ref<Engine::Node> shelfTreesDownPosition;
    Engine::Ref<Engine::Node> shelfPastaDownPosition;
    Engine::Ref<Engine::Node> handleDownPosition;
    Engine::Ref<CrownPlacesManager> scriptCrownPlaces;
    Engine::Ref<PastaPlacesManager> scriptPastaPlaces;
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
};

}  // namespace Tolvo::Minigames::PlantNursery
