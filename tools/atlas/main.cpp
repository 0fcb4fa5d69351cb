// tolvo-bake: bakes one folder of the game's SVG sheets into an atlas.
//   tolvo-bake --assets assets --folder app --output build/assets/atlas

#include "engine/core/Log.h"
#include "tools/atlas/AtlasBaker.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Bakes the SVG sheets of one asset folder into atlas pages and their description"};
    std::string assets;
    std::string folder;
    std::string output;
    app.add_option("--assets", assets, "The folder that holds the asset folders")->required();
    app.add_option("--folder", folder, "The asset folder to bake, such as app")->required();
    app.add_option("--output", output, "Where <folder>.json and its pages go")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        return Tolvo::Tools::AtlasBaker(assets, folder).Bake(output) ? 0 : 1;
    } catch (const std::exception& error) {
        // Files that cannot be listed, made or removed.
        Tolvo::Engine::Log::Error("{}", error.what());
        return 1;
    }
}
