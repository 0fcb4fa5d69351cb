#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tolvo {

/// The counter of one kind's ring of ten files: which file the next creation goes to, the oldest once
/// all ten exist. It lives in its own file under "oldestFileIndex" (absent: 1) and is read anew before
/// each make.
class RingCounter {
public:
    /// Files in one kind's ring.
    static constexpr int ringSize = 10;

    /// The counter's file.
    const std::string baseFileName;

    /// The index as last read or advanced; 0 when no read has succeeded since the start.
    int oldestFileIndex() const { return oldestFileIndexValue; }

    /// Reads the index anew. When it cannot be read or is not 1 to 10 the read message is handed over
    /// and the index held in memory is used; nothing when that is of no use either (no read has
    /// succeeded since the start), and the caller picks a file itself.
    std::optional<int> GetOldestFileIndex();
    /// Moves on from the file about to be written: usedIndex + 1, after 10 back to 1; memory first, then
    /// the file. True when the file was written.
    bool AdvancePast(int usedIndex);
    /// Points back at a file that was not written after all; memory first, then the file.
    void PointAt(int index);

protected:
    /// Reads the counter's file at once.
    explicit RingCounter(std::string_view baseFileName);

    /// Moves on from the index in memory.
    void Advance() { AdvancePast(oldestFileIndexValue); }

private:
    /// The index in memory when it names a file of the ring.
    std::optional<int> HeldIndex() const;

    int oldestFileIndexValue = 0;
};

}  // namespace Tolvo
