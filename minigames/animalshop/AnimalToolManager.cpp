/*
 * Runs the pet builder from choosing a body to saving the paid pet. Start makes the bodies, bases
 * and parts, and InitializeBodies hands the bases to their places when the star door opens.
 * Placing a base selects the matching body and swaps the base shelf for the parts shelf, after
 * which the list of placed parts controls the cash machine and the fading of the shelf. The
 * machine's button leads through the splash to the payment panel, and a successful payment saves
 * the pet and loads the map.
 */
#include "minigames/animalshop/AnimalToolManager.h"

#include "app/EventManager.h"
#include "app/SceneNames.h"
#include "app/SessionManager.h"
#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/animalshop/AnimalBody.h"
#include "minigames/animalshop/AnimalBodyBase.h"
#include "minigames/animalshop/AnimalBodyPart.h"
#include "save/AnimalData.h"
#include "save/DataManager.h"

#include <algorithm>

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

namespace {
/// Positions of parts on the body are stored in hundreds of canvas units.
constexpr float storedPositionUnit = 100;
}  // namespace

void AnimalToolManager::Awake() {
    ClaimInstance(*this, "AnimalToolManager");  // a duplicate's set-up still runs until it goes
    // Each list gets one slot for each template, so index i means the same in both. Slots whose
    // object can't be made stay empty, and the later loops skip them.
    allAnimalBodies.assign(allBodyTypes.size(), {});
    allBodyBases.assign(bodyBaseTemplates.size(), {});
    allBodyParts.assign(bodyPartTemplates.size(), {});
    // The builder waits hidden until the star door: its shelves' spots are
    // found while they are still out of sight.
    if (Node* shelf = baseShelf.Get()) {
        for (AnimalBodyBasespot* spot : shelf->GetComponentsInChildren<AnimalBodyBasespot>(true)) {
            allBodyBasespots.emplace_back(*spot);
        }
    }
    if (Node* shelf = partsShelf.Get()) {
        for (AnimalBodyPartspot* spot : shelf->GetComponentsInChildren<AnimalBodyPartspot>(true)) {
            allBodyPartspots.emplace_back(*spot);
        }
    }
    if (StateMachine* machine = cashMachineAnimator.Get()) {
        cashMachineButton = Ref<Button>(Tools::SafeGetComponentInChildren<Button>(machine->GetNode(), true));
    }
}

void AnimalToolManager::OnEnable() {
    // Both events are dropped again in OnDisable, so a disabled builder hears neither. The
    // button's listener is not removed there, which is why it has a flag to keep it from being
    // added twice.
    EventManager::ShelfMoving.Add(*this, &AnimalToolManager::OnShelfMoving);
    EventManager::CoinPaymentSucessfull.Add(*this, &AnimalToolManager::OnCoinPaymentSuccess);
    Button* button = cashMachineButton.Get();
    if (button && !isMachineButtonBound) {
        button->OnClick().AddListener(*this, [this] { OnMachineButtonPressed(); });
        isMachineButtonBound = true;
    }
}

void AnimalToolManager::OnDisable() {
    EventManager::ShelfMoving.Remove(*this, &AnimalToolManager::OnShelfMoving);
    EventManager::CoinPaymentSucessfull.Remove(*this, &AnimalToolManager::OnCoinPaymentSuccess);
}

void AnimalToolManager::OnDestroy() {
    ReleaseInstance(*this);
}

void AnimalToolManager::Start() {
    Scene& scene = GetScene();
    // The bodies become siblings of the stage's edge collider; without that collider they are made
    // with no parent.
    Node* bodiesParent = stageEdgeCollider ? stageEdgeCollider->GetNode().Parent() : nullptr;
    for (std::size_t i = 0; i < allBodyTypes.size(); ++i) {
        Node* made = SceneBuilder::Instantiate(allBodyTypes[i].animalBodyTemplate, bodiesParent, scene);
        AnimalBody* body = made ? made->GetComponent<AnimalBody>() : nullptr;
        if (!body) {
            Log::Error("Cant instantiate object of type AnimalBody");
            continue;
        }
        allAnimalBodies[i] = Ref<AnimalBody>(*body);
    }
    for (std::size_t i = 0; i < bodyBaseTemplates.size(); ++i) {
        Node* made = SceneBuilder::Instantiate(bodyBaseTemplates[i], baseShelf.Get(), scene);
        AnimalBodyBase* base = made ? made->GetComponent<AnimalBodyBase>() : nullptr;
        if (!base) {
            Log::Error("Cant instantiate object of type AnimalBodyBase");
            continue;
        }
        allBodyBases[i] = Ref<AnimalBodyBase>(*base);
    }
    for (std::size_t i = 0; i < bodyPartTemplates.size(); ++i) {
        // All copies of one template go into the same inner list, which InitializeParts relies on
        // when it judges a kind by its first copy.
        for (int copy = 0; copy < numberOfPartsSpawned; ++copy) {
            Node* made = SceneBuilder::Instantiate(bodyPartTemplates[i], partsShelf.Get(), scene);
            AnimalBodyPart* part = made ? made->GetComponent<AnimalBodyPart>() : nullptr;
            if (!part) {
                Log::Error("Cant instantiate object of type AnimalBodyPart");
                continue;
            }
            allBodyParts[i].emplace_back(*part);
        }
    }
}

