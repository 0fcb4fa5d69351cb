/*
 * Drives the town's main camera from each frame's touches and keeps its view within the
 * background's bounds. Awake restores the stored position and reads those bounds, which
 * ClampToScreenEdge relies on from then on. Update first handles the cases that suspend it, then
 * takes one of two paths: with an empty touchedObjects list a single finger pans and may start a
 * flick, otherwise the held objects pull the camera. Other code fills that list through
 * AddTouchedObject and RemoveTouchedObject, and Update itself prunes it.
 */
#include "town/CameraMove.h"

#include "app/EventManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "save/DataManager.h"
#include "town/objects/DrivingObject.h"
#include "town/objects/StandingObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tolvo::Map {

using namespace Engine;

namespace {

/// Moves a point towards a target by at most a step.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float step) {
    glm::vec3 change = to - from;
    float distance = glm::length(change);
    // Returning the target itself, not a sum close to it, lets a caller test for arrival. The zero
    // test keeps the division below from 0/0 even for a negative step.
    if (distance <= step || distance == 0) {
        return to;
    }
    return from + change / distance * step;
}

bool NearlyEqual(float a, float b) {
    // The tolerance is one millionth of the larger magnitude, about 0.0000013 for values near
    // 1.33. The tiny lower bound lets two zeros pass the strict comparison below.
    float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
    return std::abs(a - b) < tolerance;
}

glm::vec2 ScreenSize() {
    // Without a renderer the fallback size still gives a usable aspect ratio, 2048 / 1536 = 1.33.
    return Renderer::Get() ? Renderer::Get()->ScreenSize() : glm::vec2(2048, 1536);
}

}  // namespace

// Looks the camera up on every call and throws when there is none, so callers can use the
// reference without a null check.
Camera& CameraMove::MainCamera() const {
    Camera* camera = Camera::Main();
    if (!camera) {
        throw DeadLink("the town has no main camera");
    }
    return *camera;
}

float CameraMove::Aspect() const {
    glm::vec2 screen = ScreenSize();
    return screen.x / screen.y;
}

void CameraMove::Awake() {
    ClaimInstance(*this, "CameraMove");
    Camera* camera = GetNode().GetComponent<Camera>();
    // A camera on this node is preferred for the size change below; the position, in contrast, is
    // always set on the main camera.
    if (!camera) {
        camera = Camera::Main();
    }
    if (Canvas* canvas = canvasScaler.Get(); canvas && camera) {
        glm::vec2 reference = canvas->ReferenceResolution();
        float referenceAspect = reference.x / reference.y;
        // A screen shaped differently from the canvas reference gets half the orthographic size.
        // With a 2048 x 1536 reference (1.33), a 1920 x 1080 screen (1.78) turns a size of 6 into
        // 3.
        if (!NearlyEqual(Aspect(), referenceAspect)) {
            camera->SetOrthographicSize(camera->OrthographicSize() / 2);
        }
    }
    glm::vec3 position = GetNode().WorldPosition();
    // Only x and y are stored, under this node's name, so z is taken from the node.
    glm::vec2 loaded = DataManager::LoadMovableObjectPosition(GetNode().Name(), position);
    SetCameraPosition({loaded, position.z});
    previousCameraPosition = GetNode().WorldPosition();
    // The bounds are read once, so a background that is moved or resized later does not change the
    // limits.
    if (SpriteRenderer* background = backgroundMap.Get()) {
        auto [lo, hi] = background->WorldBounds();
        leftXMin = lo.x;
        rightXMax = hi.x;
        downYMin = lo.y;
        upYmax = hi.y;
    }
}

void CameraMove::OnEnable() {
    EventManager::ObjectInteraction.Add(*this, &CameraMove::OnObjectInteraction);
}

void CameraMove::OnDisable() {
    EventManager::ObjectInteraction.Remove(*this, &CameraMove::OnObjectInteraction);
}

void CameraMove::OnDestroy() {
    ReleaseInstance(*this);
}

// Applies the position as given; callers that need the limits clamp first.
void CameraMove::SetCameraPosition(glm::vec3 position) {
    MainCamera().GetNode().SetWorldPosition(position);
}

