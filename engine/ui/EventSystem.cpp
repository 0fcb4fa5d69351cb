/*
 * Collects finger reports in a queue and turns them into handler calls when Process runs. Process
 * first builds the frame's touch list and then replays the events in order through Press,
 * MoveAndDrag and Release. Each of these casts a fresh ray, and the hit decides which nodes are
 * entered, pressed, dragged or clicked. Each finger's record carries the outcome from one step to
 * the next: what was pressed, what may be dragged and whether a click is still possible.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Tolvo::Engine {

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

// The pointer is kept but not owned, so a raycaster must be removed before it is destroyed. Adding
// it twice has no effect, which keeps its hits from appearing twice.
void EventSystem::AddRaycaster(Raycaster* raycaster) {
    if (std::find(raycasters.begin(), raycasters.end(), raycaster) == raycasters.end()) {
        raycasters.push_back(raycaster);
    }
}

void EventSystem::RemoveRaycaster(Raycaster* raycaster) {
    std::erase(raycasters, raycaster);
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) {
    out.clear();
    // Loops over a copy, so that the list may change during a cast without breaking the loop.
    for (Raycaster* raycaster : std::vector(raycasters)) {
        raycaster->Raycast(data, out);
    }
    // The screen's canvases lie over the world; within each, nearest first.
    std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // The first key that differs decides. A hit of module 0 with order 1 comes before one of
        // module 1 with order 50; within one module the higher layer, order and depth win in turn.
        if (a.module != b.module) {
            return a.module < b.module;
        }
        if (a.sortingLayer != b.sortingLayer) {
            return a.sortingLayer > b.sortingLayer;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        return a.depth > b.depth;
    });
}

// Nothing is called yet. Handlers run only inside Process, whenever the platform reports the
// finger.
void EventSystem::FingerDown(int finger, glm::vec2 position) {
    queue.push_back({Queued::Down, finger, position});
}
void EventSystem::FingerMove(int finger, glm::vec2 position) {
    queue.push_back({Queued::Move, finger, position});
}
void EventSystem::FingerUp(int finger, glm::vec2 position) {
    queue.push_back({Queued::Up, finger, position});
}

// Queues the releases instead of making them, so the fingers still count as down until the next
// Process.
void EventSystem::ReleaseAll() {
    for (auto& [id, finger] : fingers) {
        if (finger.down) {
            queue.push_back({Queued::Up, id, finger.data.position});
        }
    }
}

// Counts fingers as Process has left them; a press still in the queue isn't included.
int EventSystem::TouchCount() const {
    int count = 0;
    for (auto& [id, finger] : fingers) {
        count += finger.down ? 1 : 0;
    }
    return count;
}

bool EventSystem::FingerPosition(int finger, glm::vec2& out) const {
    auto it = fingers.find(finger);
    if (it == fingers.end() || !it->second.down) {
        return false;
    }
    out = it->second.data.position;
    return true;
}

std::vector<glm::vec2> EventSystem::Touches() const {
    std::vector<glm::vec2> list;
    for (auto& [id, finger] : fingers) {
        if (finger.down) {
            list.push_back(finger.data.position);
        }
    }
    return list;
}

void EventSystem::UpdateRaycast(PointerEventData& data) {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    // With no hit the result is an empty record, whose node reads as null in the callers.
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

// Looks at both the pressed and the drag node of each other finger, so a second finger can't press
// a button or take over a page that the first one holds. Ignored fingers hold nothing and are
// skipped.
bool EventSystem::HeldByAnother(const Finger& finger, Node* node) const {
    if (!node) {
        return false;
    }
    for (auto& [id, other] : fingers) {
        if (&other == &finger || !other.down || other.ignored) {
            continue;
        }
        if (other.data.pointerPress.Get() == node || other.data.pointerDrag.Get() == node) {
            return true;
        }
    }
    return false;
}

void EventSystem::EnterAndExit(PointerEventData& data, Node* newEnter) {
    Node* oldEnter = data.pointerEnter.Get();
    if (newEnter == oldEnter) {
        return;
    }
    // Leave every hovered node that is not an ancestor of the new one.
    Node* common = nullptr;
    // Finds the nearest shared ancestor. Going from one button to its sibling in a panel exits the
    // first and enters the second, while the panel sees neither. Without a shared ancestor both
    // loops below run up to the root.
    if (oldEnter && newEnter) {
        for (Node* a = oldEnter; a && !common; a = a->Parent()) {
            for (Node* b = newEnter; b; b = b->Parent()) {
                if (a == b) {
                    common = a;
                    break;
                }
            }
        }
    }
    for (Node* n = oldEnter; n && n != common; n = n->Parent()) {
        Execute<PointerExitHandler>(n, data, &PointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [n](const Ref<Node>& h) { return h.Get() == n || !h; });
    }
    // Exit handlers have run with the old node in the record; enter handlers already find the new
    // one.
    data.pointerEnter = Ref<Node>(newEnter);
    std::vector<Node*> entering;
    for (Node* n = newEnter; n && n != common; n = n->Parent()) {
        entering.push_back(n);
    }
    for (Node* n : entering) {
        Execute<PointerEnterHandler>(n, data, &PointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(*n);
    }
}

void EventSystem::Press(Finger& finger) {
    PointerEventData& data = finger.data;
    data.eligibleForClick = true;
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.used = false;
    // The drag threshold is measured from here, not from the last move.
    data.pressPosition = data.position;
    UpdateRaycast(data);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    Node* over = data.pointerCurrentRaycast.node.Get();
    Node* pressTarget = GetEventHandler<PointerDownHandler>(over);
    // A node that handles only clicks must still be remembered as pressed, or Release would find
    // no press to match its click against.
    if (!pressTarget) {
        pressTarget = GetEventHandler<PointerClickHandler>(over);
    }
    Node* dragTarget = GetEventHandler<DragHandler>(over);
    // Decided before any handler is called, so an ignored finger leaves no trace on the nodes. It
    // stays ignored until it lifts.
    if (HeldByAnother(finger, pressTarget) || HeldByAnother(finger, dragTarget)) {
        finger.ignored = true;
        return;
    }
    EnterAndExit(data, over);
    if (pressTarget) {
        Execute<PointerDownHandler>(pressTarget, data, &PointerDownHandler::OnPointerDown);
    }
    data.pointerPress = Ref<Node>(pressTarget);
    data.rawPointerPress = Ref<Node>(over);
    data.pointerDrag = Ref<Node>(dragTarget);
    if (dragTarget) {
        // A handler can clear `useDragThreshold` here; the drag then starts at the next move,
        // however short.
        Execute<InitializePotentialDragHandler>(dragTarget, data,
                                                &InitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::MoveAndDrag(Finger& finger) {
    PointerEventData& data = finger.data;
    UpdateRaycast(data);
    EnterAndExit(data, data.pointerCurrentRaycast.node.Get());
    Node* drag = data.pointerDrag.Get();
    if (!drag) {
        return;
    }
    if (!data.dragging) {
        // With a threshold of 16, a press at (100, 100) that reaches (110, 112) has moved about
        // 15.6 and isn't a drag yet; at (112, 112) it has moved about 17 and is.
        float moved = glm::length(data.position - data.pressPosition);
        if (!data.useDragThreshold || moved >= dragThreshold) {
            data.dragging = true;
            Execute<BeginDragHandler>(drag, data, &BeginDragHandler::OnBeginDrag);
        }
    }
    if (data.dragging) {
        Node* press = data.pointerPress.Get();
        // When the drag belongs to another node, such as a page around a button, the pressed node
        // gets its up now and loses the click. Clearing the press keeps Release from sending a
        // second up. A node that is both pressed and dragged keeps its press and can still be
        // clicked.
        if (press && press != drag) {
            Execute<PointerUpHandler>(press, data, &PointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
        // Read again because the handlers above may have removed the dragged node.
        if (Node* target = data.pointerDrag.Get()) {
            Execute<DragHandler>(target, data, &DragHandler::OnDrag);
        }
    }
}

void EventSystem::Release(Finger& finger) {
    PointerEventData& data = finger.data;
    UpdateRaycast(data);
    Node* over = data.pointerCurrentRaycast.node.Get();
    if (Node* press = data.pointerPress.Get()) {
        Execute<PointerUpHandler>(press, data, &PointerUpHandler::OnPointerUp);
    }
    // A click needs the finger to lift over the node it pressed. The press was found by its down
    // handler first and this target by its click handler, so both searches must end at the same
    // node.
    Node* clickTarget = GetEventHandler<PointerClickHandler>(over);
    // Read again, since the up handler may have removed the node.
    Node* press = data.pointerPress.Get();
    if (press && press == clickTarget && data.eligibleForClick) {
        ++data.clickCount;
        Execute<PointerClickHandler>(press, data, &PointerClickHandler::OnPointerClick);
    } else if (data.pointerDrag && data.dragging) {
        // The drop reaches the node under the finger before the dragged node hears of the end of
        // the drag.
        ExecuteHierarchy<DropHandler>(over, data, &DropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    // Must come before the reset below. It is empty if a drag has already taken the press away.
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (Node* drag = data.pointerDrag.Get(); drag && data.dragging) {
        Execute<EndDragHandler>(drag, data, &EndDragHandler::OnEndDrag);
    }
    data.pointerDrag.Reset();
    data.dragging = false;
    // A finger that lifts leaves whatever it was over.
    EnterAndExit(data, nullptr);
}

bool EventSystem::PressedThisFrame() const {
    for (const Touch& touch : frameTouches) {
        if (touch.phase == Touch::Phase::Began) {
            return true;
        }
    }
    return false;
}

void EventSystem::Process() {
    // Taking the queue out first means that events which handlers add, for example through
    // ReleaseAll, wait for the next call and don't disturb the loops here.
    auto events = std::move(queue);
    queue.clear();
    std::map<int, Touch> touches;
    for (auto& [id, finger] : fingers) {
        if (finger.down) {
            // A finger that is held starts as resting; an event for it below changes that.
            touches[id] = {id, finger.data.position, Touch::Phase::Stationary};
        }
    }
    for (const Queued& event : events) {
        Touch& touch = touches[event.finger];
        // Otherwise the last event decides, so a move followed by a lift in one frame gives Ended.
        Touch::Phase phase = event.kind == Queued::Down ? Touch::Phase::Began
                             : event.kind == Queued::Up ? Touch::Phase::Ended
                                                        : Touch::Phase::Moved;
        // A finger that began this frame stays "began" through its moves.
        if (!(touch.phase == Touch::Phase::Began && phase == Touch::Phase::Moved)) {
            touch.phase = phase;
        }
        touch.fingerId = event.finger;
        touch.position = event.position;
    }
    // The list is complete before the first handler runs, so each handler sees the same touches
    // for the frame.
    frameTouches.clear();
    for (auto& [id, touch] : touches) {
        frameTouches.push_back(touch);
    }
    for (const Queued& event : events) {
        // Created at a finger's first event and kept after it lifts, so `down`, not presence in
        // the map, tells whether it touches.
        Finger& finger = fingers[event.finger];
        finger.data.pointerId = event.finger;
        // Needs the old position, so it comes before the next line: from (100, 100) to (108, 100)
        // gives (8, 0).
        finger.data.delta = event.position - finger.data.position;
        finger.data.position = event.position;
        switch (event.kind) {
            case Queued::Down:
                if (finger.down) {
                    // A press without a release: let the old one go first.
                    if (!finger.ignored) {
                        Release(finger);
                    }
                }
                finger.down = true;
                finger.ignored = false;
                finger.data.delta = {0, 0};
                Press(finger);
                break;
            case Queued::Move:
                if (finger.down && !finger.ignored) {
                    MoveAndDrag(finger);
                }
                break;
            case Queued::Up:
                if (finger.down && !finger.ignored) {
                    // The lift may report a new position. Treating it as a move first lets a quick
                    // swipe that sent only a down and an up still begin its drag.
                    MoveAndDrag(finger);
                    Release(finger);
                }
                // Cleared for an ignored finger too, so that its next press starts afresh.
                finger.down = false;
                finger.ignored = false;
                break;
        }
    }
    // Fingers that rest still see what comes and goes under them.
    for (auto& [id, finger] : fingers) {
        if (finger.down && !finger.ignored) {
            finger.data.delta = {0, 0};
        }
    }
}

}  // namespace Tolvo::Engine
