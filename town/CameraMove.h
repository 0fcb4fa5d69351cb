#pragma once
// The town's camera: one finger pans the town and can flick it; while a town
// object is held, the camera follows a held vehicle or scrolls when the held
// object nears the screen's edge. It stays inside the town's background
// picture, and its position is saved so that the town opens where it was left.

#include "app/SceneInstance.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Types.h"
#include "engine/ui/Canvas.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tolvo::Map {

class StandingObject;

class CameraMove : public Engine::Component, public SceneInstance<CameraMove> {
public:
    static void Describe(Engine::Type<CameraMove>& type) {
        type.Setting("canvasScaler", &CameraMove::canvasScaler)
            .Setting("backgroundMap", &CameraMove::backgroundMap)
            .Setting("dragCameraSpeed", &CameraMove::dragCameraSpeed)
            .Setting("scrollMovementCoef", &CameraMove::scrollMovementCoef)
            .Setting("cameraVehicleSpeed", &CameraMove::cameraVehicleSpeed);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void AddTouchedObject(StandingObject& standingObject);
    void RemoveTouchedObject(StandingObject& standingObject);
    /// Puts the camera at a place (clamped) and saves it.
    void SetPositionManually(glm::vec3 newPosition);
    void OnObjectInteraction(bool isActive) { isInteractingOnMap = isActive; }
    glm::vec3 ClampToScreenEdge(glm::vec3 newPosition) const;
    glm::vec2 LoadPosition() const;
    void SavePosition() const;

    bool IsMapScrolling() const { return isMapScrolling; }
    const std::vector<Engine::Ref<StandingObject>>& TouchedObjects() const { return touchedObjects; }

private:
    Engine::Camera& MainCamera() const;
    glm::vec3 WorldPointUnder(glm::vec2 screen) const;
    void SetCameraPosition(glm::vec3 position);
    float Aspect() const;

    bool touchReset = true;
    glm::vec3 worldStartPoint{0};
    Engine::Ref<Engine::Canvas> canvasScaler;
    Engine::Ref<Engine::SpriteRenderer> backgroundMap;
    glm::vec3 current_position{0};
    float leftXMin = 0;
    float rightXMax = 0;
    float downYMin = 0;
    float upYmax = 0;
    bool isInteractingOnMap = false;
    bool isMovingPositionManually = false;
    std::vector<Engine::Ref<StandingObject>> touchedObjects;
    float dragCameraSpeed = 3;
    bool isMapScrolling = false;
    float scrollMovementCoef = 3;
    float cameraMovementTime = 0;
    float cameraVehicleSpeed = 3;
    glm::vec3 previousCameraPosition{0};
    glm::vec3 scrollCameraPosition{0};
};

}  // namespace Tolvo::Map
