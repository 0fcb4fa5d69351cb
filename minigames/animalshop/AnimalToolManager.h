#pragma once
// The conductor of the pet builder: the child drops one body base on the
// stage, the matching body appears with its legs, the base shelf gives way
// to a shelf of eyes and food pieces, and up to ten pieces go on the body.
// The first piece brings out the little cash machine; its button ends the
// building with a splash, the toy payment follows, and the paid pet is
// saved for the town.

#include "app/SceneInstance.h"
#include "engine/audio/SoundSystem.h"
#include "engine/motion/StateMachine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::AnimalShop {

class AnimalBody;
class AnimalBodyBase;
class AnimalBodyBasespot;
class AnimalBodyPart;
class AnimalBodyPartspot;

class AnimalToolManager : public Engine::Component, public SceneInstance<AnimalToolManager> {
public:
    /// One body of the table: a label for the scene's author and its template.
    struct AnimalBodies {
        AnimalType typeOf = AnimalType::Shape1;
        Engine::TemplateRef animalBodyTemplate;
        static void Describe(Engine::Fields<AnimalBodies>& fields) {
            fields("typeOf", &AnimalBodies::typeOf)("animalBodyTemplate", &AnimalBodies::animalBodyTemplate);
        }
    };

    static void Describe(Engine::Type<AnimalToolManager>& type) {
        type.Setting("legsImage", &AnimalToolManager::legsImage)
            .Setting("stageCollider", &AnimalToolManager::stageCollider)
            .Setting("stageEdgeCollider", &AnimalToolManager::stageEdgeCollider)
            .Setting("allBodyTypes", &AnimalToolManager::allBodyTypes)
            .Setting("bodyBaseTemplates", &AnimalToolManager::bodyBaseTemplates)
            .Setting("bodyPartTemplates", &AnimalToolManager::bodyPartTemplates)
            .Setting("numberOfPartsSpawned", &AnimalToolManager::numberOfPartsSpawned)
            .Setting("baseShelf", &AnimalToolManager::baseShelf)
            .Setting("partsShelf", &AnimalToolManager::partsShelf)
            .Setting("cashMachineAnimator", &AnimalToolManager::cashMachineAnimator)
            .Setting("bigSplashAnimation", &AnimalToolManager::bigSplashAnimation)
            .Setting("cashMachinePanel", &AnimalToolManager::cashMachinePanel)
            .Setting("BodyShelfMoving", &AnimalToolManager::BodyShelfMoving)
            .Setting("PartsShelfMoving", &AnimalToolManager::PartsShelfMoving)
            .Setting("PlacingElement", &AnimalToolManager::PlacingElement)
            .Setting("AnimalFinshedSound", &AnimalToolManager::AnimalFinshedSound)
            .Handler("OnMachineButtonPressed", &AnimalToolManager::OnMachineButtonPressed)
            .Handler("OnBigSplashEnd", &AnimalToolManager::OnBigSplashEnd)
            .Handler("ExitToMap", &AnimalToolManager::ExitToMap);
    }

    /// Most parts on one body.
    static constexpr int maxNumberOfPartsOnStage = 10;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void InitializeBodies();
    void PlaceBodyOnStage(AnimalBodyBase& bodyBase);
    void RemoveBodyFromStage();
    void PlacePartOnStage(AnimalBodyPart& bodyPart);
    void RemovePartFromStage(AnimalBodyPart& bodyPart);
    void OnMachineButtonPressed();
    void OnBigSplashEnd();
    void MakeAnimal();
    void ExitToMap();

    AnimalBody* SelectedBody() const;
    const std::vector<Engine::Ref<AnimalBodyPart>>& SelectedBodyParts() const { return selectedBodyParts; }
    const std::vector<Engine::Ref<AnimalBodyBase>>& AllBodyBases() const { return allBodyBases; }

private:
    void InitializeParts();
    void ToggleShelfItemsVisible(bool areVisible);
    void OnShelfMoving(bool isActive);
    void OnCoinPaymentSuccess(bool isSuccessfull);
    void ShowCashMachine(bool isShown);

    Engine::Ref<Engine::Image> legsImage;
    Engine::Ref<Engine::Collider> stageCollider;
    Engine::Ref<Engine::Collider> stageEdgeCollider;
    std::vector<AnimalBodies> allBodyTypes;
    std::vector<Engine::Ref<AnimalBody>> allAnimalBodies;
    Engine::Ref<AnimalBody> selectedBody;
    Engine::Ref<AnimalBodyBase> selectedBodyBase;
    std::vector<Engine::Ref<AnimalBodyPart>> selectedBodyParts;
    std::vector<Engine::TemplateRef> bodyBaseTemplates;
    std::vector<Engine::Ref<AnimalBodyBase>> allBodyBases;
    std::vector<Engine::Ref<AnimalBodyBasespot>> allBodyBasespots;
    std::vector<Engine::TemplateRef> bodyPartTemplates;
    std::vector<std::vector<Engine::Ref<AnimalBodyPart>>> allBodyParts;
    std::vector<Engine::Ref<AnimalBodyPartspot>> allBodyPartspots;
    int numberOfPartsSpawned = 10;
    Engine::Ref<Engine::Node> baseShelf;
    Engine::Ref<Engine::Node> partsShelf;
    Engine::Ref<Engine::StateMachine> cashMachineAnimator;
    Engine::Ref<Engine::Node> bigSplashAnimation;
    Engine::Ref<Engine::Node> cashMachinePanel;
    Engine::Ref<Engine::Button> cashMachineButton;
    bool isMachineButtonBound = false;
    bool isAnimalMade = false;
    Engine::SoundName BodyShelfMoving = "[None]";
    Engine::SoundName PartsShelfMoving = "[None]";
    Engine::SoundName PlacingElement = "[None]";
    Engine::SoundName AnimalFinshedSound = "[None]";
};

}  // namespace Tolvo::Minigames::AnimalShop
