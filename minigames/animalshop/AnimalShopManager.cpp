/*
 * Runs the sleeping room from set-up to the door into the pet builder. Awake gathers the places,
 * floor, bed and door that Start needs to put one animal of each type on a shuffled place. After
 * that the beds report animals going in and out, and the count of sleepers decides when Vuve's bed
 * falls and when the snoring fades in or out. The star door leaves the room once, swapping both
 * the visible area and the sound buses.
 */
#include "minigames/animalshop/AnimalShopManager.h"

#include "app/EventManager.h"
#include "app/SceneNames.h"
#include "app/SessionManager.h"
#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/animalshop/AnimalBase.h"
#include "minigames/animalshop/AnimalSleepspot.h"
#include "minigames/animalshop/AnimalToolManager.h"
#include "minigames/animalshop/VuveAnimator.h"
#include "minigames/animalshop/VuveBed.h"
#include "minigames/kit/FallingBehaviour.h"

#include <algorithm>

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

namespace {
/// The playlist fades out over this while the star door opens.
constexpr float doorMusicFade = 2;       // seconds
constexpr float doorOpeningWait = 0.5f;  // seconds
}  // namespace

void AnimalShopManager::Awake() {
    // A duplicate is destroyed at the end of the frame; its set-up still
    // runs, but the room's sound stays the first one's to set.
    if (ClaimInstance(*this, "AnimalShopManager")) {
        // The buses start as the room needs them on every visit, whatever an
        // earlier visit of this run left them as.
        SoundSystem::Main().UnmuteBus(vuveBus);
        SoundSystem::Main().UnmuteBus(animalsBus);
        SoundSystem::Main().MuteBus(toolBus);
        SoundSystem::Main().Fade(AnimalSnoring, 0, 0);  // silent until every animal sleeps
    }

    // Slot i belongs to animal type i from here on; a slot stays empty when its animal can't be
    // made.
    allAnimals.assign(allAnimalTypes.size(), {});
    allSpawnspots.clear();
    if (Node* floor = floorHolder.Get()) {
        for (AnimalSpawnspot* spot : floor->GetComponentsInChildren<AnimalSpawnspot>(true)) {
            allSpawnspots.emplace_back(*spot);
        }
        floorCollider = Ref<Collider>(floor->GetComponent<Collider>());
    }
    if (Node* room = stageArea.Get()) {
        scriptVuveBed = Ref<VuveBed>(room->GetComponentInChildren<VuveBed>(true));
    }
    if (!floorCollider) {
        Log::Error("Floor has no collider attached, please attach it");
    }
    scriptVuveAnimator = Ref<VuveAnimator>(GetScene().FindObjectOfType<VuveAnimator>(true));
    if (!scriptVuveAnimator) {
        Log::Error("Cant find Vuve animator script");
    }
    if (Node* door = starDoor.Get()) {
        starDoorButton = Ref<Button>(Tools::SafeGetComponentInChildren<Button>(*door, true));
    }
}

void AnimalShopManager::OnEnable() {
    Button* button = starDoorButton.Get();
    if (button && !isDoorButtonBound) {
        // OnEnable can run more than once, so the flag keeps the button at one listener and one
        // call for each tap.
        button->OnClick().AddListener(*this, [this] { EnterToolDoor(); });
        isDoorButtonBound = true;
    }
}

void AnimalShopManager::OnDestroy() {
    ReleaseInstance(*this);
}

void AnimalShopManager::Start() {
    // Only the places are shuffled, then type i takes place i, so no two animals share one. There
    // must be at least as many places as animal types, since at throws past the end.
    Tools::ShuffleArray(allSpawnspots);
    for (std::size_t i = 0; i < allAnimalTypes.size(); ++i) {
        Node* made =
            SceneBuilder::Instantiate(allAnimalTypes[i].animalTemplate, floorHolder.Get(), GetScene());
        AnimalBase* animal = made ? made->GetComponent<AnimalBase>() : nullptr;
        if (!animal) {
            Log::Error("Cant instantiate object of type AnimalBase");
            continue;
        }
        allSpawnspots.at(i)->SpawnAnimal(*animal);
        allAnimals[i] = Ref<AnimalBase>(*animal);
    }
    // The search comes after the animals are made, so falling behaviours they bring with them get
    // the floor collider too.
    std::vector<FallingBehaviour*> fallers = GetScene().FindObjectsOfType<FallingBehaviour>(true);
    allFallingObjects.clear();
    for (FallingBehaviour* faller : fallers) {
        allFallingObjects.emplace_back(*faller);
        faller->SetFloorCollider(floorCollider.Get());
    }
    hasFallingObjects = true;
    if (fallers.empty()) {
        Log::Error("Cant find falling objects in the scene");
    }
    SetFallingObjectsPlace();
    EventManager::SetObjectInteraction(true);
}

Node* AnimalShopManager::FloorNode() const {
    Collider* floor = floorCollider.Get();
    return floor ? &floor->GetNode() : floorHolder.Get();
}

