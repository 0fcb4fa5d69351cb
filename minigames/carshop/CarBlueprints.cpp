/*
 * Offers the blueprint cards and later lets the chosen one blink the outlines of the parts asked
 * for. The manager makes the cards and matches them to places by CarType. A place reports taking
 * and returning to the shop manager, while a card dropped on the holder goes through
 * BlueprintSelected to the blueprints manager and on to the shop. That selection sets
 * currentBlueprint, which OnDrivingWithBlueprint, BlinkNextPart and StopBlinkingLastPart work on,
 * so it has to come before them.
 */
#include "minigames/carshop/CarBlueprints.h"

#include "engine/core/Log.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/carshop/CarShopManager.h"

namespace Tolvo::Minigames::CarShop {

using namespace Engine;

namespace {
// An outline swings between these two alphas, 0.6 s each way, so a full blink takes 1.2 s. The
// last fade also ends at the low alpha and not at zero; disabling the image is what hides it.
constexpr float blinkHighAlpha = 0.4f;
constexpr float blinkLowAlpha = 0.1f;
constexpr float blinkHalfSwing = 0.6f;  // seconds
constexpr float blinkFadeAway = 0.1f;   // seconds
}  // namespace

// --- The manager ------------------------------------------------------------

void CarBlueprintsManager::Awake() {
    if (!ClaimInstance(*this, "CarBlueprintsManager")) {
        return;
    }
    allPooledBlueprints.assign(allCars.size(), {});
    // The places are gathered in Awake because Start matches every new card against them.
    allSpawnspots.clear();
    if (Node* holder = blueprintsHolder.Get()) {
        for (CarBlueprintSpawnspot* spot : holder->GetComponentsInChildren<CarBlueprintSpawnspot>()) {
            allSpawnspots.emplace_back(spot);
        }
    }
}

void CarBlueprintsManager::OnDestroy() {
    ReleaseInstance(*this);
}

void CarBlueprintsManager::Start() {
    std::vector<Ref<PulsingImage>> cards;
    for (std::size_t i = 0; i < allCars.size(); ++i) {
        Node* copy =
            SceneBuilder::Instantiate(allCars[i].carBlueprintTemplate, blueprintsHolder.Get(), GetScene());
        CarBlueprintBase* blueprint = copy ? copy->GetComponent<CarBlueprintBase>() : nullptr;
        if (!blueprint) {
            Log::Error("Cant instantiate object of type CarBlueprintBase");
            // The card's slot in allPooledBlueprints stays empty, which is why loops over the pool
            // test each link.
            continue;
        }
        bool hasPlace = false;
        for (auto& place : allSpawnspots) {
            if (place && place->GetCarType() == blueprint->GetCarType()) {
                allPooledBlueprints[i] = Ref<CarBlueprintBase>(*blueprint);
                blueprint->SetSpawnSpot(*place);
                copy->SetActive(true);
                hasPlace = true;
            }
        }
        if (hasPlace) {  // a card with no place of its own is not shown, so it does not pulse
            cards.emplace_back(blueprint->Pulse());
        }
    }
    if (PulseInTurn* pulse = waitingPulse.Get()) {
        pulse->SetCards(std::move(cards));
    }
}

void CarBlueprintsManager::OnBluprintsWaiting() {
    waitingPulse->StartPulse();
}

// The waiting pulse stops first, so that it cannot grow another card while this one is dragged.
// Then the other cards shrink and the dragged one grows and stays large.
void CarBlueprintsManager::OnBlueprintTaken(CarBlueprintBase& draggedBlueprint) {
    if (PulseInTurn* pulse = waitingPulse.Get()) {
        pulse->StopPulse();
    }
    for (auto& blueprint : allPooledBlueprints) {
        if (CarBlueprintBase* other = blueprint.Get(); other && other != &draggedBlueprint) {
            other->ScaleDown();
        }
    }
    draggedBlueprint.ScaleImage(false);
}

// Only the card's own scaling ends here; the pulse of the waiting cards starts again through
// OnBluprintsWaiting.
void CarBlueprintsManager::OnBlueprintReturned(CarBlueprintBase& blueprint) {
    blueprint.ScaleDown();
}

void CarBlueprintsManager::OnBlueprintSelected(CarBlueprintBase& blueprint) {
    currentBlueprint = Ref<CarBlueprintBase>(blueprint);
    blueprint.ScaleDown();
    CarShopManager::Instance()->BlueprintSelected(blueprint);
}

void CarBlueprintsManager::OnDrivingWithBlueprint() {
    currentBlueprint->BluePrintAccepted(CarShopManager::Instance()->GetBlueprintsHolderInCar());
}

void CarBlueprintsManager::BlinkNextPart(CarPartType type) {
    currentBlueprint->BlinkNextPart(type);
}

void CarBlueprintsManager::StopBlinkingLastPart() {
    currentBlueprint->SetAllPartsShown();
}

// --- A card -----------------------------------------------------------------

void CarBlueprintBase::Awake() {
    DropspotPiece::Awake();
    pulse = Ref<PulsingImage>(GetNode().GetComponent<PulsingImage>());
    if (PulsingImage* cardPulse = pulse.Get()) {
        // The pulse gets the card's own scaleTime, so the length ScaleImage works out from that
        // field fits the animation.
        cardPulse->SetScaleTime(scaleTime);
    }
}

void CarBlueprintBase::BlueprintSelected() {
    CarBlueprintsManager::Instance()->OnBlueprintSelected(*this);
    // Comes after the manager and the shop have been told, so within this call it has the last
    // word on whether the card can be touched.
    SetObjectInteraction(false);
}

void CarBlueprintBase::BluePrintAccepted(Node& newParent) {
    SetParent(newParent);
    SetInteractionChange(false);
}

// True plays one pulse and returns the length PulseOnce gives; false grows the card and leaves it
// large. That second case, and a card without a pulse, return twice scaleTime: 0.5 s gives 1 s.
float CarBlueprintBase::ScaleImage(bool isScalingDown) {
    if (PulsingImage* cardPulse = pulse.Get()) {
        if (isScalingDown) {
            return cardPulse->PulseOnce();
        }
        cardPulse->GrowAndStay();
    }
    return 2 * scaleTime;
}

void CarBlueprintBase::ScaleDown() {
    if (PulsingImage* cardPulse = pulse.Get()) {
        cardPulse->StopScaling();
    }
}

void CarBlueprintBase::BlinkNextPart(CarPartType type) {
    if (type == currentPartBlinking) {
        // A second call for a kind already blinking must not start another chain of fades on the
        // same images. The flag covers the first call, when the kind asked for may equal the value
        // the field already holds.
        if (isBlinkingStarted) {
            return;  // that kind keeps blinking
        }
        isBlinkingStarted = true;
    } else {
        isBlinkingStarted = true;
    }
    // Has to be stored before FadeIn, whose check compares the kind with this field and would
    // otherwise end the blink at once.
    currentPartBlinking = type;
    for (auto& part : allParts) {
        if (part.typeOf != type) {
            continue;
        }
        for (auto& outline : part.partImage) {
            if (Image* image = outline.Get()) {
                FadeIn(type, *image);
                image->GetNode().SetActive(true);
                image->SetEnabled(true);
            }
        }
    }
}

// FadeIn and FadeOut start each other on completion, and that makes the endless blink. Each checks
// first whether its kind is still wanted, so a blink ends at the next turn and not in mid-swing.
// The image is held as a Ref and looked up again on completion; if it is gone, the chain ends.
void CarBlueprintBase::FadeIn(CarPartType type, Image& image) {
    if (!CheckIfShouldBlink(type, image)) {
        return;
    }
    Ref<Image> link(image);
    Tweens::Fade(image.GetNode(), image, blinkHighAlpha, blinkHalfSwing)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, type, link] {
            if (Image* target = link.Get()) {
                FadeOut(type, *target);
            }
        });
}

