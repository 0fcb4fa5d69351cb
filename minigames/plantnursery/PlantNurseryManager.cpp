/*
 * Runs the nursery's flow as a chain of calls from other parts of the scene, with currentStage
 * telling which shelf the next handle pull brings down. Awake gathers the scene's objects and the
 * resting heights of the shelves, and CharacterCameBack opens a round by lowering the handle's
 * string. A chosen tree or a full cart sends its shelf up and the mascot out, and the shelf's
 * arrival prepares the next step. Object interaction is one switch shared by these steps, so a
 * method that turns it off leans on a later call to turn it on.
 */
#include "minigames/plantnursery/PlantNurseryManager.h"

#include "app/EventManager.h"
#include "app/Tools.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "minigames/plantnursery/CrownBase.h"
#include "minigames/plantnursery/CrownPlacesManager.h"
#include "minigames/plantnursery/Handle.h"
#include "minigames/plantnursery/PastaBagBase.h"
#include "minigames/plantnursery/PastaBagCartspot.h"
#include "minigames/plantnursery/PastaBagsLine.h"
#include "minigames/plantnursery/PastaBase.h"
#include "minigames/plantnursery/PastaPlacesManager.h"
#include "minigames/plantnursery/ReredIro.h"
#include "minigames/plantnursery/TreeBase.h"
#include "minigames/plantnursery/TreeCartspot.h"
#include "minigames/plantnursery/TreesLine.h"
#include "save/DataManager.h"
#include "save/TreeData.h"

#include <algorithm>

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

namespace {
constexpr float shelfMoveTime = 2;  // seconds
constexpr float shelfUpDelay = 3;   // seconds
const char* const placeVariations[] = {"First", "Second", "Third"};

// Logs the given text and returns an empty ref when nothing is found, so a missing object does not
// stop the set-up; the methods here test Get() before using one.
template <class T>
Ref<T> FindInScene(const Scene& scene, const char* missing) {
    if (T* found = scene.FindObjectOfType<T>(true)) {
        return Ref<T>(*found);
    }
    Log::Error(missing);
    return {};
}
}  // namespace

void PlantNurseryManager::Awake() {
    if (!ClaimInstance(*this, "PlantNurseryManager")) {
        return;
    }
    // The resting heights are read before a slide has moved a shelf, because ShelfUp later returns
    // each shelf to them.
    if (Node* shelf = shelfTrees.Get()) {
        shelfTreesStartPositionY = shelf->AnchoredPosition().y;
    }
    if (Node* shelf = shelfPasta.Get()) {
        shelfPastaStartPositionY = shelf->AnchoredPosition().y;
    }
    if (Node* marker = handleDownPosition.Get()) {
        handleDownPositionY = marker->AnchoredPosition().y;
    }
    // The canvas is looked for upwards from the tree shelf. Without one the resolution stays 0 by
    // 0, and ReredIro takes the target of his walk out from its x.
    if (Canvas* canvas = shelfTrees ? Tools::FindInParents<Canvas>(shelfTrees.Get()) : nullptr) {
        referenceResolution = canvas->ReferenceResolution();
    } else {
        Log::Error("CANT FIND CANVAS SCALER to get reference resolution");
    }
    const Scene& scene = GetScene();
    scriptHandle = FindInScene<Handle>(scene, "Missing Handle script");
    scriptTreesLine = FindInScene<TreesLine>(scene, "Missing TreesLine script");
    scriptPastaBagsLine = FindInScene<PastaBagsLine>(scene, "Missing PastaBagsLine script");
    scriptReredIro = FindInScene<ReredIro>(scene, "Missing ReredIro script");
    scriptPastaPlaces = FindInScene<PastaPlacesManager>(scene, "Missing Pasta places manager");
    scriptCrownPlaces = FindInScene<CrownPlacesManager>(scene, "Missing crown places manager");
    if (Node* badge = cashMachine.Get()) {
        Tools::SafeGetComponentInChildren<Button>(*badge, true);  // none ends the set-up here
        FindTill();
    }
    if (TreeCartspot* spot = scene.FindObjectOfType<TreeCartspot>(true)) {
        scriptTreeCartSpot = Ref<TreeCartspot>(*spot);
    }
    allPastaCartspots.clear();
    for (PastaBagCartspot* spot : scene.FindObjectsOfType<PastaBagCartspot>(true)) {
        allPastaCartspots.emplace_back(*spot);
    }
}

ReredIro* PlantNurseryManager::Rerediro() const {
    return scriptReredIro.Get();
}

