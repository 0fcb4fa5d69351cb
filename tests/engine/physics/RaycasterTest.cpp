#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/physics/SceneRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tolvo::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Raycaster : public SceneRun {
protected:
    Raycaster() : SceneRun(TOLVO_SOURCE_DIR "/tests/engine/physics/data") {}

    /// The names of the nodes the event system finds at a screen point.
    std::vector<std::string> NamesAt(glm::vec2 screen) {
        PointerEventData data;
        data.position = screen;
        std::vector<RaycastResult> results;
        EventSystem::Get().RaycastAll(data, results);
        std::vector<std::string> names;
        for (const RaycastResult& result : results) {
            names.push_back(result.node ? result.node->Name() : "?");
        }
        return names;
    }
};

TEST_F(Raycaster, ListsTheTownsObjectsUnderAFingerFrontFirstAsTheTownDrawsThem) {
    Load("Raycaster");
    glm::vec2 middle = At("Main Camera").GetComponent<Camera>()->WorldToScreenPoint({0, 0});
    // Foreground first; then the stall's sorting group (order 5) over the
    // plain pictures, which go lower on the screen first, the twins in the
    // order they took part; the background last. The road is not on the
    // event mask and the canvas's button is left to the canvases.
    EXPECT_THAT(NamesAt(middle), ElementsAre("Sticker", "Counter", "LowCharacter", "TwinA", "TwinB",
                                             "HighCharacter", "House"));

    // Where the low character is now, not where it was.
    At("LowCharacter").SetWorldPosition({-5, 0, 0});
    EXPECT_THAT(NamesAt(middle),
                ElementsAre("Sticker", "Counter", "TwinA", "TwinB", "HighCharacter", "House"));

    At("Main Camera").GetComponent<Camera>()->SetEnabled(false);
    EXPECT_THAT(NamesAt(middle), IsEmpty()) << "no camera, no world under the finger";
    At("Main Camera").GetComponent<Camera>()->SetEnabled(true);
    At("Main Camera").GetComponent<PhysicsRaycaster>()->SetEnabled(false);
    EXPECT_THAT(NamesAt(middle), IsEmpty());
}

}  // namespace
}  // namespace Tolvo::Engine::Testing
