// tolvo-encode-video: makes one of the game's clips from a folder of numbered PNG frames and an
// optional sound, as an Ogg Theora (+ Vorbis) file. A development tool: the game only plays clips.

#include "tools/video/FrameFolderEncoding.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <fstream>

using Tolvo::Tools::FrameFolderRequest;

int main(int argc, char** argv) {
    FrameFolderRequest request;
    std::string outputPath;
    CLI::App app{
        "Encodes numbered PNG frames and an optional WAV or Ogg Vorbis sound into an Ogg Theora file."};
    app.add_option("frames", request.framesFolder, "folder of numbered PNG frames")->required();
    app.add_option("output", outputPath, "the Ogg file to write")->required();
    app.add_option("--fps", request.framesPerSecond, "frames per second")->capture_default_str();
    app.add_option("--quality", request.quality, "picture quality, 0 to 63")->capture_default_str();
    app.add_option("--sound", request.soundPath, "WAV or Ogg Vorbis file to play with the pictures");
    app.add_option("--sound-quality", request.soundQuality, "sound quality, -0.1 to 1")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        std::vector<unsigned char> bytes = Tolvo::Tools::EncodeFrameFolder(request);
        std::ofstream file(outputPath, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            throw std::runtime_error(fmt::format("\"{}\" cannot be written", outputPath));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "tolvo-encode-video: {}\n", error.what());
        return 1;
    }
    return 0;
}
