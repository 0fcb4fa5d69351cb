#pragma once
// The free card: any petal at any place around the head. Its counter of
// dots is drawn on the card; nothing in the shop lights it.

#include "engine/scene/Color.h"
#include "engine/ui/Image.h"
#include "minigames/hairdresser/Hairstyle.h"

#include <vector>

namespace Tolvo::Minigames::Hairdresser {

class Freestyle : public Hairstyle {
public:
    static void Describe(Engine::Type<Freestyle>& type) {
        DescribeBase(type);
        type.Setting("counterImage", &Freestyle::counterImage)
            .Setting("dots", &Freestyle::dots)
            .Setting("blueColor", &Freestyle::blueColor)
            .Setting("greenColor", &Freestyle::greenColor);
    }

    void HairstyleCounterShow();
    /// Colours a dot green when on, else blue.
    void ChangeCounter(int dotIndex, bool isActive);

protected:
    void Awake() override {
        hairstylePatternType = HairstylePattern::Free;
        Hairstyle::Awake();
    }

private:
    Engine::Ref<Engine::Node> counterImage;
    std::vector<Engine::Ref<Engine::Image>> dots;
    Engine::Color blueColor{0.29f, 0.62f, 0.88f, 1};
    Engine::Color greenColor{0.34f, 0.71f, 0.45f, 1};
};

}  // namespace Tolvo::Minigames::Hairdresser
