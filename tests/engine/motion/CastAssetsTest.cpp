// Loads every rig and clip of the cast as the game ships them and checks that
// they fit together: the shared skeleton, and every picture they name.

#include "engine/motion/ClipSet.h"
#include "engine/motion/Pose.h"
#include "engine/motion/RigData.h"
#include "tests/engine/motion/LogCapture.h"
#include "tools/rig/SpriteSheetIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Tolvo::Engine;

namespace {

// `cast` is built from `assets`, so the two must stay in this order: the globals of one source
// file are initialised from top to bottom.
const std::filesystem::path assets = std::filesystem::path(TOLVO_SOURCE_DIR) / "assets";
const std::filesystem::path cast = assets / "cast";

// The shared skeleton: each bone with its parent. `hat` is optional.
const std::vector<std::pair<std::string, std::string>> sharedBones = {
    {"body", "root"}, {"head", "body"}, {"earL", "head"}, {"earR", "head"}, {"armL", "body"},
    {"armR", "body"}, {"legL", "root"}, {"legR", "root"}, {"tail", "root"}, {"shadow", "root"},
};
// A rig may lack these bones, yet a shared clip may move them.
const std::set<std::string> optionalBones = {"hat"};
// Shared clips may switch `brows` too, though the first test asks each rig for just `eyes` and
// `mouth`.
const std::set<std::string> sharedSlots = {"eyes", "mouth", "brows"};

// Takes the entries of the cast folder that hold a rig.yaml, so the folder of shared clips is
// passed over. A directory_iterator promises no order; the sort makes the characters come in the
// same order on each run. If the cast folder itself is missing, the iterator throws.
std::vector<std::string> Characters() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(cast)) {
        if (std::filesystem::exists(entry.path() / "rig.yaml")) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// Every short sprite name that the clips give a slot the rig has.
std::set<std::string> SlotPictures(const RigData& rig, const ClipSet& clips) {
    std::set<std::string> pictures;
    for (const std::string& name : clips.Names()) {
        // Find cannot give null here, as the name comes from the same set's Names().
        for (const SlotTrack& track : clips.Find(name)->SlotTracks()) {
            for (const SlotKey& key : track.keys) {
                // A clip may switch a slot that this rig lacks, and an empty sprite means the slot
                // shows nothing. Neither needs a picture in the sheets.
                if (rig.FindSlot(track.slot) >= 0 && !key.sprite.empty()) {
                    pictures.insert(key.sprite);
                }
            }
        }
    }
    return pictures;
}

// Compares each axis by itself, not the distance, so (0.001, 0.001) still counts as near (0, 0) up
// to float rounding.
bool Near(glm::vec2 a, glm::vec2 b) {
    constexpr float close = 1e-3f;
    return std::abs(a.x - b.x) <= close && std::abs(a.y - b.y) <= close;
}

// Both poses must come from the same rig, as the bone count of `a` also indexes `b`. Bones may
// differ by the small tolerance of Near, but slot pictures must match exactly.
bool SamePose(const Pose& a, const Pose& b) {
    for (size_t i = 0; i < a.bones.size(); ++i) {
        const BonePose& p = a.bones[i];
        const BonePose& q = b.bones[i];
        // Rotation is a single number, padded with 0 to fit Near. It is compared as plain degrees,
        // so a loop that turns from 0 to 360 counts as not closed, even though both ends look
        // alike.
        if (!Near({p.rotate, 0}, {q.rotate, 0}) || !Near(p.move, q.move) || !Near(p.scale, q.scale)) {
            return false;
        }
    }
    return a.slots == b.slots;
}

}  // namespace

TEST(CastAssets, EveryRigIsOnTheSharedSkeletonAndEveryPictureItNamesIsInTheSheets) {
    // Must be made before anything is loaded: the check at the end of the test wants no warning or
    // error from any of the loads.
    LogCapture log;
    const auto sheets = Tolvo::Tools::SpriteSheetIndex::Scan(assets);
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(sheets.Problems().empty()) << sheets.Problems().front();
    const std::vector<std::string> characters = Characters();
    ASSERT_FALSE(characters.empty());
    for (const std::string& character : characters) {
        SCOPED_TRACE(character);
        auto rig = RigData::Load(cast / character / "rig.yaml");
        auto clips = ClipSet::Load(cast, character);
        // Both are dereferenced below, so the test has to stop here. ASSERT leaves the whole test,
        // not just this round, so the characters that follow go unchecked.
        ASSERT_TRUE(rig && clips) << log.Text();
        for (const auto& [bone, parent] : sharedBones) {
            const int index = rig->FindBone(bone);
            ASSERT_GE(index, 0) << "no bone " << bone;
            // `parent` is an index into Bones(), so the name takes two lookups: from earL to the
            // index of its parent, and from there to the name "head".
            EXPECT_EQ(rig->Bones()[rig->Bones()[index].parent].name, parent) << bone;
        }
        EXPECT_GE(rig->FindSlot("eyes"), 0);
        EXPECT_GE(rig->FindSlot("mouth"), 0);
        std::set<std::string> pictures = SlotPictures(*rig, *clips);
        for (const RigData::DrawEntry& entry : rig->Draw()) {
            if (!entry.sprite.empty()) {
                pictures.insert(entry.sprite);
            }
        }
        for (const std::string& picture : pictures) {
            // Rigs and clips use short names and the sheets full ones. With sprites under
            // cast/fox, "eyes-open" is looked up as "cast/fox/eyes-open".
            EXPECT_NE(sheets.Find(rig->SpriteName(picture)), nullptr)
                << "missing sprite " << rig->SpriteName(picture);
        }
    }
    EXPECT_TRUE(log.Empty()) << log.Text();
}

