#pragma once
// A place in a story where one of its actors (a character, a sticker or
// another movable thing of the town) goes when the story is played.

#include "town/objects/MovableObject.h"

namespace Tolvo::Map {

class StoryPart : public Engine::Component {
public:
    static void Describe(Engine::Type<StoryPart>& type) {
        type.Setting("storyActor", &StoryPart::storyActor);
    }

    MovableObject* GetStoryActor() const { return storyActor.Get(); }
    glm::vec3 GetActorPosition() const { return GetNode().WorldPosition(); }

private:
    Engine::Ref<MovableObject> storyActor;
};

}  // namespace Tolvo::Map