// The orthographic size is half the view's height, and times the aspect half its width, so the
// camera's centre must stay that far inside each edge. With a left edge at -20, size 5 and aspect
// 1.6, x may not go below -20 + 8 = -12. The z passed in is ignored in favour of the camera's own.
glm::vec3 CameraMove::ClampToScreenEdge(glm::vec3 newPosition) const {
    Camera& camera = MainCamera();
    float h = camera.OrthographicSize();
    float a = Aspect();
    glm::vec3 clamped = newPosition;
    if (clamped.x < leftXMin + h * a) {
        clamped.x = leftXMin + h * a;
    } else if (clamped.x > rightXMax - h * a) {
        clamped.x = rightXMax - h * a;
    }
    if (clamped.y < downYMin + h) {
        clamped.y = downYMin + h;
    } else if (clamped.y > upYmax - h) {
        clamped.y = upYmax - h;
    }
    clamped.z = camera.GetNode().WorldPosition().z;
    return clamped;
}

glm::vec2 CameraMove::LoadPosition() const {
    return DataManager::LoadMovableObjectPosition(GetNode().Name(), GetNode().WorldPosition());
}

void CameraMove::SavePosition() const {
    // The position comes from the main camera but the key is this node's name, the same key that
    // Awake and LoadPosition read.
    DataManager::SaveMovableObjectPosition(MainCamera().GetNode().WorldPosition(), GetNode().Name());
}

void CameraMove::SetPositionManually(glm::vec3 newPosition) {
    glm::vec3 own = MainCamera().GetNode().WorldPosition();
    SetCameraPosition(ClampToScreenEdge({newPosition.x, newPosition.y, own.z}));
    SavePosition();
    // Makes the next Update that gets this far do nothing, so touches in that frame cannot move
    // the camera off the new place.
    isMovingPositionManually = true;
}

void CameraMove::AddTouchedObject(StandingObject& standingObject) {
    // An object is held at most once in the list; otherwise a single removal would leave a second
    // entry that keeps pulling the camera.
    for (auto& object : touchedObjects) {
        if (object.Get() == &standingObject) {
            Log::Warning("Object already added " + standingObject.GetNode().Name());
            return;
        }
    }
    touchedObjects.emplace_back(standingObject);
}

void CameraMove::RemoveTouchedObject(StandingObject& standingObject) {
    for (auto it = touchedObjects.begin(); it != touchedObjects.end(); ++it) {
        if (it->Get() == &standingObject) {
            // Erasing invalidates the iterator, so the loop has to end here.
            touchedObjects.erase(it);
            return;
        }
    }
    Log::Warning("Object dont exists, cant remove " + standingObject.GetNode().Name());
}

// The result depends on where the camera is at the moment of the call, which is what the panning
// arithmetic in Update builds on.
glm::vec3 CameraMove::WorldPointUnder(glm::vec2 screen) const {
    return glm::vec3(MainCamera().ScreenToWorldPoint(screen), 0);
}

