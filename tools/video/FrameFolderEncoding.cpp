/*
 * Drives the whole encoding: it lists the frames, reads the sound, sets up the encoder from the
 * first picture's size and then feeds the pictures in order. One later frame is held in memory at
 * a time, so long clips do not need all their pictures loaded at once.
 */
#include "tools/video/FrameFolderEncoding.h"

#include "tools/video/FrameFolder.h"
#include "tools/video/SoundFile.h"
#include "tools/video/VideoEncoder.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

namespace Tolvo::Tools {

std::vector<unsigned char> EncodeFrameFolder(const FrameFolderRequest& request) {
    FrameFolder frames(request.framesFolder);
    RgbaImage first = frames.Load(0);
    std::optional<EncoderSound> sound;
    if (!request.soundPath.empty()) {
        sound = ReadSoundFile(request.soundPath);
    }
    VideoEncoderSettings settings;
    settings.width = first.width;
    settings.height = first.height;
    settings.framesPerSecond = request.framesPerSecond;
    settings.quality = request.quality;
    settings.soundQuality = request.soundQuality;
    VideoEncoder encoder(settings, sound ? &*sound : nullptr);
    // The encoder's constructor has already encoded the whole sound, so the raw samples can be
    // freed before the frames are read.
    sound.reset();
    encoder.AddFrame(first.pixels.data(), first.width * 4);
    for (std::size_t index = 1; index < frames.Count(); ++index) {
        RgbaImage image = frames.Load(index);
        // AddFrame gets only a pointer and a row length and reads the size fixed in the settings,
        // so a smaller picture would be read past its end.
        if (image.width != first.width || image.height != first.height) {
            throw std::runtime_error(fmt::format("frame \"{}\" is {}x{}, not {}x{} as the first",
                                                 frames.PathAt(index).string(), image.width, image.height,
                                                 first.width, first.height));
        }
        encoder.AddFrame(image.pixels.data(), image.width * 4);
    }
    return encoder.Finish();
}

}  // namespace Tolvo::Tools
