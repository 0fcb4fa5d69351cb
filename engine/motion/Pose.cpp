/*
 * Samples a clip's tracks into a pose and blends two poses into one. EvaluateClip lays down the
 * rest pose first and then overwrites only the channels that have keys, so nothing from an earlier
 * moment survives in a reused pose. Numbers are interpolated between keys, while sprite names can
 * only switch.
 */
#include "engine/motion/Pose.h"

#include <algorithm>

namespace Tolvo::Engine {
namespace {

// A slot's picture changes when a cross-fade is half done.
constexpr float slotSwitchWeight = 0.5f;

template <class Value>
Value Blend(const Value& a, const Value& b, float weight) {
    return a + (b - a) * weight;
}

/// The track's value at `time`; the key's ease shapes the segment that ends at it.
template <class Value>
Value Sample(const std::vector<Keyframe<Value>>& keys, float time) {
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    // Needs keys sorted by time. The first key later than `time` has a predecessor because the
    // early return has dealt with times up to the first key. With keys at 0, 1 and 2, time 1 finds
    // the key at 2 and progress 0, which is the value of the key at 1.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<Value>& key) { return t < key.time; });
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Keyframe<Value>& before = *(next - 1);
    const float span = next->time - before.time;
    const float progress = span > 0 ? (time - before.time) / span : 1;
    return Blend(before.value, next->value, Evaluate(next->ease, progress));
}

// The keys must be sorted and not empty. With keys at 0.5 and 1, times 0.2 and 0.7 both show the
// first key's picture, and time 1 shows the second's.
const std::string& SampleSlot(const std::vector<SlotKey>& keys, float time) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const SlotKey& key) { return t < key.time; });
    return next == keys.begin() ? keys.front().sprite : (next - 1)->sprite;
}

}  // namespace

Pose Pose::Rest(const RigData& rig) {
    Pose pose;
    pose.ResetToRest(rig);
    return pose;
}

void Pose::ResetToRest(const RigData& rig) {
    bones.assign(rig.Bones().size(), BonePose{});
    // Resizing keeps old names, but RigData::Parse makes each slot from a draw entry, so the loop
    // overwrites them all, with an empty name where the slot rests empty.
    slots.resize(rig.SlotNames().size());
    for (const RigData::DrawEntry& entry : rig.Draw()) {
        if (entry.slot >= 0) {
            slots[entry.slot] = entry.sprite;
        }
    }
}

void EvaluateClip(const RigData& rig, const ClipData& clip, float time, Pose& pose) {
    pose.ResetToRest(rig);
    time = std::clamp(time, 0.0f, clip.Length());
    for (const BoneTrack& track : clip.BoneTracks()) {
        const int bone = rig.FindBone(track.bone);
        if (bone < 0) {
            continue;
        }
        BonePose& target = pose.bones[bone];
        if (!track.rotate.empty()) {
            target.rotate = Sample(track.rotate, time);
        }
        if (!track.move.empty()) {
            target.move = Sample(track.move, time);
        }
        if (!track.scale.empty()) {
            target.scale = Sample(track.scale, time);
        }
    }
    for (const SlotTrack& track : clip.SlotTracks()) {
        const int slot = rig.FindSlot(track.slot);
        if (slot >= 0 && !track.keys.empty()) {
            pose.slots[slot] = SampleSlot(track.keys, time);
        }
    }
}

void MixPoses(const Pose& from, const Pose& to, float weight, Pose& out) {
    const size_t boneCount = std::min(from.bones.size(), to.bones.size());
    const size_t slotCount = std::min(from.slots.size(), to.slots.size());
    // Built aside and moved in at the end, so that `out` stays untouched while `from` and `to` are
    // still being read.
    std::vector<BonePose> bones(boneCount);
    for (size_t i = 0; i < boneCount; ++i) {
        bones[i].move = Blend(from.bones[i].move, to.bones[i].move, weight);
        bones[i].rotate = Blend(from.bones[i].rotate, to.bones[i].rotate, weight);
        bones[i].scale = Blend(from.bones[i].scale, to.bones[i].scale, weight);
    }
    std::vector<std::string> slots(slotCount);
    for (size_t i = 0; i < slotCount; ++i) {
        slots[i] = weight < slotSwitchWeight ? from.slots[i] : to.slots[i];
    }
    out.bones = std::move(bones);
    out.slots = std::move(slots);
}

}  // namespace Tolvo::Engine
