/*
 * Gathers the story's parts and the manager once in Awake, then serves two requests from them.
 * Opening the panel passes this pin to the manager, while the setup moves the actors first and the
 * camera after them. Both rest on what Awake stored: without a manager the panel request does
 * nothing.
 */
#include "town/stories/StoryPin.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "town/CameraMove.h"
#include "town/stories/StoryManager.h"

namespace Tolvo::Map {

using namespace Engine;

namespace {
const char* StoryNameOf(Stories story) {
    switch (story) {
        case Stories::Theater:
            return "Theater";
        case Stories::Bricks:
            return "Bricks";
        case Stories::Beach:
            return "Beach";
        case Stories::Animals:
            return "Animals";
    }
    // Reached only by a value outside the four cases; the camera warning then ends without a name.
    return "";
}
}  // namespace

void StoryPin::Awake() {
    for (StoryPart* part : GetNode().GetComponentsInChildren<StoryPart>(true)) {
        allStoryParts.emplace_back(*part);
    }
    if (auto* manager = GetScene().FindObjectOfType<StoryManager>(true)) {
        scriptStoryManager = Ref<StoryManager>(*manager);
    } else {
        Log::Error("Missing story manager script");
    }
}

void StoryPin::OpenStoryPanel() {
    if (StoryManager* manager = scriptStoryManager.Get()) {
        manager->ShowStoriesPanel(*this);
    }
}

void StoryPin::StorySetup() {
    for (const Ref<StoryPart>& ref : allStoryParts) {
        StoryPart* part = ref.Get();
        // A part that is gone or has no actor set is skipped, and the others still move.
        MovableObject* actor = part ? part->GetStoryActor() : nullptr;
        if (actor) {
            actor->MoveToStoryPosition(part->GetActorPosition());
        }
    }
    if (Node* camera = cameraPosition.Get()) {
        if (CameraMove* move = CameraMove::Instance()) {
            move->SetPositionManually(camera->WorldPosition());
        }
    } else {
        Log::Warning(std::string("Please set up camera postion, for ") + StoryNameOf(storyName));
    }
}

}  // namespace Tolvo::Map