void CarBlueprintBase::FadeOut(CarPartType type, Image& image) {
    if (!CheckIfShouldBlink(type, image)) {
        return;
    }
    Ref<Image> link(image);
    Tweens::Fade(image.GetNode(), image, blinkLowAlpha, blinkHalfSwing)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, type, link] {
            if (Image* target = link.Get()) {
                FadeIn(type, *target);
            }
        });
}

// More than a test: on a no it also starts the closing fade and then disables the image. If the
// kind changes 0.2 s into a swing, the swing runs its other 0.4 s, the closing fade takes 0.1 s,
// and the outline is off 0.5 s after the change. BlinkNextPart enables the image again when its
// kind returns.
bool CarBlueprintBase::CheckIfShouldBlink(CarPartType type, Image& image) {
    if (type == currentPartBlinking && !areAllPartsShown) {
        return true;
    }
    Ref<Image> link(image);
    Tweens::Fade(image.GetNode(), image, blinkLowAlpha, blinkFadeAway)
        .SetEase(Ease::InOutSine)
        .OnComplete([link] {
            if (Image* target = link.Get()) {
                target->SetEnabled(false);
            }
        });
    return false;
}

// --- The holder -------------------------------------------------------------

bool CarBlueprintHolderspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    if (piece.GetNode().GetComponent<CarBlueprintBase>()) {
        return true;
    }
    Log::Error("Not a correct type of draggable, cant place it on dropspot! " + GetNode().Name());
    return false;
}

void CarBlueprintHolderspot::PlacingPiece(DropspotPiece& piece) {
    // The base class does its own placing before the selection goes out to the manager and the
    // shop.
    Dropspot::PlacingPiece(piece);
    if (auto* blueprint = piece.GetNode().GetComponent<CarBlueprintBase>()) {
        blueprint->BlueprintSelected();
    }
    ScaleDown();
}

void CarBlueprintHolderspot::ScaleImage() {
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->ScaleImage();
    }
}

void CarBlueprintHolderspot::ScaleDown() {
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->StopScaling();
    }
}

// --- A card's place ---------------------------------------------------------

void CarBlueprintSpawnspot::TakePiece(DraggableObject& piece) {
    // A piece without CarBlueprintBase is passed over silently, so the shop hears of cards only.
    if (auto* blueprint = piece.GetNode().GetComponent<CarBlueprintBase>()) {
        CarShopManager::Instance()->OnBlueprintTaken(*blueprint);
    }
}

void CarBlueprintSpawnspot::ReturnPiece(DraggableObject& piece) {
    if (auto* blueprint = piece.GetNode().GetComponent<CarBlueprintBase>()) {
        CarShopManager::Instance()->OnBlueprintReturned(*blueprint);
    }
}

void CarBlueprintSpawnspot::SpawnABlueprint(CarBlueprintBase& blueprint) {
    blueprint.SetSpawnSpot(*this);
}

}  // namespace Tolvo::Minigames::CarShop
