/*
 * Fills the wagons with block copies, then brings the train in and scrolls its wagons. Awake
 * records the train's resting and outside positions, OnEnable measures the content width, and
 * Start relies on all three. The scroll is chained to the end of the arrival, so the two movements
 * never overlap.
 */
#include "minigames/housebuilder/HouseBlocksManager.h"

#include "engine/core/Log.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/HouseBlockGridspot.h"
#include "minigames/housebuilder/HouseBuilderManager.h"
#include "minigames/housebuilder/Vazoz.h"

#include <algorithm>

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

void HouseBlocksManager::Awake() {
    allSpawnspots.clear();
    for (HouseBlockSpawnspot* spot :
         GetNode().GetComponentsInChildren<HouseBlockSpawnspot>(/*includeInactive=*/true)) {
        allSpawnspots.emplace_back(*spot);
    }
    if (Node* train = trainParent.Get()) {
        // Must be read before Start puts the train outside, since this is the position it later
        // rolls back to.
        trainParentStartPositionX = train->AnchoredPosition().x;
    }
    if (Node* out = trainParentOutPositon.Get()) {
        trainParentOutPositionX = out->AnchoredPosition().x;
    }
}

void HouseBlocksManager::OnEnable() {
    contentWidthSize = GetNode().GetRect().width;
}

void HouseBlocksManager::Start() {
    // Reverses the member list itself, so the last template goes to the first wagon: with 28
    // templates, wagon 0 gets template 27. If there are fewer wagons than templates, the ones
    // listed first are left out.
    std::reverse(blocksTemplates.begin(), blocksTemplates.end());
    for (std::size_t i = 0; i < allSpawnspots.size() && i < blocksTemplates.size(); ++i) {
        HouseBlockSpawnspot* place = allSpawnspots[i].Get();
        if (!place) {
            continue;
        }
        for (int copy = 0; copy < blockSpawnCount; ++copy) {
            Node* made = SceneBuilder::Instantiate(blocksTemplates[i], &place->GetNode(), GetScene());
            auto* block = made ? made->GetComponent<HouseBlock>() : nullptr;
            if (!block) {
                Log::Error("Cant instantiate object of type HouseBlock");
                // A failed copy is logged and skipped, so a wagon may hold fewer than seven
                // blocks.
                continue;
            }
            made->SetActive(true);
            place->SpawnBlock(*block);
        }
    }
    Node* train = trainParent.Get();
    Node* out = trainParentOutPositon.Get();
    if (!train || !out) {
        return;
    }
    train->SetAnchoredPosition({trainParentOutPositionX, out->AnchoredPosition().y});
    // The wagons run past until the last one stands at the window's right edge.
    float shown = viewport ? viewport->GetRect().width : 0;
    // The target is never positive, so content narrower than the window does not move right. A
    // window of 800 and content of 3000 give -2200; content of 600 gives 0.
    float scrollTarget = std::min(0.0f, shown - contentWidthSize);
    Tweens::AnchorPosX(*train, trainParentStartPositionX, startMovementTime)
        .SetDelay(delayTime)
        .SetEase(Ease::InQuad)
        .OnStart([] {
            if (HouseBuilderManager* shop = HouseBuilderManager::Instance()) {
                shop->SlidingStarted();
            }
        })
        .OnComplete([this, scrollTarget] {
            // Set when the train has rolled in, before the wagons begin to scroll past.
            hasArrived = true;
            Tweens::AnchorPosX(GetNode(), scrollTarget, scrollTime).SetEase(Ease::OutQuad);
        });
}

}  // namespace Tolvo::Minigames::HouseBuilder
