/*
 * Fills a shelf with slots and parts and runs its entrance. Awake notes the frame's resting x and
 * the x of the marker outside, and InitializeParts builds the row. Each ShowParts then starts a
 * routine that puts the frame outside, waits for the end of the frame, measures the row, sets its
 * padding and slides the shelf in.
 */
#include "minigames/boatshop/BoatPartsLoader.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "minigames/boatshop/BoatPart.h"
#include "minigames/boatshop/BoatPartSpawnspot.h"

#include <cmath>

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

void BoatPartsLoader::Awake() {
    if (Node* frame = partsParent.Get()) {
        // Read before a showing moves the frame, because this is the x where each slide-in ends.
        partsParentStartPositionX = frame->AnchoredPosition().x;
    }
    if (Node* marker = partsParentOutPositon.Get()) {
        partsParentOutPositionX = marker->AnchoredPosition().x;
    }
    contentFitter = Ref<Node>(GetNode());
}

Node* BoatPartsLoader::Shelf() const {
    // The shelf is two levels above this node, and the answer is null if either level is absent.
    Node* parent = GetNode().Parent();
    return parent ? parent->Parent() : nullptr;
}

void BoatPartsLoader::InitializeParts(std::vector<TemplateRef>& partsToActivate, float horizontalSpacing) {
    // Shuffles the caller's own list, which comes in by reference, so its order is changed after
    // the call too.
    Tools::ShuffleArray(partsToActivate);
    Scene& scene = GetScene();
    for (const TemplateRef& partTemplate : partsToActivate) {
        Node* slotNode = SceneBuilder::Instantiate(spawnspotTemplate, &GetNode(), scene);
        BoatPartSpawnspot* slot = slotNode ? slotNode->GetComponent<BoatPartSpawnspot>() : nullptr;
        if (!slot) {
            Log::Error("Cant instantiate object of type BoatPartSpawnspot");
            continue;
        }
        slot->SetUiRect();
        slotNode->SetActive(true);
        Node* partNode = SceneBuilder::Instantiate(partTemplate, slotNode, scene);
        BoatPart* part = partNode ? partNode->GetComponent<BoatPart>() : nullptr;
        if (!part) {
            Log::Error("Cant instantiate object of type BoatPart");
            continue;
        }
        part->SetUiRect();
        slot->SpawnBlock(*part);
        allSpawnspots.emplace_back(*slot);
    }
    scriptRowLayout = Ref<HorizontalLayoutGroup>(GetNode().GetComponent<HorizontalLayoutGroup>());
    if (HorizontalLayoutGroup* row = scriptRowLayout.Get()) {
        row->SetSpacing(horizontalSpacing);
    }
}

void BoatPartsLoader::ShowParts() {
    if (Node* shelf = Shelf()) {
        shelf->SetActive(true);
    }
    Routines::Start(*this, "ShowingParts", ShowingParts());
}

void BoatPartsLoader::HideParts() {
    if (Node* shelf = Shelf()) {
        shelf->SetActive(false);
    }
}

Routine BoatPartsLoader::ShowingParts() {
    Node& frame = *partsParent;
    frame.SetAnchoredPosition({partsParentOutPositionX, partsParentOutPositon->AnchoredPosition().y});
    WaitEndOfFrame sized;
    // The row has to be laid out before its width means anything, so the measuring waits until the
    // end of the frame.
    co_await sized;
    Node& row = *contentFitter;
    // The row's width holds its padding, which an earlier showing may have
    // widened: measure the parts alone, against the scene's own padding.
    HorizontalLayoutGroup* layout = scriptRowLayout.Get();
    glm::vec4 padding = layout ? layout->Padding() : glm::vec4(0);
    if (!hasBasePadding) {
        basePadding = padding;
        hasBasePadding = true;
    }
    // With a padding of 20 on each side and a frame 1000 wide, a row of 1400 has 1360 of parts and
    // an overhang of 400. A row of 640 has 600 of parts and gives -360.
    const float partsWidth = row.GetRect().width - padding.x - padding.y;
    contentWidthSize = partsWidth + basePadding.x + basePadding.y - frame.GetRect().width;
    if (layout) {
        if (contentWidthSize < 0) {
            // A short row stands in the middle of the shelf.
            const float margin = std::trunc((frame.GetRect().width - partsWidth) / 2);
            // In the 600 example the margin is 200 on each side, and the row becomes 1000 wide.
            // The next showing takes off those 400 and finds 600 again, so the margins do not
            // build up.
            layout->SetPadding({margin, margin, padding.z, padding.w});
        } else {
            layout->SetPadding(basePadding);
        }
    }
    const float runThrough = contentWidthSize;
    // The callback runs only after the delay and the slide, 2.5 seconds at the defaults, so it
    // holds a link it can check instead of a plain reference. The overhang is copied for the same
    // reason: a later showing may overwrite contentWidthSize.
    Ref<Node> rowLink(row);
    Tweens::AnchorPosX(frame, partsParentStartPositionX, startMovementTime)
        .SetDelay(delayTime)
        .SetEase(Ease::InQuad)
        .OnComplete([this, rowLink, runThrough] {
            // A centred row has a negative overhang and must not scroll; an overhang of 400 moves
            // the row to x = -400.
            if (Node* content = rowLink.Get(); content && runThrough >= 0) {
                Tweens::AnchorPosX(*content, -runThrough, scrollTime).SetEase(Ease::OutQuad);
            }
        });
}

}  // namespace Tolvo::Minigames::BoatShop
