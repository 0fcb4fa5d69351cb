/*
 * Carries the game through one frame: the clock moves first, then the scenes, hooks and engine
 * systems run in a fixed order, and drawing follows if asked. Time left over from physics steps is
 * kept in physicsTime for the next frame.
 */
#include "engine/platform/Frame.h"

#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Tolvo::Engine {

namespace {
void EachScene(const std::function<void(Scene&)>& step) {
    for (Scene* scene : SceneManager::Get().Scenes()) {
        if (scene) {
            step(*scene);
        }
    }
}
}  // namespace

void Frame::Run(float seconds, bool draw, bool present) {
    Clock::Advance(seconds);
    EachScene([](Scene& s) { s.RunStarts(); });

    physicsTime += seconds;
    // A frame of 0.05 s runs two steps and keeps 0.01 s. The small tolerance stops rounding from
    // putting a due step off to the next frame.
    while (physicsTime >= physicsStep - 1e-6f) {
        physicsTime -= physicsStep;
        EachScene([](Scene& s) { s.RunFixedUpdates(); });
        for (auto& hook : physics) {
            hook(physicsStep);
        }
    }

    EventSystem::Get().Process();
    EachScene([](Scene& s) { s.RunUpdates(); });
    DelayedCalls::RunDue();
    Routines::ResumeDue();
    Tweens::Update();
    for (auto& hook : animators) {
        hook();
    }
    EachScene([](Scene& s) { s.RunLateUpdates(); });
    for (auto& hook : sound) {
        hook();
    }
    if (draw) {
        Draw(present);
    }
    Routines::ResumeEndOfFrame();
    // Destroyed things are removed only after drawing and the end-of-frame routines, and the scene
    // change comes last, so no step above loses its scene midway.
    EachScene([](Scene& s) { s.FlushDestroyed(); });
    SceneManager::Get().RunPendingLoad();
}

void Frame::Draw(bool present) {
    Renderer* renderer = Renderer::Get();
    if (!renderer) {
        return;
    }
    for (auto& hook : beforeDraw) {
        hook();
    }
    Camera* camera = Camera::Main();
    renderer->BeginFrame(camera ? camera->BackgroundColor() : Color{1.0f, 0.98f, 0.94f, 1});
    WorldPass::Draw(*renderer, SceneManager::Get().Scenes());
    CanvasPass::Draw();
    for (auto& hook : afterDraw) {
        hook();
    }
    renderer->EndFrame(present);
    for (auto& hook : afterShown) {
        hook();
    }
}

}  // namespace Tolvo::Engine
