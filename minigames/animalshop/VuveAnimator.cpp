/*
 * Drives Vuve's animations through routines that play a track, wait for its end and then go on,
 * with idling as the state they fall back to. Taps, drags, landings, music changes and placed
 * animals stop the running routine before setting their own animation. The bed calls only replace
 * the animation, and a routine still waiting then finds its track unfinished and ends by itself.
 * Two flags outlast the routines: isMusicPlaying turns idling into dancing, and isSleeping keeps a
 * music change from waking her.
 */
#include "minigames/animalshop/VuveAnimator.h"

#include "app/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/scene/Node.h"
#include "minigames/animalshop/AnimalShopManager.h"
#include "minigames/animalshop/VuveBed.h"
#include "minigames/kit/AnimationEnd.h"

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

namespace {
constexpr const char* idleRoutine = "VuveIdlingAndBlinking";
}  // namespace

void VuveAnimator::Awake() {
    SkeletalAnimator::Awake();
    scriptVuveBase = Ref<VuveBase>(GetNode().GetComponent<VuveBase>());
    if (!scriptVuveBase) {
        Log::Error("Cant find Vuve base component requried for the animator");
    }
}

void VuveAnimator::OnEnable() {
    SkeletalAnimator::OnEnable();
    EventManager::MusicPlaying.Add(*this, &VuveAnimator::OnMusicPlaying);
    isInteractive = true;
    // Clearing first keeps a second idle loop from running beside one started earlier.
    StopVuveRoutines();
    StartIdling();
}

void VuveAnimator::OnDisable() {
    SkeletalAnimator::OnDisable();
    EventManager::MusicPlaying.Remove(*this, &VuveAnimator::OnMusicPlaying);
    isInteractive = false;
}

void VuveAnimator::StopVuveRoutines() {
    Routines::StopAll(*this);
}

void VuveAnimator::StartIdling() {
    Routines::Start(*this, idleRoutine, VuveIdlingAndBlinking());
}

// A null entry is answered before its id is used.
bool VuveAnimator::PlayedToEnd(TrackEntry entry) const {
    // An animation Vuve lacks never plays: the routine ends rather than
    // asking for it again and again within one frame.
    return entry && TrackEntry::IsComplete(entry.Id());
}

Routine VuveAnimator::VuveIdlingAndBlinking() {
    while (true) {
        // The flag is read once per round, between a blink and the next idle. The dance loops and
        // has no end to wait for, so the routine finishes here and OnMusicPlaying starts idling
        // again.
        if (isMusicPlaying) {
            SetAnimation(danceAnimation, true);
            co_return;
        }
        TrackEntry idle = SetAnimation(idleAnimation, false);
        WaitUntilDone idleEnd = AnimationEnd::Of(*this, idle);
        co_await idleEnd;
        if (!PlayedToEnd(idle)) {
            co_return;
        }
        TrackEntry blink = SetAnimation(blinkAnimation, false);
        WaitUntilDone blinkEnd = AnimationEnd::Of(*this, blink);
        co_await blinkEnd;
        if (!PlayedToEnd(blink)) {
            co_return;
        }
    }
}

void VuveAnimator::OnPointerClick(PointerEventData&) {
    VuveBase* vuve = scriptVuveBase.Get();
    if (!isInteractive || (vuve && vuve->HasDragStarted()) || idleTouchAnimations.empty()) {
        return;
    }
    StopVuveRoutines();
    // The empty list was turned away above, so there is an index to draw. It picks both animation
    // and sound: 0 goes with "scratch" and any other with "jump", so the order of
    // idleTouchAnimations matters.
    int index = Random::Range(0, static_cast<int>(idleTouchAnimations.size()));
    SoundSystem::Main().StopBus(AnimalShopManager::vuveBus);
    SoundSystem::Main().Play(TappingVuve, index == 0 ? "scratch" : "jump");
    Routines::Start(*this, "VuveTouched", VuveTouched(index));
}

Routine VuveAnimator::VuveTouched(int index) {
    TrackEntry touch = SetAnimation(idleTouchAnimations.at(static_cast<std::size_t>(index)), false);
    WaitUntilDone touchEnd = AnimationEnd::Of(*this, touch);
    co_await touchEnd;
    // OnPlacedOnBed sets the sleep loop without stopping routines; this check keeps a waiting
    // touch from idling over it.
    if (PlayedToEnd(touch)) {
        StartIdling();
    }
}

void VuveAnimator::OnBeginDrag(PointerEventData&) {
    StopVuveRoutines();
    SetAnimation(dragAnimation, true);
}

void VuveAnimator::OnEndDrag(PointerEventData&) {}

void VuveAnimator::OnReachedGround() {
    StopVuveRoutines();
    Routines::Start(*this, "DropedVuve", DropedVuve());
}

Routine VuveAnimator::DropedVuve() {
    TrackEntry drop = SetAnimation(dropAnimation, false);
    WaitUntilDone dropEnd = AnimationEnd::Of(*this, drop);
    co_await dropEnd;
    if (PlayedToEnd(drop)) {
        StartIdling();
    }
}

void VuveAnimator::OnMusicPlaying(bool isPlaying) {
    // Stored before the early return, so a change she can't answer yet isn't lost. If music starts
    // while she falls, nothing moves now, but the idling that follows her landing sees the flag
    // and dances.
    isMusicPlaying = isPlaying;
    VuveBase* vuve = scriptVuveBase.Get();
    bool isFalling = vuve && !vuve->IsStanding();
    if (isFalling || isSleeping) {
        return;
    }
    StopVuveRoutines();
    if (isPlaying) {
        SetAnimation(danceAnimation, true);
    } else {
        StartIdling();
    }
}

void VuveAnimator::OnPlacedOnBed() {
    isSleeping = true;
    SetAnimation(sleepAnimation, true);
    SoundSystem::Main().StopBus(AnimalShopManager::vuveBus);
    SoundSystem::Main().Play(VuveSleeping);
}

// She is still held when she leaves the bed, so she goes back to the hanging loop, and music
// changes count again.
void VuveAnimator::OnExitingBed() {
    isSleeping = false;
    SetAnimation(dragAnimation, true);
    SoundSystem::Main().Stop(VuveSleeping);
}

void VuveAnimator::OnCorrectAnimalPlaced() {
    StopVuveRoutines();
    SoundSystem::Main().StopBus(AnimalShopManager::vuveBus);
    SoundSystem::Main().Play(PlacingAnimalRight);
    Routines::Start(*this, "CorrectAnimalPlaced", Cheer(happy1Animations));
}

void VuveAnimator::OnWrongAnimalPlaced() {
    StopVuveRoutines();
    SoundSystem::Main().StopBus(AnimalShopManager::vuveBus);
    SoundSystem::Main().Play(PlacingAnimalWrong);
    Routines::Start(*this, "WrongAnimalPlaced", Cheer(happy2Animations));
}

// Taken by value, so the coroutine keeps its own list across its waits. The animations play in
// order; one that is replaced ends the row without idling, and an empty list goes straight to
// idling.
Routine VuveAnimator::Cheer(std::vector<AnimationReference> animations) {
    for (const AnimationReference& animation : animations) {
        TrackEntry step = SetAnimation(animation, false);
        WaitUntilDone stepEnd = AnimationEnd::Of(*this, step);
        co_await stepEnd;
        if (!PlayedToEnd(step)) {
            co_return;
        }
    }
    StartIdling();
}

}  // namespace Tolvo::Minigames::AnimalShop
