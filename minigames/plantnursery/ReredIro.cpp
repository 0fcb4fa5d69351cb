/*
 * Plays the mascot's part as chains of callbacks, where the end of an animation or walk starts the
 * next step. The tree's ride goes from MovingTreeOut through Cheer, WalkTo and ComeBack to
 * Arrived, which hands the new cart's spots to the manager. isIdling goes with the idle sound, so
 * StopIdling comes before an animation that breaks into an idle. Two more flags keep a look from
 * being started twice and a bag's cheer from being cut short by a drag that ends.
 */
#include "minigames/plantnursery/ReredIro.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/plantnursery/PastaBagCartspot.h"
#include "minigames/plantnursery/PlantNurseryManager.h"
#include "minigames/plantnursery/TreeBase.h"

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

namespace {
constexpr float walkInTime = 2.5f;  // seconds
constexpr float walkOutTime = 3;    // seconds
const SoundName silence;
}  // namespace

void ReredIro::Start() {
    if (Node* marker = characterInPosition.Get()) {
        characterStartPositionX = marker->AnchoredPosition().x;
    }
    SoundSystem::Main().Play(DazevWalksIn);
    WalkTo(walkInAnimation, characterStartPositionX, walkInTime, [this] { Arrived(); });
}

void ReredIro::WalkTo(const AnimationReference& walk, float x, float seconds, std::function<void()> arrived) {
    SetAnimation(walk, true);
    Tweens::AnchorPosX(GetNode(), x, seconds)
        .SetEase(Ease::OutSine)
        .SetSnapping(true)
        .OnComplete(std::move(arrived));
}

void ReredIro::Arrived() {
    if (PlantNurseryManager* manager = PlantNurseryManager::Instance()) {
        std::vector<PastaBagCartspot*> places;
        for (const Ref<PastaBagCartspot>& spot : cartspots) {
            if (spot) {
                places.push_back(spot.Get());
            }
        }
        manager->CharacterCameBack(places);
    }
    ReactThen(lookupLeftAnimation, silence, [this] { IdlingAnimation(); });
}

void ReredIro::IdlingAnimation() {
    // Each idle peeps, also one that follows another; stopping the idle silences every peep at once.
    SoundSystem::Main().Play(DazevIdling);
    isIdling = true;
    MascotAnimator::IdlingAnimation();
}

void ReredIro::StopIdling() {
    if (!isIdling) {
        return;
    }
    SoundSystem::Main().Stop(static_cast<std::string_view>(DazevIdling));
    isIdling = false;
}

void ReredIro::OnPointerClick(PointerEventData&) {
    if (!isInteractive) {
        return;
    }
    StopIdling();
    ReactThen(touchAnimation, TappingDazev, [this] { IdlingAnimation(); });
}

void ReredIro::LookAtDraggedObject(bool isLooking) {
    if (isInteractive) {
        if (isLooking && !isLookingAtDraggedObject) {
            StopIdling();
            SetAnimation(lookupRightAnimation, true);
        } else if (!isLooking && !isPlayingNonSkipableAnimation) {
            IdlingAnimation();
        }
    }
    // Set last, since the test above needs the earlier value: of several calls with true in a row,
    // only the first starts the look-up.
    isLookingAtDraggedObject = isInteractive && isLooking;
}

void ReredIro::DraggedObjectLetGo() {
    if (isInteractive && !isPlayingNonSkipableAnimation) {
        IdlingAnimation();
    }
    isLookingAtDraggedObject = false;
}

// Nothing here leads back to idle; the manager does that when the shelf it lowers has arrived.
void ReredIro::HoldEars() {
    StopIdling();
    SetAnimation(earholdAnimation, false);
}

void ReredIro::Cheer(std::function<void()> then) {
    StopIdling();
    // With no cheer to play the flow must still go on, so then runs at once, before Cheer returns.
    if (happyAnimations.empty()) {
        if (then) {
            then();
        }
        return;
    }
    const auto chosen = static_cast<std::size_t>(Random::Range(0, static_cast<int>(happyAnimations.size())));
    // The flow goes on when the cheer ends and also when a newer animation
    // (the handle's ear hold, a tap) replaced it.
    ReactThen(happyAnimations[chosen], DazevHappy, {}, std::move(then));
}

float ReredIro::OutOfSightX() const {
    PlantNurseryManager* manager = PlantNurseryManager::Instance();
    return manager ? manager->ReferenceResolution().x : 0;
}

void ReredIro::MovingTreeOut(const TreeBase& tree) {
    // Read now and captured by value, because the callback may run long after this call and needs
    // nothing else of the tree.
    const bool isThreeColors = tree.Crown().patternOf == CrownPattern::ThreeColors;
    Cheer([this, isThreeColors] {
        isBringingThreePastasCart = isThreeColors;
        SoundSystem::Main().Play(DazevWalksOutAndBack);
        WalkTo(walkOutAnimation, OutOfSightX(), walkOutTime, [this] { ComeBack(); });
    });
}

void ReredIro::ComeBack() {
    if (Node* cart = treeCart.Get()) {
        cart->SetActive(false);
    }
    // A tree of three colours gets the cart for three pastas and the other cart is hidden; the
    // spots are then gathered from the shown cart alone.
    Node* shown = isBringingThreePastasCart ? threePastasCart.Get() : twoPastasCart.Get();
    Node* hidden = isBringingThreePastasCart ? twoPastasCart.Get() : threePastasCart.Get();
    if (hidden) {
        hidden->SetActive(false);
    }
    cartspots.clear();
    if (shown) {
        shown->SetActive(true);
        for (PastaBagCartspot* spot : shown->GetComponentsInChildren<PastaBagCartspot>(false)) {
            cartspots.emplace_back(*spot);
        }
    }
    WalkTo(walkInAnimation, characterStartPositionX, walkInTime, [this] { Arrived(); });
}

void ReredIro::PastaPlacedHappy() {
    // Raised before Cheer, whose callback clears it. With no happy animations that happens inside
    // the call, and raising it afterwards would leave it set.
    isPlayingNonSkipableAnimation = true;
    Cheer([this] { isPlayingNonSkipableAnimation = false; });
}

void ReredIro::MovingPastasOut() {
    Cheer([this] {
        SoundSystem::Main().Play(DazevWalksOut);
        // No ComeBack follows this walk; its end just stops the animation.
        WalkTo(walkOutAnimation, OutOfSightX(), walkOutTime, [this] { StopAnimation(); });
    });
}

}  // namespace Tolvo::Minigames::PlantNursery
