#pragma once
// Internal to the video decoder: includes the Ogg library's header.

#include "engine/video/OggPacketList.h"
#include "engine/video/VideoSound.h"

#include <string>

namespace Tolvo::Engine {

/// Decodes a whole Vorbis stream, headers first, into 16-bit samples. Throws VideoError naming
/// `path` when a header or a packet is damaged.
VideoSound DecodeVorbisTrack(OggPacketList& packets, const std::string& path);

}  // namespace Tolvo::Engine
