#pragma once

#include <string>
#include <vector>

namespace Tolvo::Tools {

/// What the encoder tool is asked to make.
struct FrameFolderRequest {
    std::string framesFolder;  // numbered PNG frames, all of one size
    std::string soundPath;     // a WAV or Ogg Vorbis file, or empty for a silent clip
    int framesPerSecond = 24;
    int quality = 48;           // 0 to 63
    float soundQuality = 0.4f;  // -0.1 to 1
};

/// Encodes a folder of frames, and a sound if named, into the bytes of an Ogg Theora (+ Vorbis)
/// file; the same files give the same bytes. Throws std::runtime_error with one line on any fault.
std::vector<unsigned char> EncodeFrameFolder(const FrameFolderRequest& request);

}  // namespace Tolvo::Tools
