// tolvo-atlas-mock: draws a still of a screen from baked atlases, to look at
// the art in place.
//   tolvo-atlas-mock --atlas build/assets/atlas --layout tools/atlas/mocks/loading.txt
//                    --size 1280x960 --output loading.png

#include "tools/atlas/AtlasMock.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Draws a screen described by a layout file from baked atlases"};
    std::string atlas;
    std::string layout;
    std::string size = "1280x960";
    std::string output;
    app.add_option("--atlas", atlas, "The folder of baked <folder>.json files and pages")->required();
    app.add_option("--layout", layout, "The layout file")->required();
    app.add_option("--size", size, "The window in pixels, WIDTHxHEIGHT");
    app.add_option("--output", output, "The PNG to write")->required();
    CLI11_PARSE(app, argc, argv);
    int width = 0;
    int height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "tolvo-atlas-mock: --size takes WIDTHxHEIGHT, such as 1280x960\n");
        return 2;
    }
    return Tolvo::Tools::AtlasMock(atlas).Draw(layout, width, height, output) ? 0 : 1;
}
