/*
 * Plays a shelf's entrance whenever the component is enabled: the row is measured, thrown out to
 * the left, then slid back to zero. The steps are chained by tween completions, from OnEnable to
 * MoveBack to Stop, and the shelf-moving flag is up from the first to the last.
 */
#include "minigames/kit/AnimateScrollContent.h"

#include "app/EventManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollRect.h"

namespace Tolvo::Minigames {

using namespace Engine;

namespace {
constexpr float jumpOutSeconds = 0.02f;
/// Above how many margins of width a slide takes how long.
struct SlideLength {
    float margins;
    float seconds;
};
// Widest first, because the first match wins. With a margin of 500, a row of 1200 counts as 1700,
// which exceeds 3 x 500 and takes 1.2 seconds.
constexpr SlideLength slideLengths[] = {{10, 3}, {5, 2}, {3, 1.2f}};
constexpr float shortestSlideSeconds = 0.6f;
}  // namespace

void AnimateScrollContent::Awake() {
    auto* row = GetNode().GetComponentInChildren<HorizontalLayoutGroup>(true);
    scriptContentFitter = Ref<Node>(row ? &row->GetNode() : nullptr);
}

float AnimateScrollContent::ScrollTimeFor(float width) const {
    for (const SlideLength& length : slideLengths) {
        if (width > length.margins * scrollOutCoeficient) {
            return length.seconds;
        }
    }
    // Reached at exactly three margins too, since the comparison is strict.
    return shortestSlideSeconds;
}

void AnimateScrollContent::OnEnable() {
    Node* row = scriptContentFitter.Get();
    if (!row) {
        return;
    }
    // The row may be switched on after this step: size it to its pieces first.
    if (auto* layout = row->GetComponent<HorizontalLayoutGroup>()) {
        layout->Arrange();
    }
    contentWidthSize = row->GetRect().width + scrollOutCoeficient;
    scrollTime = ScrollTimeFor(contentWidthSize);
    EventManager::SetShelfMoving(true);
    Tweens::LocalMoveX(*row, -contentWidthSize, jumpOutSeconds).OnComplete([this] { MoveBack(); });
}

void AnimateScrollContent::MoveBack() {
    if (Node* row = scriptContentFitter.Get()) {
        Tweens::LocalMoveX(*row, 0, scrollTime).OnComplete([this] { Stop(); });
    }
}

void AnimateScrollContent::Stop() {
    EventManager::SetShelfMoving(false);
}

}  // namespace Tolvo::Minigames
