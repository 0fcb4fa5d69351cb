/*
 * Gives the cards their common behaviour: each one reports to the card shelf above it on waking,
 * and later passes its selection to that same shelf. Growing and shrinking are left to the card's
 * PulsingImage, and a card without one simply stays still.
 */
#include "minigames/hairdresser/Hairstyle.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/hairdresser/HairstylesManager.h"

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void Hairstyle::Awake() {
    DropspotPiece::Awake();
    // The search starts at the parent node. The card registers under its pattern type, so that
    // type must be set by now.
    if (HairstylesManager* manager = Tools::FindInParents<HairstylesManager>(GetNode().Parent())) {
        scriptHairstylesManager = Ref<HairstylesManager>(*manager);
        manager->AddHairstyleScript(*this);
    } else {
        Log::Error("Cant find HairstylesManager as parent " + GetNode().Name());
    }
    pulse = Ref<PulsingImage>(GetNode().GetComponent<PulsingImage>());
    if (PulsingImage* cardPulse = pulse.Get()) {
        cardPulse->SetScaleTime(scaleTime);
    }
}

HairstylesManager* Hairstyle::Manager() const {
    return scriptHairstylesManager.Get();
}

void Hairstyle::PlaceOnDropSpot() {
    DropspotPiece::PlaceOnDropSpot();
    SetAsFirstSybling();
}

void Hairstyle::HairstyleSelected() {
    if (HairstylesManager* manager = scriptHairstylesManager.Get()) {
        manager->OnHairstyleSelected(*this);
    }
}

void Hairstyle::ToggleInteraction(bool isActive) {
    SetInteractionChange(true);
    SetObjectInteraction(isActive);
    SetInteractionChange(false);
}

// Both ways of growing answer a duration: with scaleTime 1 a held card, or one without a pulse,
// gives 2 seconds.
float Hairstyle::ScaleImage(bool isScalingDown) {
    if (PulsingImage* cardPulse = pulse.Get()) {
        if (isScalingDown) {
            return cardPulse->PulseOnce();
        }
        cardPulse->GrowAndStay();
    }
    return 2 * scaleTime;
}

void Hairstyle::ScaleDown() {
    if (PulsingImage* cardPulse = pulse.Get()) {
        cardPulse->StopScaling();
    }
}

}  // namespace Tolvo::Minigames::Hairdresser
