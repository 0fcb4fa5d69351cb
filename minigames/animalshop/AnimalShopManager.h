#pragma once
// The conductor of the animal shop's sleeping room: the animals start on the
// floor at shuffled places, and the child puts them to bed. It counts the
// animals asleep in their own beds, lets Vuve cheer, brings Vuve's bed down
// when every animal sleeps, fades the snoring in and out, sorts what stands
// on the floor by height, and opens the star door to the pet builder once
// Vuve lies in bed.

#include "app/SceneInstance.h"
#include "engine/audio/SoundSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames {
class FallingBehaviour;
}

namespace Tolvo::Minigames::AnimalShop {

class AnimalBase;
class AnimalSpawnspot;
class VuveAnimator;
class VuveBed;

class AnimalShopManager : public Engine::Component, public SceneInstance<AnimalShopManager> {
public:
    /// One animal of the room: a label for the scene's author and its template.
    struct AnimalTypes {
        AnimalType typeOf = AnimalType::Shape1;
        Engine::TemplateRef animalTemplate;
        static void Describe(Engine::Fields<AnimalTypes>& fields) {
            fields("typeOf", &AnimalTypes::typeOf)("animalTemplate", &AnimalTypes::animalTemplate);
        }
    };

    static void Describe(Engine::Type<AnimalShopManager>& type) {
        type.Setting("floorHolder", &AnimalShopManager::floorHolder)
            .Setting("allAnimalTypes", &AnimalShopManager::allAnimalTypes)
            .Setting("stageArea", &AnimalShopManager::stageArea)
            .Setting("toolArea", &AnimalShopManager::toolArea)
            .Setting("snoreFadeDuration", &AnimalShopManager::snoreFadeDuration)
            .Setting("starDoor", &AnimalShopManager::starDoor)
            .Setting("DoorOpening", &AnimalShopManager::DoorOpening)
            .Setting("AnimalSnoring", &AnimalShopManager::AnimalSnoring)
            .Handler("ActivateStartDoor", &AnimalShopManager::ActivateStartDoor)
            .Handler("EnterToolDoor", &AnimalShopManager::EnterToolDoor)
            .Handler("ExitToMap", &AnimalShopManager::ExitToMap);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AnimalPlacedOnBed(bool isCorrectAnimal);
    void SleepingAnimalRemovedFromBed();
    /// Draws what stands on the floor by height: the lowest last, on top.
    void SetFallingObjectsPlace();
    void ToogleFadeSleepingSounds(bool isFadeOut);
    void OpenStarDoor();
    void ActivateStartDoor();
    void EnterToolDoor();
    void ExitToMap();

    /// The node the animals and Vuve fall back to.
    Engine::Node* FloorNode() const;
    int SleepingAnimalsInBedCount() const { return sleepingAnimalsInBedCount; }
    bool IsBedDown() const { return isBedDown; }
    bool IsDoorEntered() const { return isDoorEntered; }
    const std::vector<Engine::Ref<AnimalBase>>& AllAnimals() const { return allAnimals; }

    /// The room's and the builder's sound buses.
    static constexpr const char* vuveBus = "[VuveSound]";
    static constexpr const char* animalsBus = "[AnimalsSound]";
    static constexpr const char* toolBus = "[ToolSound]";

private:
    Engine::Routine EnteringDoor();

    Engine::Ref<Engine::Node> floorHolder;
    Engine::Ref<Engine::Collider> floorCollider;
    std::vector<AnimalTypes> allAnimalTypes;
    std::vector<Engine::Ref<AnimalBase>> allAnimals;
    std::vector<Engine::Ref<AnimalSpawnspot>> allSpawnspots;
    std::vector<Engine::Ref<FallingBehaviour>> allFallingObjects;
    bool hasFallingObjects = false;
    Engine::Ref<VuveAnimator> scriptVuveAnimator;
    Engine::Ref<Engine::Node> stageArea;
    Engine::Ref<Engine::Node> toolArea;
    int sleepingAnimalsInBedCount = 0;
    float snoreFadeDuration = 2;  // seconds
    bool isBedDown = false;
    bool isSnoring = false;
    Engine::Ref<VuveBed> scriptVuveBed;
    Engine::Ref<Engine::Node> starDoor;
    Engine::Ref<Engine::Button> starDoorButton;
    bool isDoorEntered = false;
    bool isDoorButtonBound = false;
    Engine::SoundName DoorOpening = "[None]";
    Engine::SoundName AnimalSnoring = "[None]";
};

}  // namespace Tolvo::Minigames::AnimalShop
