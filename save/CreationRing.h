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

    /// Stores the filled record in the oldest file. The counter moves on before the record is written,
    /// so a game killed between the two writes has lost nothing that was stored: the oldest creation
    /// stays a round longer (or its file stays missing for a round), and the counter never points at
    /// the creation just made. When the record cannot be written, the counter is put back (it stays on
    /// only when that fails too) and the old creation stays; a counter that cannot be written does not
    /// keep the record from being stored.
    void MakeNew(const Record& record) {
        int index = counter.GetOldestFileIndex().value_or(0);
        if (index == 0) {
            index = FirstFreeIndex();
        }
        bool isCounted = counter.AdvancePast(index);
        if (!(record.*write)(FileName(index)) && isCounted) {
            counter.PointAt(index);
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
