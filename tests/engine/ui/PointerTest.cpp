/*
 * Sends finger presses, moves and lifts through the event system to pictures on a canvas and
 * compares the exact order of the events they receive. The fixture builds the scene and registers
 * the raycaster; each picture carries a listener that writes to one shared list. A test queues
 * finger calls, runs the event system once to deliver them and then compares the list. Since the
 * event system is shared by the whole process, the fixture also has to undo what it did there.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace Tolvo::Engine;

namespace {

// Outlives each fixture, so SetUp must clear it or a test would see the events of the one before.
std::vector<std::string> heard;

/// Takes every pointer event and notes it with its node's name.
class Listener : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    static void Describe(Type<Listener>&) {}
    void OnPointerDown(PointerEventData&) override { heard.push_back(Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { heard.push_back(Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { heard.push_back(Name() + ".click"); }
    void OnPointerExit(PointerEventData&) override { heard.push_back(Name() + ".exit"); }
    void OnBeginDrag(PointerEventData&) override { heard.push_back(Name() + ".begin"); }
    void OnDrag(PointerEventData&) override {
        // Repeated drags on one node are noted once, so the expected lists do not depend on how
        // many moves were delivered. Another event in between starts a new entry.
        if (heard.empty() || heard.back() != Name() + ".drag") {
            heard.push_back(Name() + ".drag");
        }
    }
    void OnEndDrag(PointerEventData&) override { heard.push_back(Name() + ".end"); }
};

class Fingers : public ::testing::Test {
protected:
    void SetUp() override {
        Types::Register<Listener>("Listener");
        heard.clear();
        EventSystem::Get().AddRaycaster(&GraphicRaycaster::Get());
        Node& canvasNode = scene.CreateNode("Canvas");
        canvasNode.AddComponent<Canvas>();
        // Two pictures side by side; the right one has a child picture that
        // takes no events itself, so its events go up to it.
        MakePicture("Left", &canvasNode, {-400, 0});
        Node& right = MakePicture("Right", &canvasNode, {400, 0});
        Node& badge = scene.CreateNode("Badge", &right);
        badge.EnableRect();
        badge.Layout().sizeDelta = {100, 100};
        badge.AddComponent<Image>();
        scene.Wake();
        scene.RunStarts();
    }
    void TearDown() override {
        // Fingers still held are let go and the result is delivered while the scene exists, so no
        // press carries over into the next test. The raycaster goes last, after that delivery.
        EventSystem::Get().ReleaseAll();
        EventSystem::Get().Process();
        EventSystem::Get().RemoveRaycaster(&GraphicRaycaster::Get());
    }
    Node& MakePicture(const std::string& name, Node* parent, glm::vec2 at) {
        Node& node = scene.CreateNode(name, parent);
        node.EnableRect();
        node.Layout().sizeDelta = {300, 300};
        node.Layout().anchoredPosition = at;
        node.AddComponent<Image>();
        node.AddComponent<Listener>();
        return node;
    }
    // The canvas is 2048 x 1536 units with its middle at (1024, 768), so the left picture's centre
    // is (624, 768).
    static glm::vec2 Left() { return {1024 - 400, 768}; }
    static glm::vec2 Right() { return {1024 + 400, 768}; }
    void Deliver() { EventSystem::Get().Process(); }

    Scene scene{"fingers"};
};

TEST_F(Fingers, ATapIsDownUpClickOnTheNodeWithAHandlerAboveTheHit) {
    EventSystem::Get().FingerDown(1, Right());  // lands on the badge, a child without handlers
    EventSystem::Get().FingerUp(1, Right());
    Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"Right.down", "Right.up", "Right.click", "Right.exit"}));
}

TEST_F(Fingers, ADragPastTheThresholdBeginsMovesAndEndsWithoutAClick) {
    // The move of 5 units must not begin a drag, while the later one of 60 must. Left.drag is
    // expected twice because Left.exit falls between the two and breaks the run that the listener
    // would merge.
    EventSystem::Get().FingerDown(1, Left());
    EventSystem::Get().FingerMove(1, Left() + glm::vec2(5, 0));  // within the threshold: still a press
    Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"Left.down"}));
    EventSystem::Get().FingerMove(1, Left() + glm::vec2(60, 0));
    EventSystem::Get().FingerMove(1, Right());  // leaves the picture while held
    EventSystem::Get().FingerUp(1, Right());
    Deliver();
    // The drag goes on over the other picture, which the lifted finger then leaves.
    EXPECT_EQ(heard, (std::vector<std::string>{"Left.down", "Left.begin", "Left.drag", "Left.exit",
                                               "Left.drag", "Left.up", "Left.end", "Right.exit"}));
}

TEST_F(Fingers, ASecondFingerOnAHeldNodeIsIgnoredAndAnotherNodeStillTakesIt) {
    EventSystem::Get().FingerDown(1, Left());
    // The second finger leaves no trace, neither events nor a touch in the count, and the first
    // finger's press still ends in a click.
    EventSystem::Get().FingerDown(2, Left());
    EventSystem::Get().FingerUp(2, Left());
    Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"Left.down"}));
    EXPECT_EQ(EventSystem::Get().TouchCount(), 1);
    EventSystem::Get().FingerDown(3, Right());
    EventSystem::Get().FingerUp(3, Right());
    EventSystem::Get().FingerUp(1, Left());
    Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"Left.down", "Right.down", "Right.up", "Right.click",
                                               "Right.exit", "Left.up", "Left.click", "Left.exit"}));
}

TEST_F(Fingers, AMaskLetsFingersReachItsChildrenOnlyWithinItsRectangle) {
    // A window over the upper half of the left picture, with the picture in it.
    Node& window = *scene.Find("Canvas/Left");
    MakePicture("Page", &window, {0, -150});  // hangs half below the window
    window.AddComponent<RectMask>();
    // The page and the mask were added after the fixture woke the scene, so it is woken again
    // before any finger lands.
    scene.Wake();
    glm::vec2 inside = Left() + glm::vec2(0, -100);
    // The page covers heights 468 to 768 and the window 618 to 918. This point at 518 is on the
    // page but outside the window, while the one above, at 668, is inside both.
    glm::vec2 below = Left() + glm::vec2(0, -250);
    EventSystem::Get().FingerDown(1, inside);
    EventSystem::Get().FingerUp(1, inside);
    EventSystem::Get().FingerDown(2, below);
    EventSystem::Get().FingerUp(2, below);
    // Left.exit is expected without a Left.down: the finger on the page is also over its parent,
    // but only the page takes the press.
    Deliver();
    // The finger below the window reaches nothing: no second press at all.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"Page.down", "Page.up", "Page.click", "Page.exit", "Left.exit"}));
    // The rectangle is given as its lower left corner and its size: (474, 618) and 300 x 300.
    glm::vec4 rect = window.GetComponent<RectMask>()->ScreenRect();
    EXPECT_EQ(rect, glm::vec4(1024 - 400 - 150, 768 - 150, 300, 300));
}

}  // namespace
