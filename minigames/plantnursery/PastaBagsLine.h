#pragma once
// The bag shelf's content: one bag of pasta on each place, made in the
// first frame; the shelf then hides until the tree shelf has gone up.

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"

#include <vector>

namespace Tolvo::Minigames::PlantNursery {

class PastaBagBase;
class PastaBagSpawnspot;

class PastaBagsLine : public Engine::Component {
public:
    static void Describe(Engine::Type<PastaBagsLine>& type) {
        type.Setting("pastaBagTemplates", &PastaBagsLine::pastaBagTemplates)
            .Handler("PastasDown", &PastaBagsLine::PastasDown)
            .Handler("OnPastasMoved", &PastaBagsLine::OnPastasMoved);
    }

    void Awake() override;
    void Start() override;
    void PastasDown();
    void OnPastasMoved();

    const std::vector<Engine::Ref<PastaBagBase>>& AllPastaBags() const { return allPastaBags; }

private:
    std::vector<Engine::TemplateRef> pastaBagTemplates;
    std::vector<Engine::Ref<PastaBagBase>> allPastaBags;
    std::vector<Engine::Ref<PastaBagSpawnspot>> allSpawnspots;
};

}  // namespace Tolvo::Minigames::PlantNursery
