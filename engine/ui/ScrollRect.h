#pragma once
// A view that a finger slides: its content moves with the drag, glides on
// after a flick, and springs back inside its limits.

#include "engine/scene/Types.h"
#include "engine/ui/PointerEvents.h"

namespace Tolvo::Engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    static void Describe(Type<ScrollRect>& type) {
        type.Setting("content", &ScrollRect::content)
            .Setting("viewport", &ScrollRect::viewport)
            .Setting("horizontal", &ScrollRect::horizontal)
            .Setting("vertical", &ScrollRect::vertical)
            .Setting("movementType", &ScrollRect::movementType)
            .Setting("elasticity", &ScrollRect::elasticity)
            .Setting("inertia", &ScrollRect::inertia)
            .Setting("decelerationRate", &ScrollRect::decelerationRate);
    }

    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    Node* Content() const { return content.Get(); }
    glm::vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {0, 0}; }

private:
    /// How far the content lies outside its limits (0 when inside).
    glm::vec2 Overshoot(glm::vec2 contentPosition) const;

    Ref<Node> content;
    Ref<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool dragging = false;
    glm::vec2 velocity{0};
    glm::vec2 pointerStart{0};
    glm::vec2 contentStart{0};
    glm::vec2 previousPosition{0};
};

/// Lays its children out in a row or a column.
class LayoutGroup : public Component {
public:
    template <class T>
    static void DescribeBase(Type<T>& type) {
        type.Setting("spacing", &LayoutGroup::spacing)
            .Setting("padding", &LayoutGroup::padding)
            .Setting("childAlignment", &LayoutGroup::childAlignment)
            .Setting("fitContent", &LayoutGroup::fitContent)
            .Setting("reverse", &LayoutGroup::reverse);
    }
    void LateUpdate() override { Arrange(); }
    void OnEnable() override { Arrange(); }
    /// Places the children now.
    void Arrange();
    /// The gap between children, in the node's units.
    void SetSpacing(float gap) { spacing = gap; }
    float Spacing() const { return spacing; }
    /// Left, right, top and bottom margins, in the node's units.
    void SetPadding(glm::vec4 margins) { padding = margins; }
    glm::vec4 Padding() const { return padding; }

protected:
    virtual bool IsHorizontal() const = 0;

    float spacing = 0;
    glm::vec4 padding{0};  // left, right, top, bottom
    /// 0 start, 0.5 middle, 1 end of the cross direction.
    float childAlignment = 0.5f;
    /// The node's own size grows or shrinks to its children.
    bool fitContent = false;
    bool reverse = false;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<HorizontalLayoutGroup>& type) { DescribeBase(type); }

protected:
    bool IsHorizontal() const override { return true; }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<VerticalLayoutGroup>& type) { DescribeBase(type); }

protected:
    bool IsHorizontal() const override { return false; }
};

}  // namespace Tolvo::Engine