void AnimalShopManager::AnimalPlacedOnBed(bool isCorrectAnimal) {
    VuveAnimator* vuve = scriptVuveAnimator.Get();
    // A wrong animal only gets Vuve's reaction; the count of sleepers stays as it was.
    if (!isCorrectAnimal) {
        if (vuve) {
            vuve->OnWrongAnimalPlaced();
        }
        return;
    }
    ++sleepingAnimalsInBedCount;
    if (vuve) {
        vuve->OnCorrectAnimalPlaced();
    }
    // With 3 animals, the third right one makes the count 3: the bed falls and the snoring fades
    // in. If one is taken out and put back, the count goes 2 and then 3 again, but isBedDown is
    // already set, so only the snoring returns.
    if (sleepingAnimalsInBedCount == static_cast<int>(allAnimals.size())) {
        if (!isBedDown) {
            if (VuveBed* bed = scriptVuveBed.Get()) {
                bed->BedFall();
            }
            isBedDown = true;
        }
        ToogleFadeSleepingSounds(false);
    }
}

void AnimalShopManager::SleepingAnimalRemovedFromBed() {
    // The test comes before the count goes down: of 3 sleepers the first one taken out finds 3 and
    // fades the snoring. The next finds 2 and leaves the sound alone.
    if (sleepingAnimalsInBedCount == static_cast<int>(allAnimals.size())) {
        ToogleFadeSleepingSounds(true);
    }
    --sleepingAnimalsInBedCount;
}

void AnimalShopManager::SetFallingObjectsPlace() {
    if (!hasFallingObjects) {
        return;
    }
    std::vector<FallingBehaviour*> ordered;
    for (const auto& faller : allFallingObjects) {
        if (FallingBehaviour* live = faller.Get()) {
            ordered.push_back(live);
        }
    }
    // Sorted from lowest to highest, each is then moved to the front in turn, which reverses the
    // order. Heights 10, 50 and 30 are sorted to 10, 30, 50 and end as siblings 50, 30, 10, so the
    // one at 10 is drawn last.
    std::stable_sort(ordered.begin(), ordered.end(), [](FallingBehaviour* a, FallingBehaviour* b) {
        return a->GetNode().WorldPosition().y < b->GetNode().WorldPosition().y;
    });
    for (FallingBehaviour* faller : ordered) {
        faller->GetNode().SetAsFirstSibling();
    }
}

void AnimalShopManager::ToogleFadeSleepingSounds(bool isFadeOut) {
    SoundSystem& sound = SoundSystem::Main();
    isSnoring = !isFadeOut;
    // A snore still fading out is not started afresh; the fade below just brings it back up.
    if (isSnoring && !sound.IsPlaying(AnimalSnoring)) {
        sound.Play(AnimalSnoring);
    }
    sound.Fade(AnimalSnoring, isFadeOut ? 0.0f : 1.0f, snoreFadeDuration);
}

void AnimalShopManager::Update() {
    // The snore is one breath long: it starts again while all sleep.
    SoundSystem& sound = SoundSystem::Main();
    // Once isSnoring is cleared, the breath in progress fades out and no new one starts.
    if (isSnoring && !sound.IsPlaying(AnimalSnoring)) {
        sound.Play(AnimalSnoring);
    }
}

void AnimalShopManager::OpenStarDoor() {
    if (Node* door = starDoor.Get()) {
        door->SetActive(true);
    }
}

void AnimalShopManager::ActivateStartDoor() {
    if (Button* button = starDoorButton.Get()) {
        // Asking for the door again after it was entered leaves the button off.
        button->SetInteractable(!isDoorEntered);
    }
}

void AnimalShopManager::EnterToolDoor() {
    // The door leads into the pet builder once: a second tap while it opens
    // would set the builder's shelf up a second time.
    if (isDoorEntered) {
        return;
    }
    // Set before the routine starts, because the routine waits halfway and a tap could arrive in
    // that time.
    isDoorEntered = true;
    if (Button* button = starDoorButton.Get()) {
        button->SetInteractable(false);
    }
    Routines::Start(*this, "EnteringDoor", EnteringDoor());
}

Routine AnimalShopManager::EnteringDoor() {
    SoundSystem& sound = SoundSystem::Main();
    sound.FadePlaylist(0, doorMusicFade);
    sound.Play(DoorOpening);
    WaitSeconds opening(doorOpeningWait);
    // The room stays in view for this half second while the door sound plays, and the swap of
    // areas follows.
    co_await opening;
    if (Node* room = stageArea.Get()) {
        room->SetActive(false);
    }
    if (Node* builder = toolArea.Get()) {
        builder->SetActive(true);
    }
    if (AnimalToolManager* tools = AnimalToolManager::Instance()) {
        tools->InitializeBodies();
    }
    // This turns round the bus settings made in Awake: the room falls silent and the builder is
    // heard.
    sound.MuteBus(vuveBus);
    sound.MuteBus(animalsBus);
    sound.UnmuteBus(toolBus);
}

void AnimalShopManager::ExitToMap() {
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(SceneNames::Map);
    }
}

}  // namespace Tolvo::Minigames::AnimalShop
