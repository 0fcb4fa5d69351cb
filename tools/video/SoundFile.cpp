/*
 * Picks a reader by the first four bytes of the file and brings either format to the same result:
 * interleaved float samples at the file's own rate and channel count. WAV data is converted in one
 * piece in a work buffer, while Vorbis is decoded block by block and its separate channels are
 * woven together. The whole sound ends up in memory.
 */
#include "tools/video/SoundFile.h"

#include <SDL.h>
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace Tolvo::Tools {
namespace {

// An upper limit for one read; the decoder often returns fewer, so the loop goes by the count it
// gets back.
constexpr int vorbisReadFrames = 4096;

EncoderSound ReadWav(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr) {
        throw std::runtime_error(fmt::format("sound \"{}\" cannot be read: {}", path, SDL_GetError()));
    }
    SDL_AudioCVT conversion;
    // Channels and rate are the same on both sides, so only the sample format changes and nothing
    // is resampled or mixed.
    if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                          spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        throw std::runtime_error(fmt::format("sound \"{}\" cannot be converted: {}", path, SDL_GetError()));
    }
    // SDL converts in place, so the buffer must hold the data at its largest, which is len_mult
    // times the input. Sound in 16 bits grows from 1000 bytes to 2000 as floats.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(conversion.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    conversion.buf = work.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0) {
        throw std::runtime_error(fmt::format("sound \"{}\" cannot be converted: {}", path, SDL_GetError()));
    }
    // When the file already holds floats no conversion runs and len_cvt is not set, so the
    // original length counts.
    const std::size_t bytes = conversion.needed != 0 ? static_cast<std::size_t>(conversion.len_cvt) : length;
    EncoderSound sound;
    sound.sampleRate = spec.freq;
    sound.channels = spec.channels;
    sound.samples.resize(bytes / sizeof(float));
    std::memcpy(sound.samples.data(), work.data(), sound.samples.size() * sizeof(float));
    return sound;
}

EncoderSound ReadVorbis(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        throw std::runtime_error(fmt::format("sound \"{}\" is not a readable Ogg Vorbis file", path));
    }
    EncoderSound sound;
    const vorbis_info* info = ov_info(&file, -1);
    sound.sampleRate = static_cast<int>(info->rate);
    sound.channels = info->channels;
    float** pcm = nullptr;
    int section = 0;
    long frames = 0;
    // Zero is the end of the stream and a negative count is an error, so both must be told apart
    // from a short read.
    while ((frames = ov_read_float(&file, &pcm, vorbisReadFrames, &section)) != 0) {
        const vorbis_info* sectionInfo = ov_info(&file, section);
        // Ogg files can chain sections with different formats, but the result has room for one
        // rate and channel count. A negative count is tested first, so the section's details are
        // not looked at after a failed read.
        if (frames < 0 || sectionInfo->channels != sound.channels || sectionInfo->rate != sound.sampleRate) {
            ov_clear(&file);
            throw std::runtime_error(fmt::format("sound \"{}\" is damaged or changes its format", path));
        }
        // The decoder gives one array per channel; the encoder expects L, R, L, R, so the frame
        // loop is the outer one.
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < sound.channels; ++channel) {
                sound.samples.push_back(pcm[channel][frame]);
            }
        }
    }
    ov_clear(&file);
    return sound;
}

}  // namespace

EncoderSound ReadSoundFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char start[4] = {};
    // A file shorter than four bytes fails here as well as one that cannot be opened.
    if (!file.read(start, sizeof start)) {
        throw std::runtime_error(fmt::format("sound \"{}\" cannot be read", path));
    }
    if (std::memcmp(start, "RIFF", 4) == 0) {
        return ReadWav(path);
    }
    if (std::memcmp(start, "OggS", 4) == 0) {
        return ReadVorbis(path);
    }
    throw std::runtime_error(fmt::format("sound \"{}\" is neither WAV nor Ogg Vorbis", path));
}

}  // namespace Tolvo::Tools
