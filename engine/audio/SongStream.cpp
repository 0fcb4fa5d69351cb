/*
 * Decodes an Ogg Vorbis file held in memory into 16-bit stereo, as many frames as each call asks
 * for. Open gives vorbisfile callbacks that read the bytes like a file, and refuses streams that
 * do not fit the device. Fill then calls Decode until the buffer is full, rewinding a looping song
 * at its end and padding with silence once the song is over. The read position carries over
 * between calls, so one object serves one playing.
 */
#include "engine/audio/SongStream.h"

#include "engine/audio/SoundClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Tolvo::Engine {

/// The file's bytes, where the decoder reads in them, and the decoder.
struct SongStream::Decoder {
    std::shared_ptr<const std::vector<unsigned char>> bytes;
    std::size_t at = 0;
    OggVorbis_File vorbis{};
    bool open = false;

    ~Decoder() {
        if (open) {
            ov_clear(&vorbis);
        }
    }

    // Works like fread, in whole items: with 22 bytes left and items of 4, a request for 10 gives
    // 5 and leaves 2 bytes unread.
    static std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<Decoder*>(source);
        if (size == 0) {
            return 0;
        }
        const std::size_t left = self.bytes->size() - self.at;
        const std::size_t items = std::min(count, left / size);
        std::memcpy(out, self.bytes->data() + self.at, items * size);
        self.at += items * size;
        return items;
    }

    static int Seek(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<Decoder*>(source);
        const auto size = static_cast<ogg_int64_t>(self.bytes->size());
        ogg_int64_t from = 0;
        if (whence == SEEK_CUR) {
            from = static_cast<ogg_int64_t>(self.at);
        } else if (whence == SEEK_END) {
            from = size;
        } else if (whence != SEEK_SET) {
            return -1;
        }
        // Compares without adding first, so a huge offset cannot overflow. From 40 in 100 bytes,
        // -40 to 60 is allowed; the very end is a valid place, which vorbisfile seeks to when it
        // measures the file.
        if (offset > size - from || offset < -from) {
            return -1;
        }
        self.at = static_cast<std::size_t>(from + offset);
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<Decoder*>(source)->at); }
};

std::unique_ptr<SongStream> SongStream::Open(std::shared_ptr<const std::vector<unsigned char>> file,
                                             bool loop, std::string& error) {
    if (!file || file->empty()) {
        error = "the file is empty";
        return nullptr;
    }
    auto decoder = std::make_unique<Decoder>();
    decoder->bytes = std::move(file);
    constexpr ov_callbacks fromMemory{&Decoder::Read, &Decoder::Seek, nullptr, &Decoder::Tell};
    // The callbacks are given the Decoder's address, so it lives on the heap and only its owning
    // pointer moves later. There is no close callback, because the shared pointer releases the
    // bytes.
    if (ov_open_callbacks(decoder.get(), &decoder->vorbis, nullptr, 0, fromMemory) != 0) {
        error = "it is no Ogg Vorbis stream";
        return nullptr;
    }
    decoder->open = true;
    const vorbis_info* info = ov_info(&decoder->vorbis, -1);
    const ogg_int64_t length = ov_pcm_total(&decoder->vorbis, -1);
    // A chain of several streams could change its rate or channels midway, while Decode counts on
    // one layout throughout.
    if (!info || info->rate != SoundClip::sampleRate || info->channels < 1 ||
        info->channels > SoundClip::channelCount || ov_streams(&decoder->vorbis) != 1) {
        error = "it is not one stream of one or two channels at the device's rate";
        return nullptr;
    }
    if (length <= 0) {
        error = "it holds no sound";
        return nullptr;
    }
    return std::unique_ptr<SongStream>(
        new SongStream(std::move(decoder), static_cast<std::size_t>(length), info->channels, loop));
}

SongStream::SongStream(std::unique_ptr<Decoder> decoder, std::size_t frames, int channels, bool loop)
    : decoder(std::move(decoder)), frames(frames), channels(channels), loop(loop) {}

SongStream::~SongStream() = default;

std::size_t SongStream::Decode(std::int16_t* out, std::size_t count) {
    constexpr int littleEndian = 0;
    constexpr int sixteenBits = 2;
    constexpr int isSigned = 1;
    const auto fileChannels = static_cast<std::size_t>(channels);
    // A mono file is read into the first half of the buffer's span and widened in place from the end.
    const std::size_t bytes = count * fileChannels * sizeof(std::int16_t);
    const int asked = static_cast<int>(std::min<std::size_t>(bytes, std::numeric_limits<int>::max()));
    int section = 0;
    long read = 0;
    // A hole is a gap in the data that the decoder can get past, so it is asked again; other
    // errors count as the end.
    do {
        read = ov_read(&decoder->vorbis, reinterpret_cast<char*>(out), asked, littleEndian, sixteenBits,
                       isSigned, &section);
    } while (read == OV_HOLE);
    if (read <= 0) {
        return 0;
    }
    const std::size_t decoded = static_cast<std::size_t>(read) / (fileChannels * sizeof(std::int16_t));
    if (fileChannels == 1) {
        // Frame n goes to 2n and 2n + 1, never below n, so going backwards overwrites no sample
        // still to be read: a b c becomes a a b b c c.
        for (std::size_t frame = decoded; frame-- > 0;) {
            out[frame * 2 + 1] = out[frame];
            out[frame * 2] = out[frame];
        }
    }
    return decoded;
}

void SongStream::Fill(std::int16_t* out, std::size_t count) {
    constexpr std::size_t stereo = SoundClip::channelCount;
    std::size_t filled = 0;
    // A round that gives nothing twice running is a file that cannot be read on: it ends.
    bool restarted = false;
    // One decoding call may give less than asked, so this goes round. A looping song with 700
    // frames left puts them in a 1024-frame buffer, rewinds, and takes the other 324 from its
    // start.
    while (filled < count && !ended) {
        std::size_t decoded = Decode(out + filled * stereo, count - filled);
        if (decoded > 0) {
            filled += decoded;
            restarted = false;
            continue;
        }
        if (!loop || restarted || ov_pcm_seek(&decoder->vorbis, 0) != 0) {
            ended = true;
        }
        restarted = true;
    }
    std::fill(out + filled * stereo, out + count * stereo, std::int16_t{0});
}

}  // namespace Tolvo::Engine
