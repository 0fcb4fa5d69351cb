/*
 * Turns a rig and a pose into a flat list of pictures with their transforms. PlaceBones first
 * works out each bone's origin, turn and scale in the rig's space; ComposeWorld then walks the
 * rig's draw list, chooses each entry's picture and places it by its bone.
 */
#include "engine/motion/DrawItem.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Tolvo::Engine {
namespace {

/// A bone in the rig's space: where its origin is, how far it has turned,
/// and how its own pictures are stretched.
struct BoneWorld {
    glm::vec2 origin{0, 0};
    float turn = 0;  // radians, counter-clockwise
    glm::vec2 scale{1, 1};
};

glm::vec2 Rotate(glm::vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

std::vector<BoneWorld> PlaceBones(const RigData& rig, const Pose& pose) {
    const auto& bones = rig.Bones();
    std::vector<BoneWorld> world(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        // Bones beyond the end of the pose get a default BonePose.
        const BonePose local = i < pose.bones.size() ? pose.bones[i] : BonePose{};
        const glm::vec2 joint = bones[i].at + local.move;
        BoneWorld& placed = world[i];
        if (bones[i].parent < 0) {
            placed.origin = joint;
            placed.turn = glm::radians(local.rotate);
        } else {
            // The parent's place is read here, so a parent has to come before its children in the
            // rig's list.
            const BoneWorld& parent = world[bones[i].parent];
            // With a parent at (10, 0), turned 90 degrees and scaled (2, 1), a joint at (5, 0) is
            // stretched to (10, 0), turned to (0, 10) and lands at (10, 10).
            placed.origin = parent.origin + Rotate(joint * parent.scale, parent.turn);
            placed.turn = parent.turn + glm::radians(local.rotate);
        }
        // The parent's scale moves the child's joint but is not multiplied in here, so it does not
        // stretch the child's pictures.
        placed.scale = local.scale;
    }
    return world;
}

}  // namespace

std::vector<DrawItem> ComposeWorld(const RigData& rig, const Pose& pose) {
    const std::vector<BoneWorld> world = PlaceBones(rig, pose);
    std::vector<DrawItem> items;
    items.reserve(rig.Draw().size());
    for (size_t i = 0; i < rig.Draw().size(); ++i) {
        const RigData::DrawEntry& entry = rig.Draw()[i];
        // A slot covered by the pose decides alone: an empty name there hides the entry and does
        // not fall back to the entry's own sprite.
        const std::string& sprite = entry.slot >= 0 && entry.slot < static_cast<int>(pose.slots.size())
                                        ? pose.slots[entry.slot]
                                        : entry.sprite;
        if (sprite.empty()) {
            continue;
        }
        const BoneWorld& bone = world[entry.bone];
        const float c = std::cos(bone.turn);
        const float s = std::sin(bone.turn);
        const glm::vec2 pivot = bone.origin + Rotate(entry.at * bone.scale, bone.turn);
        // The order is the place in the draw list, so hidden entries leave gaps: with entry 1
        // hidden, the items have 0 and 2.
        DrawItem item{.sprite = rig.SpriteName(sprite), .order = static_cast<int>(i)};
        // Rotation times scale, then the pivot: columns are the images of x, y and the origin.
        item.transform = glm::mat3(c * bone.scale.x, s * bone.scale.x, 0,   //
                                   -s * bone.scale.y, c * bone.scale.y, 0,  //
                                   pivot.x, pivot.y, 1);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace Tolvo::Engine
