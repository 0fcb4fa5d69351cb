/*
 * Keeps copies of Ogg packets in one shared byte buffer, with an entry for each that lets At
 * rebuild the packet.
 */
#include "engine/video/OggPacketList.h"

namespace Tolvo::Engine {

void OggPacketList::Add(const ogg_packet& packet) {
    Entry entry;
    // An offset stays valid when the buffer grows and moves; a pointer would not.
    entry.offset = bytes.size();
    entry.bytes = packet.bytes;
    entry.granulePosition = packet.granulepos;
    entry.number = packet.packetno;
    entry.beginsStream = packet.b_o_s != 0;
    entry.endsStream = packet.e_o_s != 0;
    bytes.insert(bytes.end(), packet.packet, packet.packet + packet.bytes);
    entries.push_back(entry);
}

ogg_packet OggPacketList::At(std::size_t index) {
    const Entry& entry = entries.at(index);
    ogg_packet packet{};
    // The packet points into the list's own buffer, so use it before the next Add.
    packet.packet = bytes.data() + entry.offset;
    packet.bytes = entry.bytes;
    packet.b_o_s = entry.beginsStream ? 1 : 0;
    packet.e_o_s = entry.endsStream ? 1 : 0;
    packet.granulepos = entry.granulePosition;
    packet.packetno = entry.number;
    return packet;
}

}  // namespace Tolvo::Engine
