/*
 * Holds the kinds drawn for one card and pictures them on both halves of the head, index by index,
 * so the left and right images must be listed in the same order.
 */
#include "minigames/hairdresser/Patternstyle.h"

#include "engine/core/Log.h"
#include "minigames/hairdresser/HairstylesManager.h"

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void Patternstyle::Awake() {
    Hairstyle::Awake();
    if (leftImages.size() != rightImages.size()) {
        Log::Error("Number of left and right images does not match");
    }
}

void Patternstyle::HairstyleSetup(std::vector<PetalHairType> newStyle) {
    // Stored before the size check, so the pattern to copy is known even when the pictures cannot
    // be filled in.
    currentHairstyle = std::move(newStyle);
    if (leftImages.size() != currentHairstyle.size()) {
        Log::Error("Number of hairs does not match number of images in this style");
        return;
    }
    HairstylesManager* manager = Manager();
    for (size_t i = 0; i < currentHairstyle.size(); ++i) {
        const SpriteRef picture = manager ? manager->GetPetalSprite(currentHairstyle[i]) : SpriteRef{};
        // The check above covers only the left list, so the right one is tested at each index and
        // may be shorter.
        for (Image* image : {leftImages[i].Get(), i < rightImages.size() ? rightImages[i].Get() : nullptr}) {
            if (image) {
                image->SetSprite(picture);
                image->SetNativeSize();
            }
        }
    }
}

}  // namespace Tolvo::Minigames::Hairdresser
