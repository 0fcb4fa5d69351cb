/*
 * Takes an Ogg file apart in one pass: raw chunks go into the library's sync state, whole pages
 * come out of it, and each page goes to the stream with its serial number, which yields packets.
 * The packets of the chosen Theora and Vorbis streams are copied into the result in file order.
 * The first fault ends the read with a VideoError, so the caller gets a complete result or none. A
 * Reader serves one read, since Read() moves its result out.
 */
#include "engine/video/OggStreams.h"

#include "engine/video/VideoError.h"

#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

namespace Tolvo::Engine {
namespace {

constexpr std::streamsize readChunkBytes = std::streamsize{64} * 1024;
constexpr char oggCapture[] = "OggS";
constexpr unsigned char theoraMagic[] = {0x80, 't', 'h', 'e', 'o', 'r', 'a'};
constexpr unsigned char vorbisMagic[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};

enum class Codec { Theora, Vorbis };

bool StartsWith(const ogg_packet& packet, const unsigned char* magic, std::size_t size) {
    // The length is tested first, so that memcmp does not run past the end of a packet shorter
    // than the magic.
    return packet.bytes >= static_cast<long>(size) && std::memcmp(packet.packet, magic, size) == 0;
}

/// The library's sync state, cleared when it goes.
struct Sync {
    Sync() { ogg_sync_init(&state); }
    ~Sync() { ogg_sync_clear(&state); }
    // The state owns heap memory, so a copy would free it twice.
    Sync(const Sync&) = delete;
    Sync& operator=(const Sync&) = delete;
    ogg_sync_state state;
};

/// One stream being taken apart into packets.
struct Stream {
    explicit Stream(int serial) { ogg_stream_init(&state, serial); }
    ~Stream() { ogg_stream_clear(&state); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ogg_stream_state state;
    Codec codec = Codec::Theora;
    bool ended = false;
};

class Reader {
public:
    explicit Reader(const std::string& path) : path(path) {}

    OggStreams Read() {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            throw VideoError(path, "cannot be opened");
        }
        CheckCapture(file);
        // Nearly all of a video file is its pictures.
        std::error_code sizeError;
        // The size is an upper bound for the packets' bytes, as page headers are not kept. When it
        // cannot be had, the list simply grows as packets come.
        const std::uintmax_t fileBytes = std::filesystem::file_size(path, sizeError);
        if (!sizeError) {
            result.theora.Reserve(static_cast<std::size_t>(fileBytes));
        }
        while (true) {
            // Drains the whole pages before more is read. The pages of the last chunk are taken
            // here too, before the empty read ends the loop.
            ReadPages();
            char* buffer = ogg_sync_buffer(&sync.state, readChunkBytes);
            file.read(buffer, readChunkBytes);
            // A short last chunk sets the eof and fail bits but not bad, so its bytes are still
            // used; the read after it gets 0.
            if (file.bad()) {
                throw VideoError(path, "cannot be read");
            }
            std::streamsize got = file.gcount();
            if (got == 0) {
                break;
            }
            ogg_sync_wrote(&sync.state, static_cast<long>(got));
        }
        CheckComplete();
        return std::move(result);
    }

private:
    void CheckCapture(std::ifstream& file) {
        char start[4] = {};
        file.read(start, sizeof start);
        if (file.gcount() != sizeof start || std::memcmp(start, oggCapture, sizeof start) != 0) {
            throw VideoError(path, "is not an Ogg file");
        }
        file.seekg(0);
    }

    void ReadPages() {
        ogg_page page;
        while (true) {
            // Gives the page's size, 0 when more data is needed, or a negative count of bytes
            // skipped to find a page. Pages must follow each other directly, so skipped bytes
            // count as damage.
            long seek = ogg_sync_pageseek(&sync.state, &page);
            if (seek == 0) {
                return;
            }
            if (seek < 0) {
                throw FaultHere("is damaged");
            }
            TakePage(page);
            // Advanced after the page is taken, so a fault inside a page is reported at its first
            // byte: with pages of 58 and 4000 bytes, one in the second reads "at byte 58".
            offset += seek;
        }
    }

    void TakePage(ogg_page& page) {
        int serial = ogg_page_serialno(&page);
        if (ogg_page_bos(&page)) {
            StartStream(page, serial);
            return;
        }
        auto found = streams.find(serial);
        if (found == streams.end()) {
            return;  // a stream we do not decode
        }
        TakePackets(*found->second, page);
    }

    void StartStream(ogg_page& page, int serial) {
        if (streams.contains(serial) || ignored.contains(serial)) {
            throw FaultHere("is damaged");
        }
        auto stream = std::make_unique<Stream>(serial);
        ogg_stream_pagein(&stream->state, &page);
        ogg_packet first;
        // Peeking leaves the packet in the stream, so CollectPackets() below still delivers it as
        // the first header.
        if (ogg_stream_packetpeek(&stream->state, &first) != 1) {
            ignored.insert(serial);
            return;
        }
        if (!theoraSeen && StartsWith(first, theoraMagic, sizeof theoraMagic)) {
            theoraSeen = true;
            stream->codec = Codec::Theora;
        } else if (!result.hasVorbis && StartsWith(first, vorbisMagic, sizeof vorbisMagic)) {
            result.hasVorbis = true;
            stream->codec = Codec::Vorbis;
        } else {
            ignored.insert(serial);
            return;
        }
        Stream& kept = *stream;
        streams[serial] = std::move(stream);
        CollectPackets(kept, page);
    }

    void TakePackets(Stream& stream, ogg_page& page) {
        if (stream.ended || ogg_stream_pagein(&stream.state, &page) != 0) {
            throw FaultHere("is damaged");
        }
        CollectPackets(stream, page);
    }

    void CollectPackets(Stream& stream, ogg_page& page) {
        OggPacketList& list = stream.codec == Codec::Theora ? result.theora : result.vorbis;
        ogg_packet packet;
        while (true) {
            int got = ogg_stream_packetout(&stream.state, &packet);
            if (got == 0) {
                break;
            }
            // Negative means the library found a hole in the page sequence.
            if (got < 0) {
                throw FaultHere("has a gap");
            }
            list.Add(packet);
        }
        // Set once this page's packets are out. A later page of the same stream is then refused by
        // TakePackets(), and CheckComplete() requires the mark on each kept stream.
        if (ogg_page_eos(&page)) {
            stream.ended = true;
        }
    }

    void CheckComplete() {
        // Bytes left in the buffer are the start of a page whose rest did not come.
        if (sync.state.fill > sync.state.returned) {
            throw FaultHere("is cut short");
        }
        if (!theoraSeen) {
            throw VideoError(path, "has no Theora video stream");
        }
        for (auto& [serial, stream] : streams) {
            if (!stream->ended) {
                throw FaultHere("is cut short");
            }
        }
    }

    /// A fault at the part of the file being read.
    VideoError FaultHere(std::string_view what) const {
        return VideoError(path, fmt::format("{} at byte {}", what, offset));
    }

    // Refers to the caller's string, which must outlive the reader.
    const std::string& path;
    Sync sync;
    std::map<int, std::unique_ptr<Stream>> streams;
    std::set<int> ignored;
    bool theoraSeen = false;
    long long offset = 0;  // bytes of the file taken as pages so far
    OggStreams result;
};

}  // namespace

OggStreams ReadOggStreams(const std::string& path) {
    return Reader(path).Read();
}

}  // namespace Tolvo::Engine
