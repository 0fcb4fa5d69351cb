#pragma once
// A fountain the child switches on with a tap: its water leaps for ten
// seconds and then stops by itself. Whether it runs is kept across restarts.
// It tells the animal shop's area whenever it starts, stops, comes on screen
// or leaves it: the area plays the water's sound while any running fountain
// is on screen.

#include "engine/motion/StateMachine.h"
#include "save/SavedEnumerations.h"
#include "town/objects/StandingObject.h"

namespace Tolvo::Map {

class Fountain : public StandingObject {
public:
    static void Describe(Engine::Type<Fountain>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("fountainName", &Fountain::fountainName)
            .Setting("fountainMaxWorkingTime", &Fountain::fountainMaxWorkingTime);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    void ToggleActiveState();
    bool IsVisible() const { return isVisible; }
    bool IsTurnedOn() const { return isTurnedOn; }
    float CurrentWorkingTime() const { return currentWorkingTime; }

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    bool SeenByCamera() const;
    /// Lets the animal shop's area start or stop the water's sound.
    static void TellAnimalShop();

    FountainName fountainName = FountainName::Fountain1;
    Engine::Ref<Engine::StateMachine> thisAnimator;
    bool isVisible = false;
    bool isTurnedOn = false;
    float fountainMaxWorkingTime = 10;  // seconds
    float currentWorkingTime = 0;       // seconds
};

}  // namespace Tolvo::Map
