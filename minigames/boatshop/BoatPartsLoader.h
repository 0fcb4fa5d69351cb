#pragma once
// One shelf of boat parts: every look of one shape, each on its own slot, in
// a new order each visit. Each time it is shown the shelf slides in from the
// side; a row wider than the screen then runs through to its last part, a
// narrower one stands centred.

#include "engine/scene/Routines.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"

#include <vector>

namespace Tolvo::Engine {
class HorizontalLayoutGroup;
}

namespace Tolvo::Minigames::BoatShop {

class BoatPartSpawnspot;

class BoatPartsLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<BoatPartsLoader>& type) {
        type.Setting("partsParent", &BoatPartsLoader::partsParent)
            .Setting("partsParentOutPositon", &BoatPartsLoader::partsParentOutPositon)
            .Setting("spawnspotTemplate", &BoatPartsLoader::spawnspotTemplate)
            .Setting("scrollTime", &BoatPartsLoader::scrollTime)
            .Setting("startMovementTime", &BoatPartsLoader::startMovementTime)
            .Setting("delayTime", &BoatPartsLoader::delayTime);
    }

    void Awake() override;

    /// Fills the shelf with a part of each template, in a shuffled order.
    void InitializeParts(std::vector<Engine::TemplateRef>& partsToActivate, float horizontalSpacing);
    void ShowParts();
    void HideParts();

    const std::vector<Engine::Ref<BoatPartSpawnspot>>& AllSpawnspots() const { return allSpawnspots; }
    /// The row's width less the shelf's, as measured at the last showing.
    float ContentWidthSize() const { return contentWidthSize; }

private:
    Engine::Routine ShowingParts();
    Engine::Node* Shelf() const;

    Engine::Ref<Engine::Node> partsParent;
    Engine::Ref<Engine::Node> partsParentOutPositon;
    Engine::TemplateRef spawnspotTemplate;
    float partsParentStartPositionX = 0;
    float partsParentOutPositionX = 0;
    std::vector<Engine::Ref<BoatPartSpawnspot>> allSpawnspots;
    Engine::Ref<Engine::Node> contentFitter;
    Engine::Ref<Engine::HorizontalLayoutGroup> scriptRowLayout;
    float contentWidthSize = 0;
    glm::vec4 basePadding{0};  // the row's padding as the scene gives it
    bool hasBasePadding = false;
    float scrollTime = 1;         // seconds
    float startMovementTime = 2;  // seconds
    float delayTime = 0.5f;       // seconds
};

}  // namespace Tolvo::Minigames::BoatShop
