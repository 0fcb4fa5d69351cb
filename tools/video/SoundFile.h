#pragma once

#include "tools/video/VideoEncoder.h"

#include <string>

namespace Tolvo::Tools {

/// Reads a WAV file (any format SDL reads) or an Ogg Vorbis file, told apart by their first bytes,
/// as float samples for the video encoder. Throws std::runtime_error with one line naming the file
/// when it cannot be read.
EncoderSound ReadSoundFile(const std::string& path);

}  // namespace Tolvo::Tools
