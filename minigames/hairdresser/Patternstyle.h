#pragma once
// A pattern card: a drawn head with its petals around it, the same kinds on
// both sides, which the child copies onto the customer. Its kinds are drawn
// afresh on every visit.

#include "engine/ui/Image.h"
#include "minigames/hairdresser/Hairstyle.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::Hairdresser {

class Patternstyle : public Hairstyle {
public:
    static void Describe(Engine::Type<Patternstyle>& type) {
        DescribeBase(type);
        type.Setting("hairstylePatternType", &Patternstyle::hairstylePatternType)
            .Setting("leftImages", &Patternstyle::leftImages)
            .Setting("rightImages", &Patternstyle::rightImages);
    }

    /// The card's pattern: the kind at each angle, pictured on both sides.
    void HairstyleSetup(std::vector<PetalHairType> newStyle);
    const std::vector<PetalHairType>& CurrentHairstyle() const { return currentHairstyle; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::Image>> leftImages;
    std::vector<Engine::Ref<Engine::Image>> rightImages;
    std::vector<PetalHairType> currentHairstyle;
};

}  // namespace Tolvo::Minigames::Hairdresser
