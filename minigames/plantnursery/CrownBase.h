#pragma once
// A tree's crown shown on the pot: its template names its shape, colours and
// level, and its places take the pasta the child hangs on it.

#include "engine/scene/Types.h"
#include "minigames/plantnursery/PlantNurseryEnums.h"

#include <vector>

namespace Tolvo::Minigames::PlantNursery {

class PastaCrownspot;

class CrownBase : public Engine::Component {
public:
    static void Describe(Engine::Type<CrownBase>& type) { type.Setting("crown", &CrownBase::crown); }

    void Awake() override;

    /// Every place holds a pasta.
    bool AreAllSpotsTaken() const;
    /// The pasta last placed on each place, in place order; the same list on every call.
    const std::vector<PastaType>& GewAllPastaTypes();
    CrownShape GetCrownShape() const { return crown.shapeOf; }
    CrownDifficulty GetCrownDifficulty() const { return crown.difficultyOf; }
    const TreeCrown& Crown() const { return crown; }
    int NumberOfCrownSpots() const { return numberOfCrownSpots; }
    const std::vector<Engine::Ref<PastaCrownspot>>& AllDropspots() const { return allDropspots; }

private:
    TreeCrown crown;
    std::vector<Engine::Ref<PastaCrownspot>> allDropspots;
    std::vector<PastaType> allPastas;
    int numberOfCrownSpots = 0;
};

}  // namespace Tolvo::Minigames::PlantNursery
