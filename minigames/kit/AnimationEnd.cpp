/*
 * Keeps a table from entry id to player, shared by all waits, which the wait polls through IsOver.
 * An id that is not in the table counts as over.
 */
#include "minigames/kit/AnimationEnd.h"

#include "app/animation/SkeletalAnimator.h"
#include "engine/scene/Node.h"

#include <map>

namespace Tolvo::Minigames {

using namespace Engine;

namespace {
/// The player of each entry that a flow waits for.
std::map<std::uint64_t, Ref<SkeletonPlayer>>& Watched() {
    static std::map<std::uint64_t, Ref<SkeletonPlayer>> watched;
    return watched;
}
}  // namespace

WaitUntilDone AnimationEnd::Of(SkeletonPlayer& player, TrackEntry entry) {
    if (entry) {
        Watched()[entry.Id()] = Ref<SkeletonPlayer>(player);
    }
    return WaitUntilDone(entry.Id(), &AnimationEnd::IsOver);
}

WaitUntilDone AnimationEnd::Of(SkeletalAnimator& character, TrackEntry entry) {
    auto* player = character.GetNode().GetComponentInChildren<SkeletonPlayer>(true);
    if (!player) {
        // Id 0 is never entered here for a character without a skeleton, so the wait ends at once.
        return WaitUntilDone(0, &AnimationEnd::IsOver);
    }
    return Of(*player, entry);
}

bool AnimationEnd::IsOver(std::uint64_t entryId) {
    auto found = Watched().find(entryId);
    if (found == Watched().end()) {
        return true;
    }
    SkeletonPlayer* player = found->second.Get();
    bool isOver = TrackEntry::IsComplete(entryId) || !player || player->Current().Id() != entryId;
    if (isOver) {
        // Dropping the entry keeps the table small, and asking again still answers true.
        Watched().erase(found);
    }
    return isOver;
}

}  // namespace Tolvo::Minigames
