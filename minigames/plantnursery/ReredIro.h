#pragma once
// ReredIro the rabbit, the nursery's gardener: he walks in, watches the
// tree or bag the child carries, holds his ears when the handle is pulled,
// cheers, wheels the tree out and comes back with a cart for the pasta, and
// at last wheels the pasta out for good.

#include "engine/ui/PointerEvents.h"
#include "minigames/kit/MascotAnimator.h"

#include <vector>

namespace Tolvo::Minigames::PlantNursery {

class PastaBagCartspot;
class TreeBase;

class ReredIro : public MascotAnimator, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<ReredIro>& type) {
        DescribeBase(type);
        type.Setting("touchAnimation", &ReredIro::touchAnimation)
            .Setting("walkOutAnimation", &ReredIro::walkOutAnimation)
            .Setting("walkInAnimation", &ReredIro::walkInAnimation)
            .Setting("lookupLeftAnimation", &ReredIro::lookupLeftAnimation)
            .Setting("lookupRightAnimation", &ReredIro::lookupRightAnimation)
            .Setting("earholdAnimation", &ReredIro::earholdAnimation)
            .Setting("happyAnimations", &ReredIro::happyAnimations)
            .Setting("treeCart", &ReredIro::treeCart)
            .Setting("twoPastasCart", &ReredIro::twoPastasCart)
            .Setting("threePastasCart", &ReredIro::threePastasCart)
            .Setting("characterInPosition", &ReredIro::characterInPosition)
            .Setting("DazevWalksIn", &ReredIro::DazevWalksIn)
            .Setting("DazevWalksOutAndBack", &ReredIro::DazevWalksOutAndBack)
            .Setting("DazevWalksOut", &ReredIro::DazevWalksOut)
            .Setting("TappingDazev", &ReredIro::TappingDazev)
            .Setting("DazevHappy", &ReredIro::DazevHappy)
            .Setting("DazevIdling", &ReredIro::DazevIdling)
            .Handler("HoldEars", &ReredIro::HoldEars)
            .Handler("PastaBagPlaced", &ReredIro::PastaBagPlaced)
            .Handler("BringPastaCart", &ReredIro::BringPastaCart);
    }

    void Start() override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    void IdlingAnimation();
    void LookAtDraggedObject(bool isLooking);
    /// A carried tree or bag was let go: back to idle unless a cheer must play out.
    void DraggedObjectLetGo();
    void HoldEars();
    /// Cheers for the tree, wheels it out and comes back with the pasta cart.
    void MovingTreeOut(const TreeBase& tree);
    void MoveCharacterOut(const TreeBase& tree) { MovingTreeOut(tree); }
    /// Cheers for a bag on a cart that is not yet full.
    void PastaPlacedHappy();
    void PastaBagPlaced() { PastaPlacedHappy(); }
    /// Cheers for the full cart and wheels it out for good.
    void MovingPastasOut();
    void BringPastaCart() { MovingPastasOut(); }

    bool IsIdling() const { return isIdling; }
    bool IsLookingAtDraggedObject() const { return isLookingAtDraggedObject; }
    bool IsPlayingNonSkipableAnimation() const { return isPlayingNonSkipableAnimation; }
    bool IsBringingThreePastasCart() const { return isBringingThreePastasCart; }

private:
    void StopIdling();
    void Cheer(std::function<void()> then);
    /// Walks with the walk loop to x over the seconds, then `arrived`.
    void WalkTo(const AnimationReference& walk, float x, float seconds, std::function<void()> arrived);
    void Arrived();
    void ComeBack();
    float OutOfSightX() const;

    AnimationReference touchAnimation;
    AnimationReference walkOutAnimation;
    AnimationReference walkInAnimation;
    AnimationReference lookupLeftAnimation;
    AnimationReference lookupRightAnimation;
    AnimationReference earholdAnimation;
    std::vector<AnimationReference> happyAnimations;
    Engine::Ref<Engine::Node> treeCart;
    Engine::Ref<Engine::Node> twoPastasCart;
    Engine::Ref<Engine::Node> threePastasCart;
    Engine::Ref<Engine::Node> characterInPosition;
    Engine::SoundName DazevWalksIn = "[None]";
    Engine::SoundName DazevWalksOutAndBack = "[None]";
    Engine::SoundName DazevWalksOut = "[None]";
    Engine::SoundName TappingDazev = "[None]";
    Engine::SoundName DazevHappy = "[None]";
    Engine::SoundName DazevIdling = "[None]";
    float characterStartPositionX = 0;
    bool isIdling = false;
    bool isBringingThreePastasCart = false;
    std::vector<Engine::Ref<PastaBagCartspot>> cartspots;
    bool isLookingAtDraggedObject = false;
    bool isPlayingNonSkipableAnimation = false;
};

}  // namespace Tolvo::Minigames::PlantNursery
