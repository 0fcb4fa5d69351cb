/*
 * Keeps a store-backed index from 1 to ringSize and a copy of it in memory for when the file is no
 * use. A read replaces the copy only after the range check, while AdvancePast and PointAt change
 * it before writing, so after a failed write memory is ahead of the file.
 */
#include "save/RingCounter.h"

#include "save/StoreCall.h"

namespace Tolvo {
namespace {
constexpr const char* indexKey = "oldestFileIndex";
constexpr int firstIndex = 1;
}  // namespace

RingCounter::RingCounter(std::string_view baseFileName) : baseFileName(baseFileName) {
    // 0 lies outside the ring, so HeldIndex gives nothing until a real index replaces it.
    oldestFileIndexValue = GetOldestFileIndex().value_or(0);
}

std::optional<int> RingCounter::GetOldestFileIndex() {
    int index = 0;
    if (!StoreCall::Read(
            [&](Engine::SaveStore& store) { index = store.Load(indexKey, baseFileName, firstIndex); })) {
        return HeldIndex();
    }
    if (index < firstIndex || index > ringSize) {
        // The read itself succeeded here, so StoreCall::Read has reported nothing and the message
        // must be handed over by hand.
        StoreCall::HandOver(SaveMessages::cantRead);
        return HeldIndex();
    }
    oldestFileIndexValue = index;
    return index;
}

std::optional<int> RingCounter::HeldIndex() const {
    if (oldestFileIndexValue < firstIndex || oldestFileIndexValue > ringSize) {
        return std::nullopt;
    }
    return oldestFileIndexValue;
}

bool RingCounter::AdvancePast(int usedIndex) {
    // A usedIndex of 9 gives 10; 10 wraps to 1.
    oldestFileIndexValue = usedIndex < ringSize ? usedIndex + 1 : firstIndex;
    return StoreCall::Write(
        [&](Engine::SaveStore& store) { store.Save(indexKey, oldestFileIndexValue, baseFileName); });
}

void RingCounter::PointAt(int index) {
    oldestFileIndexValue = index;
    StoreCall::Write(
        [&](Engine::SaveStore& store) { store.Save(indexKey, oldestFileIndexValue, baseFileName); });
}

}  // namespace Tolvo