TreeBase* PlantNurseryManager::SelectedTree() const {
    return selectedTree.Get();
}

void PlantNurseryManager::OnDestroy() {
    ReleaseInstance(*this);
}

// Runs each time the mascot has walked in. The first time the list is empty, as no pasta cart has
// been brought yet; after a tree is chosen it holds the spots of the cart that fits the tree.
void PlantNurseryManager::CharacterCameBack(const std::vector<PastaBagCartspot*>& cartspots) {
    allCartSpots.clear();
    for (PastaBagCartspot* spot : cartspots) {
        if (spot) {
            allCartSpots.emplace_back(*spot);
        }
    }
    if (Handle* handle = scriptHandle.Get()) {
        handle->MoveStringDown();
    }
    EventManager::SetObjectInteraction(true);
}

void PlantNurseryManager::OnHandlePressed() {
    SoundSystem::Main().Play(PullHandle);
    if (ReredIro* mascot = scriptReredIro.Get()) {
        mascot->HoldEars();
    }
    if (currentStage == StageNames::Stage0) {
        ShelfDown(shelfTrees.Get(), shelfTreesDownPosition.Get(), true);
    } else if (currentStage == StageNames::Stage1) {
        ShelfDown(shelfPasta.Get(), shelfPastaDownPosition.Get(), false);
    }
    // The first pull goes from Stage0 to Stage1 and the second from Stage1 to Stage2, so each pull
    // finds its own shelf.
    currentStage = static_cast<StageNames>(static_cast<int>(currentStage) + 1);
}

void PlantNurseryManager::ShelfDown(Node* shelf, Node* marker, bool isTreeShelf) {
    EventManager::SetObjectInteraction(false);
    if (!shelf || !marker) {
        return;
    }
    Tweens::AnchorPosY(*shelf, marker->AnchoredPosition().y, shelfMoveTime)
        .SetEase(Ease::OutSine)
        .SetSnapping(true)
        .OnComplete([this, isTreeShelf] {
            EventManager::SetObjectInteraction(true);
            if (ReredIro* mascot = scriptReredIro.Get()) {
                mascot->IdlingAnimation();
            }
            if (isTreeShelf) {
                if (TreeCartspot* spot = scriptTreeCartSpot.Get()) {
                    spot->ShowCross();
                }
                return;
            }
            // These are the spots found in Awake, whichever cart they belong to, while
            // allCartSpots holds just those of the cart in use.
            for (const Ref<PastaBagCartspot>& spot : allPastaCartspots) {
                if (spot) {
                    spot->ShowCross();
                }
            }
        });
}

void PlantNurseryManager::ShelfUp(Node* shelf, float startY, std::function<void()> arrived) {
    if (!shelf) {
        return;
    }
    // The wait of 3 seconds and the slide of 2 put arrived about 5 seconds after the call.
    Tweens::AnchorPosY(*shelf, startY, shelfMoveTime)
        .SetDelay(shelfUpDelay)
        .SetEase(Ease::OutSine)
        .SetSnapping(true)
        .OnStart([this] { SoundSystem::Main().Play(PullHandle); })
        .OnComplete(std::move(arrived));
}

void PlantNurseryManager::TreeSelected(TreeBase& tree) {
    // Interaction stays off until the mascot is back with the pasta cart, when CharacterCameBack
    // turns it on again.
    EventManager::SetObjectInteraction(false);
    SoundSystem::Main().Play(PlaceTree);
    selectedTree = Ref<TreeBase>(tree);
    if (Handle* handle = scriptHandle.Get()) {
        handle->OnTreeSelected();
    }
    if (ReredIro* mascot = scriptReredIro.Get()) {
        mascot->MovingTreeOut(tree);
    }
    // The two lines change places only when the tree shelf has arrived, so the trees do not vanish
    // while it still moves.
    ShelfUp(shelfTrees.Get(), shelfTreesStartPositionY, [this] {
        if (TreesLine* line = scriptTreesLine.Get()) {
            line->GetNode().SetActive(false);
        }
        if (PastaBagsLine* line = scriptPastaBagsLine.Get()) {
            line->GetNode().SetActive(true);
        }
    });
}