AnimalBody* AnimalToolManager::SelectedBody() const {
    return selectedBody.Get();
}

void AnimalToolManager::InitializeBodies() {
    for (const auto& spotRef : allBodyBasespots) {
        AnimalBodyBasespot* spot = spotRef.Get();
        if (!spot) {
            continue;
        }
        for (const auto& baseRef : allBodyBases) {
            AnimalBodyBase* base = baseRef.Get();
            // The first base of the place's type is taken and the search stops, so a second base
            // of that type would not be handed out.
            if (base && base->TypeOf() == spot->TypeOf()) {
                spot->SpawnBodyBase(*base);
                break;
            }
        }
    }
}

void AnimalToolManager::PlaceBodyOnStage(AnimalBodyBase& bodyBase) {
    auto match = std::find_if(
        allAnimalBodies.begin(), allAnimalBodies.end(),
        [&bodyBase](const Ref<AnimalBody>& body) { return body && body->TypeOf() == bodyBase.TypeOf(); });
    // With no body of the base's type, nothing has been changed yet: the base shelf stays and no
    // body is selected.
    if (match == allAnimalBodies.end()) {
        return;
    }
    AnimalBody& body = **match;
    selectedBody = *match;
    body.ToogleActive(true);
    selectedBodyBase = Ref<AnimalBodyBase>(bodyBase);
    if (Image* legs = legsImage.Get()) {
        legs->GetNode().SetActive(true);
    }
    body.Activate();
    // The base goes back to its place while its shelf is still shown; from here on the body stands
    // for it on the stage.
    bodyBase.PutBack();
    if (Node* shelf = baseShelf.Get()) {
        shelf->SetActive(false);
    }
    if (Node* shelf = partsShelf.Get()) {
        shelf->SetActive(true);
    }
    // SpawnBodyPart adds to its place's list without looking for copies already there, so this
    // must run only once in a visit or every part would be listed twice.
    InitializeParts();
    // The stage's collider gives way to the edge collider now that a body stands there.
    if (Collider* stage = stageCollider.Get()) {
        stage->SetEnabled(false);
    }
    if (Collider* edge = stageEdgeCollider.Get()) {
        edge->SetEnabled(true);
    }
    SoundSystem::Main().Play(PlacingElement);
}

void AnimalToolManager::RemoveBodyFromStage() {
    if (AnimalBody* body = selectedBody.Get()) {
        body->ToogleActive(false);
    }
    // With the selection empty, MakeAnimal returns without saving.
    selectedBody.Reset();
    selectedBodyBase.Reset();
    if (Image* legs = legsImage.Get()) {
        legs->GetNode().SetActive(false);
    }
}

void AnimalToolManager::InitializeParts() {
    for (const auto& spotRef : allBodyPartspots) {
        AnimalBodyPartspot* spot = spotRef.Get();
        if (!spot) {
            continue;
        }
        for (const auto& copies : allBodyParts) {
            // The first copy speaks for its whole kind: if it is missing or of another type, the
            // rest of the list is passed over.
            if (copies.empty() || !copies.front() || copies.front()->TypeOf() != spot->TypeOf()) {
                continue;
            }
            for (const auto& copy : copies) {
                if (AnimalBodyPart* part = copy.Get(); part && part->TypeOf() == spot->TypeOf()) {
                    spot->SpawnBodyPart(*part);
                }
            }
        }
    }
}

void AnimalToolManager::ShowCashMachine(bool isShown) {
    if (StateMachine* machine = cashMachineAnimator.Get()) {
        machine->GetNode().SetActive(isShown);
    }
    if (Button* button = cashMachineButton.Get()) {
        button->SetInteractable(isShown);
    }
}

void AnimalToolManager::PlacePartOnStage(AnimalBodyPart& bodyPart) {
    selectedBodyParts.emplace_back(bodyPart);
    SoundSystem::Main().Play(PlacingElement);
    int count = static_cast<int>(selectedBodyParts.size());
    // Only the first part brings up the cash machine, and only the part that reaches the limit
    // fades the shelf. With a limit of 5, parts 2 to 4 do nothing but join the list and play the
    // sound.
    if (count == 1) {
        ShowCashMachine(true);
    } else if (count == maxNumberOfPartsOnStage) {
        ToggleShelfItemsVisible(false);
    }
}

