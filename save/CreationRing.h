#pragma once

#include "save/RingCounter.h"
#include "save/StoreCall.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Tolvo {

/// One kind's ring of ten creation files: a make writes into the oldest file (the eleventh creation
/// replaces the first), and a load-all hands the town every record that reads. Record is the kind's
/// record class, with its load and make-write routines.
template <class Record, bool (Record::*load)(int index),
          bool (Record::*write)(const std::string& fileName) const>
class CreationRing {
public:
    static constexpr int size = RingCounter::ringSize;
    /// The loaded records, in file order and without gaps; the empty slots come last.
    using Slots = std::array<std::shared_ptr<Record>, size>;

    CreationRing(RingCounter& counter, std::string_view baseFileName)
        : counter(counter), baseFileName(baseFileName) {}

    /// Stores the filled record in the oldest file. The file is replaced whole, so the old creation goes
    /// only once the new one is written; when the write fails the old creation and the counter stay.
    void MakeNew(const Record& record) {
        int index = counter.GetOldestFileIndex().value_or(0);
        if (index == 0) {
            index = FirstFreeIndex();
        }
        if ((record.*write)(FileName(index))) {
            counter.AdvancePast(index);
        }
    }

    /// Reads the ten files anew. A file that does not read is skipped (its message handed over) and left
    /// as it is, so the records after it still reach the town, which stops at the first empty slot.
    Slots& LoadAll() {
        slots.fill(nullptr);
        int filled = 0;
        for (int index = 1; index <= size; ++index) {
            if (!Exists(index)) {
                continue;
            }
            auto record = std::make_shared<Record>();
            if (((*record).*load)(index)) {
                slots[filled++] = std::move(record);
            }
        }
        return slots;
    }

    /// The records of the last load-all.
    Slots& Held() { return slots; }

private:
    std::string FileName(int index) const { return baseFileName + std::to_string(index); }

    bool Exists(int index) const {
        bool exists = false;
        StoreCall::Read([&](Engine::SaveStore& store) { exists = store.FileExists(FileName(index)); });
        return exists;
    }

    /// Where a creation goes when the counter is of no use: the first missing file, else file 1. A file
    /// whose presence cannot be checked counts as taken.
    int FirstFreeIndex() const {
        for (int index = 1; index <= size; ++index) {
            bool isFree = false;
            bool checked = StoreCall::Read(
                [&](Engine::SaveStore& store) { isFree = !store.FileExists(FileName(index)); });
            if (checked && isFree) {
                return index;
            }
        }
        return 1;
    }

    RingCounter& counter;
    std::string baseFileName;
    Slots slots;
};

}  // namespace Tolvo
