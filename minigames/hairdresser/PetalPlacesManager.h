#pragma once
// The petal shelf beside the mirror: once a card is chosen it fills one stack
// per petal kind the card wants (every kind for the free card), a kind drawn
// at random for each stack, with as many petals in each stack as the
// hairstyle has angles.

#include "engine/scene/Codec.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "minigames/hairdresser/PetalsSpawnspot.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::Hairdresser {

class PetalHair;

class PetalPlacesManager : public Engine::Component {
public:
    /// The template of one petal kind.
    struct Petals {
        PetalHairType petalType = PetalHairType::Type1;
        Engine::TemplateRef petalTemplate;
        static void Describe(Engine::Fields<Petals>& fields) {
            fields("petalType", &Petals::petalType)("petalTemplate", &Petals::petalTemplate);
        }
    };

    static void Describe(Engine::Type<PetalPlacesManager>& type) {
        type.Setting("allPetals", &PetalPlacesManager::allPetals)
            .Setting("allSpawnspots", &PetalPlacesManager::allSpawnspots);
    }

    /// Fills the first `numberOfPlaces` stacks.
    void InitializePetalPlaces(int numberOfPlaces);
    const std::vector<Engine::Ref<PetalsSpawnspot>>& AllSpawnspots() const { return allSpawnspots; }

private:
    std::vector<Petals> allPetals;
    std::vector<const Petals*> remainingPetals;
    const Petals* randomPetal = nullptr;
    std::vector<PetalHairType> currentHairstyle;
    std::vector<Engine::Ref<PetalsSpawnspot>> allSpawnspots;
};

}  // namespace Tolvo::Minigames::Hairdresser
