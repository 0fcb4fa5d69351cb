#pragma once

#include "engine/store/SaveStore.h"
#include "engine/store/StoreKeys.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Tolvo {

/// What every saved creation has, whatever the child made: the file it lives in (its kind's base name
/// and an index from 1 to 10), whether the town has shown it yet, and where it stands in the town.
/// Each kind of record builds on this and adds its own keys; the town shares a loaded record with the
/// object that shows it.
class CreationRecord {
public:
    /// The kind's base name; the record's file is baseFileName + fileIndex.
    const std::string baseFileName;

    /// 1 to 10 once loaded, 0 for a record that a minigame is filling.
    int fileIndex() const { return placing.fileIndex; }
    /// The town has shown the creation at least once.
    bool hasSpawned() const { return placing.hasSpawned; }
    /// Where it stands in the town (world x, y); (0, 0) until it has been shown.
    glm::vec2 mapPosition() const { return placing.mapPosition; }

protected:
    /// The kind word names the kind in log lines ("car"); the placed word does so for the placed
    /// marking, which says "a house" for houses.
    CreationRecord(std::string_view baseFileName, std::string_view kindWord, std::string_view placedWord);

    /// Reads the kind's own keys; isShown says whether the record counts as shown in the town.
    using KindReads =
        std::function<void(Engine::SaveStore& store, const std::string& fileName, bool isShown)>;

    /// The shared load of file `index`: the record takes what the file holds only when the whole file
    /// reads, so a damaged record keeps its defaults and the read message is handed over. A record marked
    /// shown without a saved position (the game stopped between the two writes) counts as not yet shown.
    /// True when the record was read.
    bool LoadRecord(int index, const KindReads& readKind);
    /// LoadRecord for a kind that keeps its own keys in a Fields struct: reads(store, fileName, isShown,
    /// read) fills a copy, which the record takes only when the whole file has read.
    template <class Fields, class Reads>
    bool LoadFields(int index, Fields& fields, Reads&& reads) {
        Fields read = fields;
        bool loaded = LoadRecord(index, [&](Engine::SaveStore& store, const std::string& fileName,
                                            bool isShown) { reads(store, fileName, isShown, read); });
        if (loaded) {
            fields = std::move(read);
        }
        return loaded;
    }
    /// The shared position save: "mapPosition" and the kind's extra keys in one write, then the new
    /// position in memory (also when the write failed). False, with a logged error and nothing changed,
    /// when the record's file is missing.
    bool SaveRecordPosition(glm::vec2 newPosition, const Engine::StoreKeys& extraKeys = {});
    /// The shared placed marking: shown in memory, then "hasSpawned" written.
    void MarkPlaced();
    /// The make's write: the file holds exactly these keys afterwards, or is as it was. True when written.
    static bool WriteRecord(const std::string& fileName, const Engine::StoreKeys& keys);

    std::string FileName() const;
    /// Whether the record's file is there; a failing check hands over the read message and says no.
    bool HasFile() const;

private:
    struct Placing {
        int fileIndex = 0;
        bool hasSpawned = false;
        glm::vec2 mapPosition{0, 0};
    };

    Placing placing;
    std::string kindWord;
    std::string placedWord;
};

}  // namespace Tolvo