void AnimalToolManager::RemovePartFromStage(AnimalBodyPart& bodyPart) {
    auto placed =
        std::find_if(selectedBodyParts.begin(), selectedBodyParts.end(),
                     [&bodyPart](const Ref<AnimalBodyPart>& part) { return part.Get() == &bodyPart; });
    if (placed != selectedBodyParts.end()) {
        selectedBodyParts.erase(placed);
    }
    // Counted after the removal. With a limit of 5, going from 5 to 4 gives 4 + 1 = 5 and the
    // shelf brightens, while going from 4 to 3 changes nothing. Removing the last part hides the
    // cash machine.
    int count = static_cast<int>(selectedBodyParts.size());
    if (count == 0) {
        ShowCashMachine(false);
    } else if (maxNumberOfPartsOnStage == count + 1) {
        ToggleShelfItemsVisible(true);
    }
}

void AnimalToolManager::ToggleShelfItemsVisible(bool areVisible) {
    for (const auto& spotRef : allBodyPartspots) {
        AnimalBodyPartspot* spot = spotRef.Get();
        if (!spot) {
            continue;
        }
        for (AnimalBodyPart* part :
             spot->GetNode().GetComponentsInChildren<AnimalBodyPart>()) {  // the shown copies
            part->ToggleImageTransparency(!areVisible);
        }
    }
}

void AnimalToolManager::OnShelfMoving(bool isActive) {
    // The event also reports with false, and only true plays a sound.
    if (!isActive) {
        return;
    }
    Node* shelf = baseShelf.Get();
    // One event serves both shelves, so the base shelf being in view decides which sound is
    // played.
    SoundSystem::Main().Play(shelf && shelf->ActiveInHierarchy() ? BodyShelfMoving : PartsShelfMoving);
}

void AnimalToolManager::OnMachineButtonPressed() {
    SoundSystem::Main().Play(AnimalFinshedSound);
    if (Button* button = cashMachineButton.Get()) {
        // Switched off at once, so a second tap can't start the splash again.
        button->SetInteractable(false);
    }
    if (Node* splash = bigSplashAnimation.Get()) {
        // The last sibling is drawn on top, so the splash covers the pet and the shelves beside
        // it.
        splash->SetAsLastSibling();
        splash->SetActive(true);
    }
    for (const auto& part : selectedBodyParts) {
        if (AnimalBodyPart* placed = part.Get()) {
            // The placed parts are locked from here, so the pet that is paid for keeps the parts
            // and positions it had at the press.
            placed->ToggleActivity(false);
        }
    }
}

void AnimalToolManager::OnBigSplashEnd() {
    if (Node* splash = bigSplashAnimation.Get()) {
        // The splash is hidden first, then the payment panel takes over and the cash machine goes.
        splash->SetActive(false);
    }
    if (Node* panel = cashMachinePanel.Get()) {
        panel->SetActive(true);
    }
    if (StateMachine* machine = cashMachineAnimator.Get()) {
        machine->GetNode().SetActive(false);
    }
}

void AnimalToolManager::OnCoinPaymentSuccess(bool isSuccessfull) {
    if (isSuccessfull) {
        MakeAnimal();
    }
}

void AnimalToolManager::MakeAnimal() {
    // The paid pet is saved once, however often the payment is reported.
    if (isAnimalMade || !selectedBody) {
        return;
    }
    // Set before the saving and the scene change, so another payment report finds it and stops.
    isAnimalMade = true;
    std::vector<AnimalPartType> types;
    std::vector<glm::vec2> positions;
    for (const auto& part : selectedBodyParts) {
        AnimalBodyPart* placed = part.Get();
        if (!placed) {
            continue;
        }
        // Type and position are added together and a part that is gone adds neither, so index i
        // means the same part in both lists.
        types.push_back(placed->TypeOf());
        // A part at 250, -80 on the canvas is stored as 2.5, -0.8; whoever reads the record must
        // multiply by the same unit.
        positions.push_back(placed->GetNode().AnchoredPosition() / storedPositionUnit);
    }
    AnimalData record;
    record.SetNewAnimalType(selectedBody->TypeOf(), std::move(types), std::move(positions));
    DataManager::MakeNewAnimal(record);
    // The map is loaded only after the record has been handed to the data manager.
    ExitToMap();
}

void AnimalToolManager::ExitToMap() {
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(SceneNames::Map);
    }
}

}  // namespace Tolvo::Minigames::AnimalShop
