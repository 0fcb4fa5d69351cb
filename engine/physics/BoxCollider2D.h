#pragma once
// A rectangle: a drop spot, a shop's door, a road, a car part. With autoSize
// it fits the node's rectangle on a canvas, or else the picture of the
// node's SpriteRenderer, and follows them as they change.
//
//     BoxCollider2D: {size: [300, 200], layer: Dropspot}
//     BoxCollider2D: {autoSize: true, isTrigger: true}

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

#include <optional>

namespace Tolvo::Engine {

class BoxCollider2D : public Collider {
public:
    static void Describe(Type<BoxCollider2D>& type) {
        DescribeCommon(type);
        type.Setting("size", &BoxCollider2D::size).Setting("autoSize", &BoxCollider2D::autoSize);
    }

    /// The full size in the node's own space, before its scale; with autoSize
    /// the size it fits now.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 newSize) {
        size = newSize;
        OutlineChanged();
    }
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool fit) {
        autoSize = fit;
        OutlineChanged();
    }

protected:
    ColliderShape LocalShape() const override;
    /// Sized to its picture, it follows the picture.
    bool OutlineSourceChanged() const override;
    void NoteOutlineSource() override;

private:
    /// The rectangle it fits in the node's own space, or nothing without autoSize
    /// or anything to fit.
    std::optional<BoxShape> FittedBox() const;
    /// The rectangle of the picture on its node, if there is one.
    std::optional<Rect> PictureRect() const;

    glm::vec2 size{1, 1};
    bool autoSize = false;
    /// The picture's rectangle when it was last fitted.
    std::optional<Rect> fittedPicture;
};

}  // namespace Tolvo::Engine