void CameraMove::Update() {
    if (isInteractingOnMap) {
        return;
    }
    if (isMovingPositionManually) {
        isMovingPositionManually = false;
        return;
    }
    const auto& touches = EventSystem::Get().FrameTouches();
    // With no finger down nothing can be held, so the list is emptied even if nobody called
    // RemoveTouchedObject.
    if (touches.empty()) {
        touchedObjects.clear();
    }
    // Drops references whose object no longer exists, so they cannot keep the camera from panning.
    std::erase_if(touchedObjects, [](const Ref<StandingObject>& o) { return !o; });
    Node& cameraNode = MainCamera().GetNode();
    if (touchedObjects.empty()) {
        if (isMapScrolling) {
            constexpr float flickStep = 0.1f;  // world units a frame
            cameraNode.SetWorldPosition(
                MoveTowards(cameraNode.WorldPosition(), scrollCameraPosition, flickStep));
            glm::vec3 offset = cameraNode.WorldPosition() - scrollCameraPosition;
            // Compares squared length, so the flick ends within 0.00001 units of its target. A
            // press in this frame skips the early return, so the Began case below still sees it.
            if ((touches.empty() || !EventSystem::Get().PressedThisFrame()) &&
                glm::dot(offset, offset) < 1e-10f) {
                isMapScrolling = false;
                return;
            }
        }
        // After two or more fingers, touchReset stays false until all are lifted. The finger left
        // over from a pinch therefore cannot make the camera jump.
        if (touches.size() == 1 && touchReset) {
            const Touch& touch = touches.front();
            switch (touch.phase) {
                case Touch::Phase::Began:
                    isMapScrolling = false;
                    worldStartPoint = WorldPointUnder(touch.position);
                    cameraMovementTime = 0;
                    previousCameraPosition = cameraNode.WorldPosition();
                    break;
                case Touch::Phase::Moved: {
                    glm::vec3 w = WorldPointUnder(touch.position);
                    glm::vec3 position = cameraNode.WorldPosition();
                    // Shifts the camera so that the town point first touched stays under the
                    // finger. If that point is at x = 4 and the finger is now over x = 3, the
                    // camera moves by +1 and the finger is over 4 again, unless the clamp stops
                    // it.
                    position.x += worldStartPoint.x - w.x;
                    position.y += worldStartPoint.y - w.y;
                    cameraNode.SetWorldPosition(ClampToScreenEdge(position));
                    previousCameraPosition = cameraNode.WorldPosition();
                    // Only frames with movement count, so time spent holding still does not use up
                    // the flick limit.
                    cameraMovementTime += Clock::DeltaTime();
                    break;
                }
                case Touch::Phase::Ended: {
                    SavePosition();
                    current_position = {touch.position, 0};
                    constexpr float flickSeconds = 0.5f;
                    // Zero means a tap without movement, and half a second or more a slow drag;
                    // neither starts a flick.
                    if (cameraMovementTime > 0 && cameraMovementTime < flickSeconds) {
                        glm::vec3 w = WorldPointUnder(touch.position);
                        // The flick continues against the finger's remaining offset from the
                        // grabbed point. With an offset of -0.5 in x and a coefficient of 3, the
                        // target lies 1.5 units to the right of the last panned position.
                        scrollCameraPosition = ClampToScreenEdge(previousCameraPosition -
                                                                 scrollMovementCoef * (w - worldStartPoint));
                        isMapScrolling = true;
                    }
                    break;
                }
                case Touch::Phase::Stationary:
                    break;
            }
        } else {
            touchReset = touches.empty();
        }
        return;
    }
    glm::vec2 screen = ScreenSize();
    // Iterates over a copy, so a change to touchedObjects during the loop cannot invalidate it.
    for (auto& ref : std::vector(touchedObjects)) {
        StandingObject* object = ref.Get();
        if (!object) {
            continue;
        }
        // Scaled by time, unlike the flick. At the default speed of 3 and a frame of 1/30 second
        // the step is 0.1, and a vehicle's 0.3.
        float step = dragCameraSpeed * Clock::DeltaTime();
        glm::vec3 position = cameraNode.WorldPosition();
        glm::vec3 at = object->GetNode().WorldPosition();
        if (dynamic_cast<DrivingObject*>(object)) {
            position = MoveTowards(position, {at.x, at.y, position.z}, step * cameraVehicleSpeed);
        } else {
            // Gives the position as a fraction of the screen. On a 2048 pixel wide screen
            // scrolling to the right starts beyond pixel 1945.6. The axes are tested separately,
            // so a corner scrolls diagonally.
            glm::vec2 viewport = MainCamera().WorldToScreenPoint(glm::vec2(at)) / screen;
            if (viewport.x > 0.95f) {
                position.x += step;
            } else if (viewport.x < 0.05f) {
                position.x -= step;
            }
            if (viewport.y > 0.9f) {
                position.y += step;
            } else if (viewport.y < 0.1f) {
                position.y -= step;
            }
        }
        // Written back for each object, so the next one starts from the moved camera and two
        // objects at the same edge add their steps.
        cameraNode.SetWorldPosition(ClampToScreenEdge(position));
        previousCameraPosition = cameraNode.WorldPosition();
    }
    // Clears the drag time, so movement from before an object was held cannot count towards a
    // later flick.
    cameraMovementTime = 0;
}

}  // namespace Tolvo::Map
