/*
 * Runs the press, drag and drop of a town object and its floating on water. A press grows the
 * node; the drag handlers store the pointer in tempData, and LateUpdate moves the node to it while
 * isDragging is set. On release the water test decides between floating with a splash and plain
 * placement, and the subclass hook OnDragEnded runs before the sound. Press, release and punch
 * share punchScaleTween, while MoveDown and MoveUp take turns on floatingTween.
 */
#include "town/objects/MovableObject.h"

#include "app/ObjectPooler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/StateMachine.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace Tolvo::Map {

using namespace Engine;

namespace {
/// The four stages of the bounce back to size: delay, scale factor, seconds, ease.
struct PunchStep {
    float delay;
    float factor;
    float seconds;
    Ease ease;
};
// Factors apply to the original scale, not to the previous stage: a size of 1 goes to 1.1, 1.04,
// 1.06 and back to 1.0, taking 0.65 seconds with the delays. The last factor must stay 1.0, or the
// object would rest at another size.
constexpr PunchStep punchSteps[] = {
    {0.1f, 1.1f, 0.05f, Ease::OutSine},
    {0.1f, 1.04f, 0.05f, Ease::InSine},
    {0.1f, 1.06f, 0.05f, Ease::OutSine},
    {0.1f, 1.0f, 0.1f, Ease::InSine},
};
constexpr float pressGrowth = 1.1f;
}  // namespace

void MovableObject::Awake() {
    StandingObject::Awake();
    waterLayerMask = LayerMask::GetMask("Water");
    draggablesParent = Ref<Node>(GetNode().Parent());
    originalScaleValue = GetNode().LocalScale();
}

void MovableObject::OnDestroy() {
    floatingTween.Kill();
}

float MovableObject::ParentScaleX() const {
    Node* parent = GetNode().Parent();
    float x = parent ? parent->LocalScale().x : 1;
    // Callers divide by this, so 0 becomes 1. Under a parent scaled by 2, an original scale of 1
    // becomes 0.5 and looks the same size.
    return x == 0 ? 1 : x;
}

glm::vec2 MovableObject::WorldPointOf(glm::vec2 screenPosition) const {
    Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorldPoint(screenPosition) : screenPosition;
}

void MovableObject::SetParent() {
    if (Node* parent = draggablesParent.Get()) {
        GetNode().SetParent(parent, true);
    }
}

void MovableObject::SetParent(Node& newParent) {
    GetNode().SetParent(&newParent, true);
}

void MovableObject::SetWorldPosition(glm::vec3 newPosition) {
    GetNode().SetWorldPosition(newPosition);
}

void MovableObject::SetZRotation(float rotationZ) {
    glm::vec3 euler = GetNode().LocalEulerAngles();
    GetNode().SetLocalEulerAngles({euler.x, euler.y, rotationZ});
}

void MovableObject::OnTouchDown(PointerEventData&) {
    if (isInWater) {
        floatingTween.Kill();
    }
    SoundSystem::Main().Play(ObjectTakenSound);
    Routines::Start(*this, "ScaleUp", ScaleUp());
}

void MovableObject::OnTouchUp(PointerEventData&) {
    Routines::Start(*this, "ScaleDown", ScaleDown());
}

Routine MovableObject::ScaleUp() {
    punchScaleTween.Kill();
    WaitSeconds wait(0.1);
    co_await wait;
    punchScaleTween = Tweens::Scale(GetNode(), originalScaleValue * pressGrowth / ParentScaleX(), 0.3f);
}

Routine MovableObject::ScaleDown() {
    punchScaleTween.Kill();
    WaitSeconds wait(0.1);
    co_await wait;
    punchScaleTween = Tweens::Scale(GetNode(), originalScaleValue / ParentScaleX(), 0.1f);
    punchScaleTween.OnComplete([this] { PunchStage(0); });
}

void MovableObject::PunchStage(int stage) {
    if (stage >= static_cast<int>(std::size(punchSteps))) {
        return;
    }
    const PunchStep& step = punchSteps[stage];
    punchScaleTween =
        Tweens::Scale(GetNode(), originalScaleValue * step.factor / ParentScaleX(), step.seconds)
            .SetDelay(step.delay)
            .SetEase(step.ease);
    punchScaleTween.OnComplete([this, stage] { PunchStage(stage + 1); });
}