// Runs for each bag placed. On a cart of three spots the first two bags only earn a cheer; the
// third finds every spot taken and starts the ride out.
void PlantNurseryManager::PastaBagSelected() {
    SoundSystem::Main().Play(PlaceBags);
    const bool isCartFull =
        std::all_of(allCartSpots.begin(), allCartSpots.end(),
                    [](const Ref<PastaBagCartspot>& spot) { return spot && spot->IsPiecePlaced(); });
    if (!isCartFull) {
        if (ReredIro* mascot = scriptReredIro.Get()) {
            mascot->PastaPlacedHappy();
        }
        return;
    }
    selectedPastaBags.clear();
    // The fullness test has shown that no ref here is empty, so the spots are used without a test
    // of their own.
    for (const Ref<PastaBagCartspot>& spot : allCartSpots) {
        if (PastaBagBase* bag = spot->GetPlacedBag()) {
            selectedPastaBags.emplace_back(*bag);
            // The bag rides out on the cart: it is no longer the child's to move.
            bag->SetObjectInteraction(false);
            bag->SetInteractionChange(false);
        }
    }
    // Two handle pulls have led to Stage2; the full cart moves on to Stage3, where a pull brings
    // down no shelf.
    currentStage = static_cast<StageNames>(static_cast<int>(currentStage) + 1);
    if (ReredIro* mascot = scriptReredIro.Get()) {
        mascot->MovingPastasOut();
    }
    ShelfUp(shelfPasta.Get(), shelfPastaStartPositionY, [this] { PastasUp(); });
    EventManager::SetObjectInteraction(false);
}

void PlantNurseryManager::PastasUp() {
    if (PastaBagsLine* line = scriptPastaBagsLine.Get()) {
        line->GetNode().SetActive(false);
    }
    CrownPlacesManager* crowns = scriptCrownPlaces.Get();
    PastaPlacesManager* stacks = scriptPastaPlaces.Get();
    TreeBase* tree = selectedTree.Get();
    if (!crowns || !stacks || !tree) {
        return;
    }
    crowns->GetNode().SetActive(true);
    stacks->GetNode().SetActive(true);
    // The crown is chosen before the stacks are filled, because its number of spots sets how many
    // pieces each stack gets.
    crowns->SpawnChosenCrown(tree->Crown().shapeOf, tree->Crown().difficultyOf);
    stacks->ToggleSpawnPlaceActivation(tree->Crown().patternOf);
    std::vector<PastaBagBase*> bags;
    for (const Ref<PastaBagBase>& bag : selectedPastaBags) {
        bags.push_back(bag.Get());
    }
    stacks->SpawnChosenPasta(bags, crowns->GetNumberOfCrownspots());
}

void PlantNurseryManager::PastaSelected(PastaBase& pasta) {
    // PastaSpawnPlace::Third is 2 and picks the third name. The cast to an unsigned type turns a
    // negative value into a huge one, so a single comparison guards both ends of the array.
    const auto place = static_cast<std::size_t>(pasta.SpawnPlace());
    SoundSystem::Main().Play(PlacePasta, place < std::size(placeVariations) ? placeVariations[place] : "");
    CrownPlacesManager* crowns = scriptCrownPlaces.Get();
    if (!crowns || !crowns->AreAllPlacesWithPasta()) {
        return;
    }
    EventManager::SetObjectInteraction(false);
    if (Node* splash = bigSplashAnimation.Get()) {
        splash->SetActive(true);
    }
    SoundSystem::Main().Play(AllPastaPlaced);
}

// Taking a piece off leaves the crown with an open place, so the till goes away again.
void PlantNurseryManager::PastaRemoved() {
    till.HideCashMachine();
}

void PlantNurseryManager::UnlockCreation() {
    EventManager::SetObjectInteraction(true);
}

void PlantNurseryManager::OnMachineButtonPressed() {
    till.BeginPayment();
    EventManager::SetObjectInteraction(false);
    Show(cashMachine, false);
    Show(cashMachinePanel, true);
}

void PlantNurseryManager::SaveCreation() {
    EventManager::SetObjectInteraction(false);
    TreeBase* tree = selectedTree.Get();
    CrownPlacesManager* crowns = scriptCrownPlaces.Get();
    CrownBase* crown = crowns ? crowns->SelectedCrown() : nullptr;
    // A record is written only when both the tree and its crown are there; the exit to the map
    // follows either way.
    if (tree && crown) {
        TreeData record;
        record.SetNewTreeType(tree->TypeOfTree(), crown->GewAllPastaTypes());
        DataManager::MakeNewTree(record);
    }
    ExitToMap();
}

void PlantNurseryManager::OnObjectBeingDragged(bool isDragged) {
    if (ReredIro* mascot = scriptReredIro.Get()) {
        mascot->LookAtDraggedObject(isDragged);
    }
}

}  // namespace Tolvo::Minigames::PlantNursery
