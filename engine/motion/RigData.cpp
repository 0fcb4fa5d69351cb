/*
 * Turns a rig file's YAML into indexed tables, or into nothing if the reader counted an error.
 * Parse works in stages whose order matters: the bones are read, their parents resolved and
 * sorted, the name index filled, and only then the draw list, which looks bones up by name. Bad
 * values are replaced by defaults so that the rest of the file is still checked. Such a half-right
 * rig does not leave Parse, because Failed is asked last.
 */
#include "engine/motion/RigData.h"

#include "engine/motion/MotionFileReader.h"

namespace Tolvo::Engine {
namespace {

// A child may be written before its parent, so the parent stays a name until the whole list is
// read. The node is kept so that OrderBones can still report errors at the bone's own line.
struct ReadBone {
    RigData::Bone bone;
    std::string parentName;
    YAML::Node node;
};

/// Reads the bones as written, each with its parent's name still to resolve.
std::vector<ReadBone> ReadBones(MotionFileReader& reader, const YAML::Node& list) {
    std::vector<ReadBone> read;
    if (!reader.ExpectSequence(list, "'bones'")) {
        return read;
    }
    for (const YAML::Node& node : list) {
        if (!reader.ExpectMap(node, "a bone")) {
            continue;
        }
        reader.CheckKeys(node, {"name", "parent", "at"});
        auto name = reader.Name(node, "name");
        if (!name) {
            continue;
        }
        ReadBone bone{.bone = {.name = *name}, .node = node};
        // The key is tested first because Name would report a missing one as an error, and a root
        // has no parent. A malformed parent leaves the name empty, as for a root, but its recorded
        // error rejects the file in the end.
        if (node["parent"]) {
            bone.parentName = reader.Name(node, "parent").value_or("");
        }
        if (node["at"]) {
            bone.bone.at = reader.Vec2(node, "at").value_or(glm::vec2{});
        }
        bool duplicate = false;
        // Compares with the bones accepted so far, so the first of two namesakes stays and the
        // later one is reported and dropped.
        for (const ReadBone& earlier : read) {
            duplicate = duplicate || earlier.bone.name == *name;
        }
        if (duplicate) {
            reader.Error(node, fmt::format("the bone '{}' is given twice", *name));
            continue;
        }
        read.push_back(std::move(bone));
    }
    return read;
}

int FindRead(const std::vector<ReadBone>& read, const std::string& name) {
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i].bone.name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

/// Resolves parents, reports unknown ones and cycles, and orders the bones
/// so that each parent comes before its children (file order otherwise).
std::vector<RigData::Bone> OrderBones(MotionFileReader& reader, const std::vector<ReadBone>& read) {
    // Holds indices in file order, not in the final order; -1 stands for a root, or for an unknown
    // parent once `sound` is false.
    std::vector<int> parentOf(read.size(), -1);
    bool sound = true;
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i].parentName.empty()) {
            continue;
        }
        parentOf[i] = FindRead(read, read[i].parentName);
        if (parentOf[i] < 0) {
            reader.Error(read[i].node, fmt::format("the bone '{}' has an unknown parent '{}'",
                                                   read[i].bone.name, read[i].parentName));
            sound = false;
        }
    }
    // Runs only when each parent was found, and ends with the first cycle: three bones in a ring
    // give one error, not three.
    for (size_t i = 0; i < read.size() && sound; ++i) {
        // A chain longer than the bone count has come round to itself.
        int step = parentOf[i];
        for (size_t hops = 0; step >= 0 && hops <= read.size(); ++hops) {
            step = parentOf[step];
        }
        if (step >= 0) {
            reader.Error(read[i].node,
                         fmt::format("the bone '{}' is its own ancestor: its parents make a cycle",
                                     read[i].bone.name));
            sound = false;
        }
    }
    std::vector<RigData::Bone> ordered;
    if (!sound) {
        return ordered;
    }
    // Maps a bone's place in the file to its place in `ordered`; -1 means not placed yet. Parent
    // indices must go through it, since sorting changes the numbering.
    std::vector<int> newIndex(read.size(), -1);
    // Ends only because the checks above have ruled out cycles, so each pass places at least one
    // bone. With the file order hand (parent arm), arm (parent root), root, the first pass places
    // root at 0, the second arm at 1 and the third hand at 2, whose parent becomes 1.
    while (ordered.size() < read.size()) {
        for (size_t i = 0; i < read.size(); ++i) {
            const bool parentPlaced = parentOf[i] < 0 || newIndex[parentOf[i]] >= 0;
            if (newIndex[i] < 0 && parentPlaced) {
                RigData::Bone bone = read[i].bone;
                bone.parent = parentOf[i] < 0 ? -1 : newIndex[parentOf[i]];
                newIndex[i] = static_cast<int>(ordered.size());
                ordered.push_back(std::move(bone));
            }
        }
    }
    return ordered;
}

}  // namespace

