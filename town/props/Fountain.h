#pragma once
// A fountain the child switches on with a tap: its water leaps for ten
// seconds and then stops by itself. Whether it runs is kept across restarts,
// and the water's sound plays while any running fountain is on screen.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/StateMachine.h"
#include "save/SavedEnumerations.h"
#include "town/objects/StandingObject.h"

namespace Tolvo::Map {

class Fountain : public StandingObject {
public:
    static void Describe(Engine::Type<Fountain>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("fountainName", &Fountain::fountainName)
            .Setting("fountainMaxWorkingTime", &Fountain::fountainMaxWorkingTime)
            .Setting("FountainWater", &Fountain::FountainWater);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ToggleActiveState();
    bool IsVisible() const { return isVisible; }
    bool IsTurnedOn() const { return isTurnedOn; }
    float CurrentWorkingTime() const { return currentWorkingTime; }
    /// Plays the water while at least one fountain is both on and on screen,
    /// and stops it when none is; every fountain calls it when either changes.
    static void OnFountainActive();

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    bool SeenByCamera() const;

    FountainName fountainName = FountainName::Fountain1;
    Engine::Ref<Engine::StateMachine> thisAnimator;
    bool isVisible = false;
    bool isTurnedOn = false;
    float fountainMaxWorkingTime = 10;  // seconds
    float currentWorkingTime = 0;       // seconds
    Engine::SoundName FountainWater = "[None]";
};

}  // namespace Tolvo::Map
