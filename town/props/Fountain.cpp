#include "town/props/Fountain.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "save/DataManager.h"

#include <algorithm>
#include <vector>

namespace Tolvo::Map {

using namespace Engine;

namespace {

/// The fountains of the open town, for the shared water sound.
std::vector<Ref<Fountain>>& LiveFountains() {
    static std::vector<Ref<Fountain>> fountains;
    return fountains;
}

}  // namespace

void Fountain::Awake() {
    StandingObject::Awake();
    isTurnedOn = DataManager::LoadFountainState(fountainName);
    thisAnimator = Ref<StateMachine>(GetNode().GetComponentInParent<StateMachine>());
    auto& fountains = LiveFountains();
    std::erase_if(fountains, [](const Ref<Fountain>& fountain) { return !fountain; });
    fountains.emplace_back(*this);
}

void Fountain::OnDestroy() {
    std::erase_if(LiveFountains(),
                  [this](const Ref<Fountain>& fountain) { return !fountain || fountain.Get() == this; });
    bool anyRunning =
        std::any_of(LiveFountains().begin(), LiveFountains().end(),
                    [](const Ref<Fountain>& ref) { return ref && ref->isTurnedOn && ref->isVisible; });
    // The last running fountain to go (the town closing) takes its water's sound with it.
    if (!anyRunning && !FountainWater.IsNone()) {
        SoundSystem::Main().Stop(FountainWater.name);
    }
}

bool Fountain::SeenByCamera() const {
    const SpriteRenderer* sprite = thisSpriteRenderer.Get();
    return sprite && sprite->IsVisible();
}

void Fountain::Start() {
    isVisible = SeenByCamera();
    if (isVisible && isTurnedOn) {
        if (StateMachine* animator = thisAnimator.Get()) {
            animator->SetTrigger("TurnOn");
        }
    }
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetBool("IsTurnedOn", isTurnedOn);
    }
    OnFountainActive();
}

void Fountain::OnTouchDown(PointerEventData&) {
    ToggleActiveState();
}

void Fountain::ToggleActiveState() {
    isTurnedOn = !isTurnedOn;
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetBool("IsTurnedOn", isTurnedOn);
    }
    OnFountainActive();
    DataManager::SaveFountainState(fountainName, isTurnedOn);
    if (!isTurnedOn) {
        currentWorkingTime = 0;
    }
}

void Fountain::Update() {
    if (!isTurnedOn) {
        return;
    }
    currentWorkingTime += Clock::DeltaTime();
    if (currentWorkingTime >= fountainMaxWorkingTime) {
        ToggleActiveState();
        return;
    }
    bool seen = SeenByCamera();
    if (isVisible && !seen) {
        Log::Info("FOUNTAIN NOT VISIBLE");
        isVisible = false;
        OnFountainActive();
    } else if (!isVisible && seen) {
        Log::Info("FOUNTAIN VISIBLE");
        isVisible = true;
        OnFountainActive();
    } else if (isVisible && !FountainWater.IsNone() && !SoundSystem::Main().IsPlaying(FountainWater.name)) {
        OnFountainActive();  // the water's sound ran out while this fountain still runs
    }
}

void Fountain::OnFountainActive() {
    SoundName water;
    bool anyRunning = false;
    for (const Ref<Fountain>& ref : LiveFountains()) {
        const Fountain* fountain = ref.Get();
        if (!fountain) {
            continue;
        }
        water = fountain->FountainWater;
        anyRunning = anyRunning || (fountain->isTurnedOn && fountain->isVisible);
    }
    SoundSystem& sound = SoundSystem::Main();
    if (water.IsNone()) {
        return;
    }
    if (anyRunning && !sound.IsPlaying(water.name)) {
        sound.Play(water.name);
    } else if (!anyRunning && sound.IsPlaying(water.name)) {
        sound.Stop(water.name);
    }
}

}  // namespace Tolvo::Map
