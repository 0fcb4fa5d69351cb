#pragma once
// Plays clips on a cut-out character: one track of named animations, each
// looping or once, blended into the next over a short mix, with the clip's
// events calling handlers of the character's node. A routine can wait for an
// entry to complete; an entry replaced before its end never completes.
//
// SkeletonAnimation draws the character in the world (the town), and
// SkeletonGraphic on a canvas (the shops and the menus); both play the same way.

#include "engine/motion/ClipSet.h"
#include "engine/motion/Pose.h"
#include "engine/motion/RigData.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Tintable.h"
#include "engine/scene/Types.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tolvo::Engine {

/// One animation set on the track.
class TrackEntry {
public:
    TrackEntry() = default;
    explicit TrackEntry(std::uint64_t id) : id(id) {}
    std::uint64_t Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    /// Whether it reached its end (for a loop: its first end).
    bool IsComplete() const { return IsComplete(id); }
    static bool IsComplete(std::uint64_t id);
    /// What a routine awaits: `co_await entry.WaitForCompletion();`
    WaitUntilDone WaitForCompletion() const { return WaitUntilDone(id, &TrackEntry::IsComplete); }

private:
    std::uint64_t id = 0;
};

/// A character's rig and clips, loaded once and shared.
struct Character {
    RigData rig;
    ClipSet clips;
    /// Loads "cast/tolvo": the rig file and every clip the character can play.
    static std::shared_ptr<const Character> Load(const std::string& assetRoot, const std::string& name);
};

/// The playing of clips, shared by the world and the canvas versions.
class SkeletonPlayer : public Graphic {
public:
    template <class T>
    static void DescribeBase(Type<T>& type) {
        Graphic::DescribeBase(type);
        type.Setting("character", &SkeletonPlayer::characterName)
            .Setting("animation", &SkeletonPlayer::startAnimation)
            .Setting("loop", &SkeletonPlayer::startLooping)
            .Setting("defaultMix", &SkeletonPlayer::defaultMix)
            .Setting("timeScale", &SkeletonPlayer::timeScale)
            .Setting("flipX", &SkeletonPlayer::flipX);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets a clip on the track, replacing what plays there.
    TrackEntry SetAnimation(const std::string& name, bool loop);
    /// Blends out to the rest pose over `mixSeconds`.
    TrackEntry SetEmptyAnimation(float mixSeconds);
    /// The clip's length in seconds; 0 (and an error) when there is none.
    float AnimationLength(const std::string& name) const;
    bool HasAnimation(const std::string& name) const;
    TrackEntry Current() const { return TrackEntry(current.id); }
    const std::string& CurrentName() const { return current.name; }
    void SetFlipX(bool flip) { flipX = flip; }
    bool FlipX() const { return flipX; }
    void SetTimeScale(float scale) { timeScale = scale; }
    const Character* GetCharacter() const { return character.get(); }

    /// Advances every playing character by the frame's time.
    static void UpdateAll();

protected:
    /// Calls `draw` with each picture and its place in the node's space
    /// (canvas units of the rig, scaled by `unitsPerCanvasUnit`).
    void ForEachPicture(float unitsPerCanvasUnit,
                        const std::function<void(const Sprite& sprite, const glm::mat3& transform)>& draw);

private:
    struct Entry {
        std::uint64_t id = 0;
        std::string name;
        const ClipData* clip = nullptr;  // none: the empty animation
        bool loop = false;
        double time = 0;
        float mixDuration = 0;
        float mixTime = 0;
    };
    void Advance(float seconds);
    void FireEvents(const Entry& entry, double from, double to);

    std::string characterName;
    std::string startAnimation;
    bool startLooping = true;
    float defaultMix = 0.15f;
    float timeScale = 1;
    bool flipX = false;
    std::shared_ptr<const Character> character;
    Entry current;
    Entry previous;
    bool mixing = false;
    Pose pose;
    Pose fromPose;
};

/// A character standing in the world.
class SkeletonAnimation : public SkeletonPlayer, public WorldDrawable {
public:
    static void Describe(Type<SkeletonAnimation>& type) {
        DescribeBase(type);
        type.Setting("sortingLayer", &SkeletonAnimation::sortingLayerName)
            .Setting("sortingOrder", &SkeletonAnimation::sortingOrder);
    }
    void Draw(const CanvasDraw&) override {}
    bool Hit(glm::vec2) const override { return false; }
    WorldDrawable* AsWorldDrawable() override { return this; }
    void DrawWorld(const WorldView& view) override;
    int SortingLayerIndex() const override { return SortingLayers::Index(sortingLayerName); }
    int SortingOrder() const override { return sortingOrder; }
    float SortY() const override;
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(const std::string& name) { sortingLayerName = name; }
    void SetSortingOrder(int order) { sortingOrder = order; }

private:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

/// A character on a canvas, in its node's place in the tree.
class SkeletonGraphic : public SkeletonPlayer {
public:
    static void Describe(Type<SkeletonGraphic>& type) { DescribeBase(type); }
    void Draw(const CanvasDraw& draw) override;
};

}  // namespace Tolvo::Engine
