#pragma once
// A character's cut-out skeleton as its rig file gives it: the bones with
// their joints, and the pictures drawn on them from back to front. Clips move
// the bones by name, so every character on the shared skeleton can play the
// same clips.
//
// The file (YAML):
//   sprites: cast/tolvo                       # prefix of every picture's sprite name
//   bones:                                    # `at`: the joint in the parent's space, y up
//     - {name: root}
//     - {name: body, parent: root, at: [0, 60]}
//   draw:                                     # back to front
//     - {bone: root, sprite: shadow}
//     - {bone: head, slot: eyes, sprite: eyes-open, at: [0, 10]}
// A draw entry with a `slot` is a picture that clips may switch; a slot
// without a `sprite` shows nothing until a clip gives it one.

#include <glm/vec2.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo::Engine {

class RigData {
public:
    struct Bone {
        std::string name;
        int parent = -1;  // index into bones(), always smaller than this bone's; -1 for a root
        glm::vec2 at{};   // the joint in the parent's space, canvas units, y up
    };
    struct DrawEntry {
        int bone = 0;        // index into bones()
        int slot = -1;       // index into slotNames(), or -1 for a fixed picture
        std::string sprite;  // short name (without the prefix); in a slot, the picture at rest
        glm::vec2 at{};      // the picture's pivot in the bone's space
    };

    /// Reads and checks a rig file; logs every error with the file and line
    /// and returns nothing if there was one.
    static std::optional<RigData> Load(const std::filesystem::path& file);
    /// The same from text; `fileName` names the text in messages.
    static std::optional<RigData> Parse(std::string_view text, const std::string& fileName);

    const std::string& SpritePrefix() const { return spritePrefix; }
    /// Parents come before their children, so a pass in order meets every parent first.
    const std::vector<Bone>& Bones() const { return bones; }
    const std::vector<DrawEntry>& Draw() const { return draw; }
    const std::vector<std::string>& SlotNames() const { return slotNames; }

    /// The bone's index, or -1.
    int FindBone(std::string_view name) const;
    /// The slot's index, or -1.
    int FindSlot(std::string_view name) const;
    /// The full sprite name of a short one: "cast/tolvo" + "/" + "head".
    std::string SpriteName(std::string_view shortName) const;

private:
    std::string spritePrefix;
    std::vector<Bone> bones;
    std::vector<DrawEntry> draw;
    std::vector<std::string> slotNames;
    std::map<std::string, int, std::less<>> boneIndex;
    std::map<std::string, int, std::less<>> slotIndex;
};

}  // namespace Tolvo::Engine
