#pragma once

#include "engine/motion/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Types.h"

#include <string>

namespace Tolvo {

/// The base of props driven by a state machine: it fires triggers and sets
/// flags of its animator, and slides its object along x.
class StateAnimator : public Engine::Component {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>&) {}

    /// Finds the animator and the rectangle; no prop replaces this set-up.
    void Awake() final;
    void SetAnimationParameter(const std::string& triggerName);
    void SetAnimationParameter(const std::string& triggerName, bool isTrue);
    void MoveOnXAxis(float newXPosition, float movementTime);

protected:
    Engine::Ref<Engine::StateMachine> thisAnimator;
    Engine::Ref<Engine::Node> thisUiRect;
};

}  // namespace Tolvo
