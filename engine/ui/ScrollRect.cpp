/*
 * Moves a content node under a dragging finger, lets it glide or spring back afterwards, and also
 * arranges children in rows or columns. The drag events set the content's position directly, while
 * LateUpdate derives a velocity from that movement and takes over once the drag has ended. Both
 * ask Overshoot how far a position breaks the limits and subtract the answer. Arrange works apart
 * from this, recomputing child positions from the node's rectangle on each call.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace Tolvo::Engine {

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Drops what is left of an earlier glide, which LateUpdate would otherwise blend into the new
    // drag's velocity.
    velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    Node* c = content.Get();
    if (!c) {
        return;
    }
    dragging = true;
    // The pointer is kept in this node's space, so the drag follows the node's own scale and not
    // raw screen units.
    pointerStart = GetNode().InverseTransformPoint(data.position);
    contentStart = c->AnchoredPosition();
    previousPosition = contentStart;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Node* c = content.Get();
    if (!c || !dragging) {
        return;
    }
    glm::vec2 local = GetNode().InverseTransformPoint(data.position);
    glm::vec2 offset = local - pointerStart;
    // Measured from the start of the drag rather than added up step by step, so limits applied on
    // the way leave no lasting drift between finger and content.
    glm::vec2 position = contentStart + offset;
    if (!horizontal) {
        position.x = c->AnchoredPosition().x;
    }
    if (!vertical) {
        position.y = c->AnchoredPosition().y;
    }
    glm::vec2 over = Overshoot(position);
    if (movementType == MovementType::Clamped) {
        position -= over;
    } else if (movementType == MovementType::Elastic) {
        // Beyond the edge the content follows ever more reluctantly.
        Rect view = viewport ? viewport->GetRect() : GetNode().GetRect();
        for (int i = 0; i < 2; ++i) {
            if (over[i] != 0) {
                float size = i == 0 ? view.width : view.height;
                // With 100 over the edge of a view 500 long, 1 - 1 / (0.11 + 1) is about 0.099, so
                // the content shows some 49.5 past it. The result nears the view's size but never
                // reaches it.
                float pulled = (1 - 1 / (std::abs(over[i]) * 0.55f / std::max(1.0f, size) + 1)) * size;
                position[i] = position[i] - over[i] + std::copysign(pulled, over[i]);
            }
        }
    }
    c->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

// Subtracting the result from the position brings the content back to its limit, so the sign
// matters. The content is really moved to the asked position to be measured, then put back before
// returning, even though the method is const.
glm::vec2 ScrollRect::Overshoot(glm::vec2 contentPosition) const {
    Node* c = content.Get();
    if (!c || movementType == MovementType::Unrestricted) {
        return {0, 0};
    }
    Node& view = viewport ? *viewport : GetNode();
    Rect viewRect = view.GetRect();
    Rect contentRect = c->GetRect();
    glm::vec2 saved = c->AnchoredPosition();
    c->SetAnchoredPosition(contentPosition);
    // The content's corners in the view's space.
    glm::vec2 lo = view.InverseTransformPoint(c->TransformPoint(contentRect.Min()));
    glm::vec2 hi = view.InverseTransformPoint(c->TransformPoint(contentRect.Max()));
    c->SetAnchoredPosition(saved);
    glm::vec2 over{0, 0};
    for (int i = 0; i < 2; ++i) {
        float viewMin = i == 0 ? viewRect.x : viewRect.y;
        float viewMax = viewMin + (i == 0 ? viewRect.width : viewRect.height);
        float size = hi[i] - lo[i];
        float viewSize = viewMax - viewMin;
        // A content 300 high in a view from 0 to 500 with its top at 450 gives -50; subtracting
        // that lifts it to the top edge.
        if (size <= viewSize) {
            // A small content stays at its start edge (left, or top).
            over[i] = i == 0 ? lo[i] - viewMin : hi[i] - viewMax;
        } else if (lo[i] > viewMin) {
            over[i] = lo[i] - viewMin;
        } else if (hi[i] < viewMax) {
            over[i] = hi[i] - viewMax;
        }
    }
    return over;
}

void ScrollRect::LateUpdate() {
    Node* c = content.Get();
    if (!c) {
        return;
    }
    float dt = Clock::DeltaTime();
    // The time step is a divisor below, so a paused frame leaves position and velocity as they
    // are.
    if (dt <= 0) {
        return;
    }
    glm::vec2 position = c->AnchoredPosition();
    if (dragging) {
        // Smooths the finger's speed: a step of 0.02 s takes one fifth of the new reading, and
        // steps of 0.1 s or more take it whole.
        velocity = glm::mix(velocity, (position - previousPosition) / dt, std::min(1.0f, dt * 10));
    } else {
        glm::vec2 over = Overshoot(position);
        for (int i = 0; i < 2; ++i) {
            // With elasticity 0.1 and a step of 0.02 s, a fifth of the overshoot goes each frame.
            // The spring replaces the glide on that axis.
            if (movementType == MovementType::Elastic && over[i] != 0) {
                // Spring back to the edge.
                float back = over[i] * std::min(1.0f, dt / std::max(0.01f, elasticity));
                position[i] -= back;
                velocity[i] = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, so the glide slows alike
                // at any frame rate: 0.135 leaves about 37% after half a second.
                velocity[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[i]) < 1) {
                    velocity[i] = 0;
                }
                position[i] += velocity[i] * dt;
            } else {
                velocity[i] = 0;
            }
        }
        if (!horizontal) {
            position.x = c->AnchoredPosition().x;
        }
        if (!vertical) {
            position.y = c->AnchoredPosition().y;
        }
        if (movementType == MovementType::Clamped) {
            position -= Overshoot(position);
        }
        c->SetAnchoredPosition(position);
    }
    // Taken after either branch, so the next frame's velocity covers just one frame of movement.
    previousPosition = c->AnchoredPosition();
}

// Works in two passes: the first adds up the length, which may resize the node, and the second
// places the children with a running cursor.
void LayoutGroup::Arrange() {
    Node& node = GetNode();
    bool across = IsHorizontal();
    Rect rect = node.GetRect();
    std::vector<Node*> children;
    for (auto& child : node.Children()) {
        if (child->ActiveSelf() && child->HasRect()) {
            children.push_back(child.get());
        }
    }
    if (reverse) {
        std::reverse(children.begin(), children.end());
    }
    float length = across ? padding.x : padding.z;
    for (size_t i = 0; i < children.size(); ++i) {
        Rect r = children[i]->GetRect();
        glm::vec2 scale = glm::vec2(children[i]->LocalScale());
        // Mirrored children have a negative scale but still take up room, hence the absolute
        // value.
        length += across ? r.width * std::abs(scale.x) : r.height * std::abs(scale.y);
        if (i + 1 < children.size()) {
            length += spacing;
        }
    }
    length += across ? padding.y : padding.w;
    if (fitContent) {
        glm::vec2 size = node.Layout().sizeDelta;
        if (across) {
            size.x = length;
        } else {
            size.y = length;
        }
        node.SetSizeDelta(size);
        // The new size can shift the rectangle's edges as well, so it must be read again before
        // the cursor starts from it.
        rect = node.GetRect();
    }
    // Children are placed from the left (rows) or from the top (columns).
    float cursor = across ? rect.x + padding.x : rect.y + rect.height - padding.z;
    for (Node* child : children) {
        Rect r = child->GetRect();
        glm::vec2 scale = glm::abs(glm::vec2(child->LocalScale()));
        glm::vec2 size(r.width * scale.x, r.height * scale.y);
        glm::vec2 pivot = child->Layout().pivot;
        glm::vec3 position = child->LocalPosition();
        if (across) {
            float crossRoom = rect.height - padding.z - padding.w - size.y;
            position.x = cursor + size.x * pivot.x;
            // Y grows upwards, so the alignment is turned round: 0 puts the child at the top and 1
            // at the bottom.
            position.y = rect.y + padding.w + crossRoom * (1 - childAlignment) + size.y * pivot.y;
            cursor += size.x + spacing;
        } else {
            float crossRoom = rect.width - padding.x - padding.y - size.x;
            // The cursor marks the child's top edge. From 100, a child 40 high with pivot 0.5
            // lands at 80, and with spacing 10 the next starts at 50.
            position.y = cursor - size.y * (1 - pivot.y);
            position.x = rect.x + padding.x + crossRoom * childAlignment + size.x * pivot.x;
            cursor -= size.y + spacing;
        }
        child->SetLocalPosition(position);
    }
}

}  // namespace Tolvo::Engine