void MovableObject::HandleBeginDrag(PointerEventData& eventData) {
    SetSortingLayerName(foregroundSortingLayer);
    SetParent();
    OnDragStarted(eventData);
    tempData = eventData;
    isDragging = true;
}

void MovableObject::HandleDrag(PointerEventData& eventData) {
    // The hook runs first, so during OnDragging tempData still holds the previous pointer.
    OnDragging(eventData);
    tempData = eventData;
}

void MovableObject::LateUpdate() {
    if (!isDragging) {
        return;
    }
    // Worked out every frame from the stored screen position, so the object stays under the finger
    // even if the camera moves without a new drag event.
    glm::vec2 world = WorldPointOf(tempData.position);
    GetNode().SetWorldPosition({world.x, world.y + dragOffsetY, 0});
}

void MovableObject::HandleEndDrag(PointerEventData& eventData) {
    SetSortingLayerName(defaultSortingLayer);
    tempData = eventData;
    isDragging = false;
    // Set before OnDragEnded, so that the hook can tell whether the object landed on water.
    isInWater = IsWaterHit();
    if (isInWater) {
        MoveDown();
        Splash();
    }
    OnDragEnded(eventData);
    if (!skippingPlacementSound) {
        SoundSystem::Main().Play(isInWater ? PlacedOnWaterSound : ObjectPlacementSound);
    }
    // Cleared after each drop, so a skip requested earlier silences one sound only.
    skippingPlacementSound = false;
}

void MovableObject::Splash() {
    ObjectPooler* pool = ObjectPooler::Instance();
    Node* splash = pool ? pool->GetPooledObject("Splash") : nullptr;
    if (!splash) {
        return;
    }
    splash->SetParent(&GetNode(), false);
    bool isCharacter = HeldObjects() != nullptr;
    splash->SetLocalPosition({0, isCharacter ? dragOffsetY : -0.01f, 0});
    splash->SetActive(true);
    if (!splash->GetComponent<StateMachine>()) {
        Log::Error("Cant get splash animator from splash game object");
        return;
    }
    Routines::Start(*this, "ReturnSplash", ReturnSplash(Ref<Node>(*splash)));
}

// Takes a Ref because the node may be gone after the wait, which is why it is looked up again.
Routine MovableObject::ReturnSplash(Ref<Node> splash) {
    WaitEndOfFrame endOfFrame;
    co_await endOfFrame;
    Node* node = splash.Get();
    if (!node) {
        co_return;
    }
    auto* animator = node->GetComponent<StateMachine>();
    float delay = animator ? static_cast<float>(animator->CurrentClipCount()) : 1.0f;
    if (ObjectPooler* pool = ObjectPooler::Instance()) {
        pool->ReturnToPool(*node, delay);
    }
}

bool MovableObject::IsWaterHit() {
    glm::vec3 at = GetNode().WorldPosition();
    return Physics2D::OverlapPoint({at.x, at.y + dragOffsetY}, waterLayerMask) != nullptr;
}

void MovableObject::MoveDown() {
    // Each leg starts from the current height: with a floatingValue of 0.02, y 1.00 sinks to 0.98,
    // and MoveUp then returns it to 1.00. Only the downward leg has the random delay.
    floatDownValueY = GetNode().LocalPosition().y - floatingValue;
    floatingTween = Tweens::LocalMoveY(GetNode(), floatDownValueY, floatingTime)
                        .SetDelay(Random::Range(floatDelayMin, floatDelayMax))
                        .OnComplete([this] { MoveUp(); });
}

void MovableObject::MoveUp() {
    floatUpValueY = GetNode().LocalPosition().y + floatingValue;
    floatingTween =
        Tweens::LocalMoveY(GetNode(), floatUpValueY, floatingTime).OnComplete([this] { MoveDown(); });
}

void MovableObject::MoveToStoryPosition(glm::vec3 storyPosition) {
    // The old float must stop first, or its tween would keep pulling the node towards a height
    // measured at the former place.
    floatingTween.Kill();
    SetParent();
    SetZRotation(0);
    GetNode().SetWorldPosition(storyPosition);
    isInWater = IsWaterHit();
    if (isInWater) {
        MoveDown();
    }
}

}  // namespace Tolvo::Map
