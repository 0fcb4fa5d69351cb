#pragma once
// The hairdresser's conductor: the cards slide in, and once one lies on the
// holder the cards slide out, the podium goes down, the petal shelf slides
// in and the mirror view opens. It hears every petal placed or lifted, plays
// the splash (and for a pattern card a celebration) when the last angle is
// filled, brings the till, and after the pretend payment saves the hairstyle
// and opens the town.

#include "app/SceneInstance.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "minigames/hairdresser/HairdresserEnums.h"
#include "minigames/kit/TillShopManager.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::Hairdresser {

class Customer;
class Duvev;
class HairArea;
class Hairstyle;
class HairstylesManager;
class PetalPlacesManager;

class HairdresserManager : public TillShopManager, public SceneInstance<HairdresserManager> {
public:
    static void Describe(Engine::Type<HairdresserManager>& type) {
        DescribeBase(type);
        type.Setting("hairstylesContainer", &HairdresserManager::hairstylesContainer)
            .Setting("slideInOutTime", &HairdresserManager::slideInOutTime)
            .Setting("petalsContainer", &HairdresserManager::petalsContainer)
            .Setting("shelfPodium", &HairdresserManager::shelfPodium)
            .Setting("shelfPodimDownPosition", &HairdresserManager::shelfPodimDownPosition)
            .Setting("customerMirror", &HairdresserManager::customerMirror)
            .Setting("hairstyleStage", &HairdresserManager::hairstyleStage)
            .Setting("HairstyleSlideIn", &HairdresserManager::HairstyleSlideIn)
            .Setting("HairstylePlaced", &HairdresserManager::HairstylePlaced)
            .Setting("HairstyleSlideOutStageSlideIn", &HairdresserManager::HairstyleSlideOutStageSlideIn)
            .Setting("PlaceRemoveLeaf", &HairdresserManager::PlaceRemoveLeaf)
            .Setting("AllCorrectLeavesPlaced", &HairdresserManager::AllCorrectLeavesPlaced);
    }

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void OnBlueprintTaken(Hairstyle& blueprint);
    void OnBlueprintReturned(Hairstyle& blueprint);
    /// A card lies on the holder: the scene changes over to the mirror view.
    void OnHairstyleSelected(Hairstyle& newHairstyle);
    void MovePodiumDown();
    void PodiumArrivedDown();
    void DuvevArrived();
    /// The chosen pattern card's kinds by angle; none for the free card.
    std::vector<PetalHairType> GetHairstylePetals() const;
    bool IsFreeHairstyle() const;
    HairstylePattern GetCurrentPattern() const;
    int GetPetalsCount() const { return GetPetalsCount(GetCurrentPattern()); }
    static int GetPetalsCount(HairstylePattern pattern);
    /// Duvev's reaction to a petal let go on the head; answers isCorrect.
    bool PlayPlacementAnimation(bool isCorrect);
    void PlacePetalOnStage(bool allPetalsPlaced);
    void RemovePetalFromStage();
    void OnMachineButtonPressed() override;
    /// Saves the hairstyle as it lies and opens the town, once.
    void MakeACustomerHairstyle() { MakeCreationOnce(); }

    Hairstyle* SelectedHairstyle() const;

private:
    /// The free card gets no celebration.
    bool IsCelebrated() const override { return !IsFreeHairstyle(); }
    /// Lets the petals on the head be moved again.
    void UnlockCreation() override;
    /// Stores the hairstyle as it lies on the head and opens the town.
    void SaveCreation() override;
    /// The head takes petals again.
    void OnPaymentGivenUp() override;

    Engine::Ref<Engine::Node> hairstylesContainer;
    Engine::Ref<HairstylesManager> scriptHairstylesManager;
    float hairstylesExitPointX = 0;
    float slideInOutTime = 1.5f;  // seconds
    Engine::Ref<Engine::Node> petalsContainer;
    Engine::Ref<Hairstyle> selectedHairstyle;
    Engine::Ref<Engine::Node> shelfPodium;
    Engine::Ref<Engine::Node> shelfPodimDownPosition;
    Engine::Ref<Duvev> scriptDuvev;
    Engine::Ref<Engine::Node> customerMirror;
    Engine::Ref<Engine::Node> hairstyleStage;
    Engine::Ref<Customer> scriptCustomer;
    Engine::Ref<HairArea> scriptHairArea;
    Engine::Ref<PetalPlacesManager> scriptPetalPlacesManager;
    Engine::SoundName HairstyleSlideIn = "[None]";
    Engine::SoundName HairstylePlaced = "[None]";
    Engine::SoundName HairstyleSlideOutStageSlideIn = "[None]";
    Engine::SoundName PlaceRemoveLeaf = "[None]";
    Engine::SoundName AllCorrectLeavesPlaced = "[None]";
};

}  // namespace Tolvo::Minigames::Hairdresser