std::optional<RigData> RigData::Load(const std::filesystem::path& file) {
    auto text = ReadMotionFile(file, "rig");
    if (!text) {
        return std::nullopt;
    }
    return Parse(*text, file.string());
}

std::optional<RigData> RigData::Parse(std::string_view text, const std::string& fileName) {
    MotionFileReader reader(fileName);
    auto document = reader.Parse(text);
    if (!document || !reader.ExpectMap(*document, "a rig file")) {
        return std::nullopt;
    }
    const YAML::Node& root = *document;
    reader.CheckKeys(root, {"sprites", "bones", "draw"});
    RigData rig;
    rig.spritePrefix = reader.Name(root, "sprites").value_or("");
    if (root["bones"]) {
        rig.bones = OrderBones(reader, ReadBones(reader, root["bones"]));
    } else {
        reader.Error(root, "missing 'bones'");
    }
    // Has to come after the sorting, because the draw list and FindBone rely on the final indices.
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        rig.boneIndex[rig.bones[i].name] = static_cast<int>(i);
    }
    const YAML::Node draw = root["draw"];
    if (!draw) {
        reader.Error(root, "missing 'draw'");
    } else if (reader.ExpectSequence(draw, "'draw'")) {
        for (const YAML::Node& node : draw) {
            if (!reader.ExpectMap(node, "a draw entry")) {
                continue;
            }
            reader.CheckKeys(node, {"bone", "sprite", "slot", "at"});
            DrawEntry entry;
            auto bone = reader.Name(node, "bone");
            entry.bone = bone ? rig.FindBone(*bone) : -1;
            if (bone && entry.bone < 0 && !rig.bones.empty()) {
                reader.Error(node, fmt::format("the draw list names an unknown bone '{}'", *bone));
            }
            if (node["slot"]) {
                auto slot = reader.Name(node, "slot");
                // Slots are numbered in the order they appear in the draw list. The index is
                // filled at once, so that a later entry with the same slot name is found here.
                if (slot && rig.FindSlot(*slot) >= 0) {
                    reader.Error(node, fmt::format("the slot '{}' is given twice", *slot));
                } else if (slot) {
                    entry.slot = static_cast<int>(rig.slotNames.size());
                    rig.slotIndex[*slot] = entry.slot;
                    rig.slotNames.push_back(*slot);
                }
            }
            // A fixed picture has to name its sprite, so Name is called even without the key and
            // reports it as missing. An entry with a slot may leave it out and starts empty.
            if (node["sprite"] || entry.slot < 0) {
                entry.sprite = reader.Name(node, "sprite").value_or("");
            }
            if (node["at"]) {
                entry.at = reader.Vec2(node, "at").value_or(glm::vec2{});
            }
            rig.draw.push_back(std::move(entry));
        }
    }
    if (reader.Failed()) {
        return std::nullopt;
    }
    return rig;
}

int RigData::FindBone(std::string_view name) const {
    // The map's transparent comparison accepts a string_view as it is, without building a string
    // for the lookup.
    auto found = boneIndex.find(name);
    return found == boneIndex.end() ? -1 : found->second;
}

int RigData::FindSlot(std::string_view name) const {
    auto found = slotIndex.find(name);
    return found == slotIndex.end() ? -1 : found->second;
}

std::string RigData::SpriteName(std::string_view shortName) const {
    return fmt::format("{}/{}", spritePrefix, shortName);
}

}  // namespace Tolvo::Engine
