#pragma once
// Internal to the video decoder: includes the Ogg library's header.

#include "engine/video/OggPacketList.h"

#include <string>

namespace Tolvo::Engine {

/// What a video file holds, sorted by stream: every packet of its first Theora stream and of its
/// first Vorbis stream, headers included. Other streams are skipped.
struct OggStreams {
    OggPacketList theora;
    OggPacketList vorbis;
    bool hasVorbis = false;
};

/// Reads and checks a whole Ogg file. Throws VideoError, naming the file, when it cannot be read, is
/// not Ogg, has no Theora stream, holds a damaged page or a gap, or is cut short (a last page
/// incomplete, or a stream without its closing page).
OggStreams ReadOggStreams(const std::string& path);

}  // namespace Tolvo::Engine
