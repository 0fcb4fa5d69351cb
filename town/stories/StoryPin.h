#pragma once
// A pin in the town that opens the picture book of a story; playing the
// story moves its actors to their places and the camera to its view.

#include "town/stories/Stories.h"
#include "town/stories/StoryPart.h"

#include <vector>

namespace Tolvo::Map {

class StoryManager;

class StoryPin : public Engine::Component {
public:
    static void Describe(Engine::Type<StoryPin>& type) {
        type.Setting("storyName", &StoryPin::storyName)
            .Setting("cameraPosition", &StoryPin::cameraPosition)
            .Handler("OpenStoryPanel", &StoryPin::OpenStoryPanel);
    }

    void Awake() override;

    void OpenStoryPanel();
    /// Puts every actor of the story in its place and the camera on the story.
    void StorySetup();
    Stories GetStoryName() const { return storyName; }
    const std::vector<Engine::Ref<StoryPart>>& AllStoryParts() const { return allStoryParts; }

private:
    Stories storyName = Stories::Theater;
    Engine::Ref<Engine::Node> cameraPosition;
    std::vector<Engine::Ref<StoryPart>> allStoryParts;
    Engine::Ref<StoryManager> scriptStoryManager;
};

}  // namespace Tolvo::Map