TEST(CastAssets, SharedClipsMoveOnlyTheSharedSkeleton) {
    LogCapture log;
    // Loading a character without clips of its own reads just the shared ones.
    auto shared = ClipSet::Load(cast, "");
    ASSERT_TRUE(shared) << log.Text();
    for (const std::string& name : shared->Names()) {
        for (const BoneTrack& track : shared->Find(name)->BoneTracks()) {
            // `root` appears in sharedBones only as a parent, never as the first of a pair, so it
            // has to be allowed by name.
            const bool known = track.bone == "root" || optionalBones.contains(track.bone) ||
                               std::any_of(sharedBones.begin(), sharedBones.end(),
                                           [&](const auto& bone) { return bone.first == track.bone; });
            EXPECT_TRUE(known) << name << " moves the bone " << track.bone;
        }
        for (const SlotTrack& track : shared->Find(name)->SlotTracks()) {
            EXPECT_TRUE(sharedSlots.contains(track.slot)) << name << " switches the slot " << track.slot;
        }
    }
}

TEST(CastAssets, TolvoHasHisClipsAndHisLoopsCloseSeamlessly) {
    LogCapture log;
    auto rig = RigData::Load(cast / "tolvo" / "rig.yaml");
    auto clips = ClipSet::Load(cast, "tolvo");
    ASSERT_TRUE(rig && clips) << log.Text();
    for (const char* name : {"idle", "tap-happy", "tap-jump", "tap-wave", "puzzled", "cheer", "walk"}) {
        EXPECT_NE(clips->Find(name), nullptr) << name;
    }
    for (const char* name : {"idle", "walk"}) {
        const ClipData* loop = clips->Find(name);
        ASSERT_NE(loop, nullptr);
        Pose start, end;
        EvaluateClip(*rig, *loop, 0, start);
        // At its full length a clip gives the values of its last keys instead of wrapping to the
        // start. If a bone's rotation begins at 0 and its last key says 5, the poses differ by 5
        // and the check fails; in play that would show as a jump on each round.
        EvaluateClip(*rig, *loop, loop->Length(), end);
        EXPECT_TRUE(SamePose(start, end)) << name << " does not end where it starts";
    }
}

// The clips that each shop names for its character's reactions, and those it
// plays looping, which must end where they start.
struct CastMember {
    const char* name;
    std::vector<const char*> clips;
    // Each name here also stands in `clips`, so a missing loop is first reported there by an
    // EXPECT, before the ASSERT on the loops ends the test.
    std::vector<const char*> loops;
};

TEST(CastAssets, EachOfTheCastHasTheClipsItsShopNamesAndItsLoopsClose) {
    const std::vector<CastMember> members = {
        {"zaruz",
         {"set-off", "drive", "idle", "sniff", "hands-on-hips", "ponder", "nod", "clap", "cheer", "tap-jump",
          "finish", "run", "walk", "puzzled", "tap-happy"},
         {"drive", "idle", "hands-on-hips", "ponder", "nod", "run", "walk"}},
        {"zerez",
         {"set-off", "drive", "idle", "tail-twirl", "hands-on-hips", "ponder", "nod", "clap", "cheer",
          "tap-jump", "run", "dance", "puzzled", "tap-happy"},
         {"drive", "idle", "hands-on-hips", "ponder", "nod", "run", "dance"}},
        {"radu",
         {"idle", "toss", "tap-happy", "cheer", "clap", "puzzled", "head-scratch", "order", "chef-kiss"},
         {"idle"}},
        {"devo",
         {"idle", "salute", "tap-happy", "tap-wave", "tap-jump", "flap", "clap", "cheer", "puzzled",
          "wobble"},
         {"idle"}},
        {"vuve",
         {"idle", "blink", "yawn", "drag", "drop", "dance", "sleep", "scratch", "tap-jump", "clap", "cheer",
          "nod", "puzzled"},
         {"idle", "drag", "dance", "sleep"}},
        {"zezi",
         {"idle", "tap-happy", "shock", "walk", "run", "cheer", "drive", "clap", "nod", "tap-jump", "puzzled",
          "duck", "peek-bag"},
         {"idle", "walk", "run", "drive"}},
    };
    LogCapture log;
    for (const CastMember& member : members) {
        // Adds the member's name to failure messages, since several members share clip names such
        // as "idle".
        SCOPED_TRACE(member.name);
        auto rig = RigData::Load(cast / member.name / "rig.yaml");
        auto clips = ClipSet::Load(cast, member.name);
        ASSERT_TRUE(rig && clips) << log.Text();
        for (const char* name : member.clips) {
            EXPECT_NE(clips->Find(name), nullptr) << name;
        }
        for (const char* name : member.loops) {
            const ClipData* loop = clips->Find(name);
            ASSERT_NE(loop, nullptr) << name;
            Pose start, end;
            EvaluateClip(*rig, *loop, 0, start);
            EvaluateClip(*rig, *loop, loop->Length(), end);
            EXPECT_TRUE(SamePose(start, end)) << name << " does not end where it starts";
        }
    }
    EXPECT_TRUE(log.Empty()) << log.Text();
}
