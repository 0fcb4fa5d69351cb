/*
 * Plays clips on a character and hands its pictures to the renderer. UpdateAll advances the
 * enabled players: Advance moves the time, fires events, marks completion and then computes the
 * pose, which ForEachPicture composes for both the world and the canvas drawing. SetAnimation and
 * SetEmptyAnimation replace the current entry and keep the shown pose as the start of a fade.
 * Event handlers run inside Advance and may replace the entry too, so its id is compared again
 * after they ran. The list of players and the completed ids are static and shared by all players.
 */
#include "engine/motion/SkeletonPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/ClipData.h"
#include "engine/motion/DrawItem.h"
#include "engine/render/SpriteDraw.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"

#include <map>
#include <set>

namespace Tolvo::Engine {
namespace {

// One counter serves all players, so an id belongs to a single entry. It starts at 1 because
// SetAnimation takes the id 0 to mean that nothing played before.
std::uint64_t nextEntry = 1;
// Ids are added and not removed, so a TrackEntry can still be asked about after its player has
// moved on. An entry replaced before its end does not get in.
std::set<std::uint64_t>& CompletedEntries() {
    static std::set<std::uint64_t> entries;
    return entries;
}

std::vector<Ref<SkeletonPlayer>>& Players() {
    static std::vector<Ref<SkeletonPlayer>> players;
    return players;
}

}  // namespace

bool TrackEntry::IsComplete(std::uint64_t id) {
    return CompletedEntries().count(id) != 0;
}

std::shared_ptr<const Character> Character::Load(const std::string& assetRoot, const std::string& name) {
    // Players of the same character share one loaded copy. A failed load is not stored, so the
    // next request reads the files again.
    static std::map<std::string, std::shared_ptr<const Character>> cache;
    std::string key = assetRoot + "|" + name;
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    // "cast/tolvo": the rig in assets/cast/tolvo/rig.yaml, the clips shared
    // under assets/cast/clips and its own under assets/cast/tolvo/clips.
    std::filesystem::path path = std::filesystem::path(assetRoot) / name;
    auto rig = RigData::Load(path / "rig.yaml");
    if (!rig) {
        return nullptr;
    }
    auto clips = ClipSet::Load(path.parent_path(), path.filename().string());
    if (!clips) {
        return nullptr;
    }
    auto loaded = std::make_shared<Character>(Character{std::move(*rig), std::move(*clips)});
    cache[key] = loaded;
    return loaded;
}

void SkeletonPlayer::Awake() {
    character = Character::Load(SceneBuilder::AssetRoot(), characterName);
    if (!character) {
        Log::Error("{}: no character '{}'", GetNode().Path(), characterName);
        return;
    }
    pose = Pose::Rest(character->rig);
    fromPose = pose;
    if (!startAnimation.empty()) {
        SetAnimation(startAnimation, startLooping);
        current.mixDuration = 0;
        // Not everyone breathes in step.
        if (current.clip && startLooping) {
            current.time = Random::Range(0.0f, current.clip->Length());
        }
    }
}

void SkeletonPlayer::OnEnable() {
    Players().emplace_back(*this);
}

void SkeletonPlayer::OnDisable() {
    // Also drops references whose player no longer exists.
    std::erase_if(Players(), [this](const Ref<SkeletonPlayer>& p) { return !p || p.Get() == this; });
}

bool SkeletonPlayer::HasAnimation(const std::string& name) const {
    return character && character->clips.Find(name) != nullptr;
}

float SkeletonPlayer::AnimationLength(const std::string& name) const {
    const ClipData* clip = character ? character->clips.Find(name) : nullptr;
    if (!clip) {
        Log::Error("Cant find animation with given name");
        return 0;
    }
    return clip->Length();
}

TrackEntry SkeletonPlayer::SetAnimation(const std::string& name, bool loop) {
    const ClipData* clip = character ? character->clips.Find(name) : nullptr;
    if (!clip) {
        Log::Error("{}: no animation '{}' for {}", GetNode().Path(), name, characterName);
        return {};
    }
    // The fade starts from the pose as last shown, held still, and not from the old clip running
    // on. A change in the middle of a fade therefore goes on from the mixed pose without a jump.
    previous = current;
    fromPose = pose;
    mixing = previous.id != 0;
    current = Entry{nextEntry++, name, clip, loop, 0, defaultMix, 0};
    return TrackEntry(current.id);
}

// Makes an entry without a clip: Advance keeps its target at the rest pose and completes it once
// its time reaches `mixSeconds`. With 0 the rest pose is taken over at the next Advance.
TrackEntry SkeletonPlayer::SetEmptyAnimation(float mixSeconds) {
    previous = current;
    fromPose = pose;
    mixing = true;
    current = Entry{nextEntry++, "", nullptr, false, 0, mixSeconds, 0};
    return TrackEntry(current.id);
}

void SkeletonPlayer::FireEvents(const Entry& entry, double from, double to) {
    if (!entry.clip) {
        return;
    }
    for (const ClipEvent& event : EventsBetween(*entry.clip, from, to, entry.loop)) {
        ClipEventData data;
        data.name = event.name;
        data.clip = entry.name;
        data.time = event.time;
        // Every component of the character's node that has the handler.
        std::vector<Ref<Component>> targets;
        // The targets are collected before the first call, because a handler may add or destroy
        // components while the list is being walked. Each reference is tested again just before
        // its call.
        for (auto& component : GetNode().Components()) {
            if (component->GetType() && component->GetType()->FindHandler(event.name)) {
                targets.emplace_back(*component);
            }
        }
        for (auto& ref : targets) {
            if (Component* target = ref.Get()) {
                const HandlerInfo* handler = target->GetType()->FindHandler(event.name);
                Scene::Guard(*target, event.name.c_str(), [&] { handler->call(*target, HandlerArg(data)); });
            }
        }
    }
}

void SkeletonPlayer::Advance(float seconds) {
    if (!character) {
        return;
    }
    float dt = seconds * timeScale;
    std::uint64_t playing = current.id;
    double from = current.time;
    current.time += dt;
    if (current.clip) {
        float length = current.clip->Length();
        // An entry completes once, a looping one at the end of its first pass. With length 1, a
        // step from 0.9 to 1.1 fires the events up to 1, marks completion, fires those from 1 to
        // 1.1 and wraps the time to 0.1. The small tolerance lets an entry that starts exactly at
        // its end complete too, such as a clip of length 0.
        if (current.time >= length && from < length + 1e-9 && !TrackEntry::IsComplete(current.id)) {
            // Events up to the end come before the completion.
            FireEvents(current, from, length);
            if (current.id != playing) {
                return;  // a handler set another animation
            }
            CompletedEntries().insert(current.id);
            from = length;
        }
        if (current.loop && length > 0) {
            FireEvents(current, from, current.time);
            // Wrapped only after the events have fired, since they need the unwrapped range that
            // runs across the end.
            current.time = std::fmod(current.time, static_cast<double>(length));
        } else if (!current.loop) {
            FireEvents(current, from, std::min(current.time, static_cast<double>(length)));
        }
    } else if (current.time >= current.mixDuration) {
        CompletedEntries().insert(current.id);
    }
    // The new entry starts with the next Advance; until then the pose stays as last shown, which
    // is also where its fade begins.
    if (current.id != playing) {
        return;
    }
    Pose target = Pose::Rest(character->rig);
    if (current.clip) {
        float t = static_cast<float>(
            current.loop ? current.time
                         : std::min(current.time, static_cast<double>(current.clip->Length())));
        EvaluateClip(character->rig, *current.clip, t, target);
    }
    if (mixing && current.mixDuration > 0) {
        current.mixTime += dt;
        // With a fade of 0.2 seconds and steps of 0.05, the first weight is 0.25 and the fourth
        // step ends the fade. A duration of 0 never gets here, which also avoids dividing by it.
        float weight = std::min(1.0f, current.mixTime / current.mixDuration);
        MixPoses(fromPose, target, weight, pose);
        if (weight >= 1) {
            mixing = false;
        }
    } else {
        mixing = false;
        pose = target;
    }
}

void SkeletonPlayer::UpdateAll() {
    float dt = Clock::DeltaTime();
    // Walks a copy, because a handler may enable or disable players and so change the list. The
    // reference and the enabled state are checked just before each turn for the same reason.
    for (auto& ref : std::vector(Players())) {
        if (SkeletonPlayer* player = ref.Get(); player && player->IsActiveAndEnabled()) {
            Scene::Guard(*player, "animate", [&] { player->Advance(dt); });
        }
    }
}

void SkeletonPlayer::ForEachPicture(float unitsPerCanvasUnit,
                                    const std::function<void(const Sprite&, const glm::mat3&)>& draw) {
    if (!character) {
        return;
    }
    // Applied outside each item's transform, so flipping mirrors the whole figure about the node's
    // vertical axis, and not each picture in its place.
    glm::mat3 toNode(1);
    toNode[0][0] = unitsPerCanvasUnit * (flipX ? -1.0f : 1.0f);
    toNode[1][1] = unitsPerCanvasUnit;
    for (const DrawItem& item : ComposeWorld(character->rig, pose)) {
        if (const Sprite* sprite = Sprites::Find(item.sprite)) {
            draw(*sprite, toNode * item.transform);
        }
    }
}

namespace {
void DrawPicture(Renderer& renderer, const Sprite& sprite, const glm::mat3& toScreen, const Color& tint,
                 float pixelsPerUnit) {
    glm::vec2 pivot = sprite.NormalizedPivot();
    SpriteDrawing d;
    d.sprite = &sprite;
    // Places the rectangle so that the pivot falls on the origin: a sprite of 100 by 200 with its
    // pivot at (0.5, 0) starts at (-50, 0).
    d.rect = {-sprite.size.x * pivot.x, -sprite.size.y * pivot.y, sprite.size.x, sprite.size.y};
    d.toScreen = toScreen;
    d.tint = tint;
    d.pixelsPerUnit = pixelsPerUnit;
    DrawSprite(renderer, d);
}
}  // namespace

void SkeletonAnimation::DrawWorld(const WorldView& view) {
    Renderer* renderer = Renderer::Get();
    if (!renderer) {
        return;
    }
    glm::mat3 toScreen = view.worldToScreen * Affine(GetNode().LocalToWorld());
    // Pixels per canvas unit, the unit that the sprites are measured in. A mirrored node has a
    // negative scale, and the absolute value keeps the density positive.
    float pixels = view.pixelsPerWorldUnit * std::abs(GetNode().LossyScale().y) / canvasUnitsPerWorldUnit;
    ForEachPicture(1 / canvasUnitsPerWorldUnit, [&](const Sprite& sprite, const glm::mat3& transform) {
        DrawPicture(*renderer, sprite, toScreen * transform, color, pixels);
    });
}

float SkeletonAnimation::SortY() const {
    return GetNode().WorldPosition().y;
}

void SkeletonGraphic::Draw(const CanvasDraw& draw) {
    glm::mat3 toScreen = Affine(GetNode().LocalToWorld());
    float pixels = draw.renderer->PixelScale() * std::abs(GetNode().LossyScale().y);
    // A copy takes the canvas's alpha, so that the component's own color does not fade further
    // with each draw.
    Color tint = color;
    tint.a *= draw.alpha;
    // The node's space is already in canvas units here, so the pictures need no conversion.
    ForEachPicture(1, [&](const Sprite& sprite, const glm::mat3& transform) {
        DrawPicture(*draw.renderer, sprite, toScreen * transform, tint, pixels);
    });
}

}  // namespace Tolvo::Engine
