/*
 * Plays a test's fingers against a canvas scene and reads back where nodes ended up. StartCanvas
 * comes first, since the fingers and the path lookups need its scene. Each finger step sends its
 * event and then runs one frame, so the game has answered by the time the call returns. The last
 * point of each finger is kept in fingerAt, because a release is given no position of its own.
 */
#include "tests/minigames/kit/KitFixture.h"

#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "minigames/kit/KitTypes.h"

namespace Tolvo::Tests {

using namespace Engine;

namespace {
constexpr int dragSteps = 6;
}  // namespace

KitFixture::KitFixture() {
    // A static local, so the kit's own types are registered once per process, while the test types
    // are registered for each fixture.
    static const bool registered = (Minigames::RegisterKitTypes(), true);
    (void)registered;
    Register<TestSpawnspot>("TestSpawnspot");
    Register<TestDropspot>("TestDropspot");
    Register<TestPiece>("TestPiece");
    Register<TestArea>("TestArea");
    Register<TestAreaPiece>("TestAreaPiece");
    Register<TestShelfAreaPiece>("TestShelfAreaPiece");
    Register<TestShelfPiece>("TestShelfPiece");
}

KitFixture::~KitFixture() = default;

void KitFixture::StartCanvas(const std::string& canvasChildren) {
    WriteScenes({{"Shop", "nodes:\n  - name: Canvas\n    Canvas: {}\n    children:\n" + canvasChildren}});
    Start("Shop");
    Frame();
}

void KitFixture::Frame() {
    Run(frameSeconds);
}

void KitFixture::Press(glm::vec2 at, int finger) {
    EventSystem::Get().FingerDown(finger, at);
    fingerAt[finger] = at;
    Frame();
}

void KitFixture::MoveTo(glm::vec2 at, int finger) {
    EventSystem::Get().FingerMove(finger, at);
    fingerAt[finger] = at;
    Frame();
}

void KitFixture::Release(int finger) {
    EventSystem::Get().FingerUp(finger, fingerAt[finger]);
    Frame();
}

void KitFixture::Drag(glm::vec2 from, glm::vec2 to, int finger) {
    Press(from, finger);
    for (int step = 1; step <= dragSteps; ++step) {
        // The cast keeps the division from being a whole-number one, which would give 0 until the
        // last step. Over 600 units the finger stops at 100, 200 and so on.
        MoveTo(from + (to - from) * (static_cast<float>(step) / dragSteps), finger);
    }
    Release(finger);
}

glm::vec2 KitFixture::ScreenOf(const std::string& path) const {
    Node* node = Find(path);
    EXPECT_NE(node, nullptr) << path;
    return node ? glm::vec2(node->WorldPosition()) : glm::vec2(0);
}

}  // namespace Tolvo::Tests

namespace Tolvo::Tests {

glm::vec2 KitFixture::CentreOf(const std::string& path) const {
    Engine::Node* node = Find(path);
    EXPECT_NE(node, nullptr) << path;
    if (!node) {
        return {0, 0};
    }
    auto corners = node->WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace Tolvo::Tests
