#pragma once
// Internal to the video decoder: includes the Ogg library's header, so only the video
// folder's own sources include it.

#include <ogg/ogg.h>

#include <cstddef>
#include <vector>

namespace Tolvo::Engine {

/// The packets of one stream of an Ogg file, copied out in order, so that a decoder can go over them
/// again from the start without reading the file again.
class OggPacketList {
public:
    void Add(const ogg_packet& packet);
    /// Makes room for this many bytes of packets at once, sparing the copies of growing.
    void Reserve(std::size_t packetBytes) { bytes.reserve(packetBytes); }
    std::size_t Count() const { return entries.size(); }
    /// The packet as the codec libraries take it; its bytes stay valid while the list lives and
    /// nothing more is added.
    ogg_packet At(std::size_t index);

private:
    struct Entry {
        std::size_t offset = 0;
        long bytes = 0;
        ogg_int64_t granulePosition = -1;
        ogg_int64_t number = 0;
        bool beginsStream = false;
        bool endsStream = false;
    };

    std::vector<unsigned char> bytes;
    std::vector<Entry> entries;
};

}  // namespace Tolvo::Engine
