/*
 * Prepares the pattern cards and steers all cards from arrival to choice. Awake draws the petal
 * kinds, the cards register themselves, and Start hands each pattern card its kinds. Later calls
 * switch dragging and pulsing on and off, and a selection is passed on to HairdresserManager.
 */
#include "minigames/hairdresser/HairstylesManager.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/hairdresser/HairdresserManager.h"
#include "minigames/hairdresser/HairstyleHolderspot.h"
#include "minigames/hairdresser/Patternstyle.h"

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void HairstylesManager::Awake() {
    allPetals.clear();
    // Counts up from 0, which relies on the petal kinds having consecutive values.
    for (int value = 0; value < EnumCount(PetalHairType{}); ++value) {
        allPetals.push_back(static_cast<PetalHairType>(value));
    }
    // Each pattern card takes as many distinct kinds as its hairstyle has
    // angles, in an order drawn afresh on every visit.
    for (size_t group = 0; group < hairstyleDifficultyGroups.size(); ++group) {
        std::vector<PetalHairType> randomPetals = Tools::ShuffleList(allPetals);
        const int count = HairdresserManager::GetPetalsCount(static_cast<HairstylePattern>(group));
        // The smaller number wins: 8 kinds and 5 angles leave 5, while 4 kinds and 5 angles leave
        // 4, where a plain resize would pad the list with a repeated default kind.
        randomPetals.resize(std::min(randomPetals.size(), static_cast<size_t>(count)));
        hairstyleDifficultyGroups[group] = std::move(randomPetals);
    }
    if (HairstyleHolderspot* holder = GetScene().FindObjectOfType<HairstyleHolderspot>(true)) {
        scriptHairstyleHolderspot = Ref<HairstyleHolderspot>(*holder);
    }
}

void HairstylesManager::AddHairstyleScript(Hairstyle& hairstyle) {
    // One slot per pattern type, so a second card of the same type replaces the first.
    scriptsHairstyles.at(static_cast<size_t>(hairstyle.GetPatternType())) = Ref<Hairstyle>(hairstyle);
}

// Needs the cards to have registered in their Awake; an empty slot is passed over. The free card
// has no group, as there are only two, for First and Second.
void HairstylesManager::Start() {
    for (size_t index = 0; index < scriptsHairstyles.size(); ++index) {
        Hairstyle* card = scriptsHairstyles[index].Get();
        if (!card || card->GetPatternType() == HairstylePattern::Free) {
            continue;
        }
        auto* pattern = dynamic_cast<Patternstyle*>(card);
        if (!pattern || index >= hairstyleDifficultyGroups.size()) {
            Log::Error("Not a valid Patternstyle class " + GetNode().Name());
            continue;
        }
        pattern->HairstyleSetup(hairstyleDifficultyGroups[index]);
    }
}

void HairstylesManager::OnHairstylesArrived() {
    std::vector<Ref<PulsingImage>> cards;
    for (const Ref<Hairstyle>& card : scriptsHairstyles) {
        if (Hairstyle* hairstyle = card.Get()) {
            hairstyle->ToggleInteraction(true);
            cards.push_back(hairstyle->Pulse());
        }
    }
    if (PulseInTurn* pulse = cardsPulse.Get()) {
        pulse->SetCards(std::move(cards));
        pulse->StartPulse();
    }
    // A holder that already carries a card has nothing to invite and stays at rest.
    if (HairstyleHolderspot* holder = scriptHairstyleHolderspot.Get(); holder && !holder->IsPiecePlaced()) {
        holder->ScaleImage();
    }
}

void HairstylesManager::OnBlueprintTaken(Hairstyle& draggedBlueprint) {
    // The round is stopped first so that it does not grow another card while the rest are being
    // shrunk. Only the lifted card then grows and stays large.
    if (PulseInTurn* pulse = cardsPulse.Get()) {
        pulse->StopPulse();
    }
    for (const Ref<Hairstyle>& card : scriptsHairstyles) {
        if (Hairstyle* hairstyle = card.Get(); hairstyle && hairstyle != &draggedBlueprint) {
            hairstyle->ScaleDown();
        }
    }
    draggedBlueprint.ScaleImage(false);
}

void HairstylesManager::OnBlueprintReturned(Hairstyle& blueprint) {
    blueprint.ScaleDown();
}

void HairstylesManager::OnHairstyleSelected(Hairstyle& selectedHairstyle) {
    if (HairdresserManager* manager = HairdresserManager::Instance()) {
        manager->OnHairstyleSelected(selectedHairstyle);
    }
    // Every card is locked, the chosen one included, so the choice cannot be changed while the
    // shelf slides out.
    for (const Ref<Hairstyle>& card : scriptsHairstyles) {
        if (Hairstyle* hairstyle = card.Get()) {
            hairstyle->ToggleInteraction(false);
        }
    }
    selectedHairstyle.ScaleDown();
}

SpriteRef HairstylesManager::GetPetalSprite(PetalHairType ofType) const {
    // The first matching entry wins if a kind is listed twice.
    for (const PetalTypes& entry : allPetalTypes) {
        if (entry.typeOf == ofType) {
            return entry.petalSprite;
        }
    }
    Log::Error("Cant find petal sprite");
    return {};
}

}  // namespace Tolvo::Minigames::Hairdresser
