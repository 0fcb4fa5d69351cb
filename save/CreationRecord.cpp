/*
 * Holds the file handling shared by the creation kinds: load, position save, placed mark and first
 * write. A load picks the file by setting the index, and the later saves go to that same file, so
 * they need a record that has been loaded. Store access runs through StoreCall.
 */
#include "save/CreationRecord.h"

#include "engine/core/Log.h"
#include "save/StoreCall.h"

namespace Tolvo {

CreationRecord::CreationRecord(std::string_view baseFileName, std::string_view kindWord,
                               std::string_view placedWord)
    : baseFileName(baseFileName), kindWord(kindWord), placedWord(placedWord) {}

std::string CreationRecord::FileName() const {
    // Base name "Car" and index 3 give "Car3".
    return baseFileName + std::to_string(placing.fileIndex);
}

bool CreationRecord::HasFile() const {
    bool exists = false;
    StoreCall::Read([&](Engine::SaveStore& store) { exists = store.FileExists(FileName()); });
    return exists;
}

bool CreationRecord::LoadRecord(int index, const KindReads& readKind) {
    // Set before the check because HasFile builds its name from it; it stays set even when the
    // load fails.
    placing.fileIndex = index;
    if (!HasFile()) {
        Engine::Log::Error("Trying to load {} from file that doesn't exist", kindWord);
        return false;
    }
    const std::string fileName = FileName();
    Placing read{index};
    return StoreCall::Read([&](Engine::SaveStore& store) {
        if (store.Load<bool>("hasSpawned", fileName) && store.KeyExists("mapPosition", fileName)) {
            read.hasSpawned = true;
            read.mapPosition = store.Load<glm::vec2>("mapPosition", fileName);
        }
        readKind(store, fileName, read.hasSpawned);
        // Comes last, after the kind's own keys, so a read that breaks off earlier leaves the flag
        // and position as they were.
        placing = read;
    });
}

bool CreationRecord::SaveRecordPosition(glm::vec2 newPosition, const Engine::StoreKeys& extraKeys) {
    if (!HasFile()) {
        Engine::Log::Error("Trying to save {} position in a file that doesn't exist", kindWord);
        return false;
    }
    Engine::StoreKeys keys;
    keys.Set("mapPosition", newPosition);
    for (const Engine::StoreKeys::Entry& entry : extraKeys.Entries()) {
        // An entry's value is a variant; the visit hands Set the concrete type it holds.
        std::visit([&](const auto& held) { keys.Set(entry.first, held); }, entry.second);
    }
    StoreCall::Write([&](Engine::SaveStore& store) { store.SaveKeys(FileName(), keys); });
    placing.mapPosition = newPosition;
    return true;
}

void CreationRecord::MarkPlaced() {
    if (!HasFile()) {
        Engine::Log::Error("Trying to spawn {} in a file that doesn't exist", placedWord);
        return;
    }
    placing.hasSpawned = true;
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save("hasSpawned", true, FileName()); });
}

bool CreationRecord::WriteRecord(const std::string& fileName, const Engine::StoreKeys& keys) {
    // Replacing the whole file also removes the "mapPosition" of the creation that lived there
    // before.
    return StoreCall::Write([&](Engine::SaveStore& store) { store.ReplaceFile(fileName, keys); });
}

}  // namespace Tolvo
