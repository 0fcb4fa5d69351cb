#pragma once
// The card shelf: it draws the petal kinds of the two pattern cards on every
// visit and pictures them, lets the cards pulse in turn until one is lifted,
// and locks them once one lies on the holder.

#include "engine/render/Sprite.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "minigames/hairdresser/HairdresserEnums.h"
#include "minigames/hairdresser/Hairstyle.h"
#include "minigames/kit/PulseInTurn.h"
#include "save/SavedEnumerations.h"

#include <array>
#include <vector>

namespace Tolvo::Minigames::Hairdresser {

class HairstyleHolderspot;

class HairstylesManager : public Engine::Component {
public:
    /// The picture of one petal kind.
    struct PetalTypes {
        PetalHairType typeOf = PetalHairType::Type1;
        Engine::SpriteRef petalSprite;
        static void Describe(Engine::Fields<PetalTypes>& fields) {
            fields("typeOf", &PetalTypes::typeOf)("petalSprite", &PetalTypes::petalSprite);
        }
    };

    static void Describe(Engine::Type<HairstylesManager>& type) {
        type.Setting("allPetalTypes", &HairstylesManager::allPetalTypes)
            .Setting("cardsPulse", &HairstylesManager::cardsPulse);
    }

    void Awake() override;
    void Start() override;

    /// A card says which kind it is.
    void AddHairstyleScript(Hairstyle& hairstyle);
    /// The cards have slid in: they can be taken and pulse in turn, and the holder pulses.
    void OnHairstylesArrived();
    void OnBlueprintTaken(Hairstyle& draggedBlueprint);
    void OnBlueprintReturned(Hairstyle& blueprint);
    void OnHairstyleSelected(Hairstyle& selectedHairstyle);
    /// The picture of a petal kind; none, with an error, when missing.
    Engine::SpriteRef GetPetalSprite(PetalHairType ofType) const;

    Hairstyle* HairstyleOf(HairstylePattern kind) const {
        return scriptsHairstyles[static_cast<size_t>(kind)].Get();
    }
    const std::vector<PetalHairType>& DifficultyGroup(HairstylePattern kind) const {
        return hairstyleDifficultyGroups[static_cast<size_t>(kind)];
    }
    bool IsPulsing() const { return cardsPulse && cardsPulse->IsPulsing(); }

private:
    std::vector<PetalTypes> allPetalTypes;
    std::vector<PetalHairType> allPetals;
    std::array<std::vector<PetalHairType>, hairstylePatternCount - 1> hairstyleDifficultyGroups;
    std::array<Engine::Ref<Hairstyle>, hairstylePatternCount> scriptsHairstyles;
    Engine::Ref<HairstyleHolderspot> scriptHairstyleHolderspot;
    Engine::Ref<PulseInTurn> cardsPulse;
};

}  // namespace Tolvo::Minigames::Hairdresser
