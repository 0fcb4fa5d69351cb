// Tolvo: a town to play in, for children of two to six.

#include "game/Game.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App cli{"Tolvo: a town to play in"};
    bool fullscreen = false;
    cli.add_flag("--fullscreen", fullscreen, "Fill the whole display");
    // Returns from main on a bad argument or on --help, before the game is created.
    CLI11_PARSE(cli, argc, argv);

    Tolvo::GameOptions options;
    options.app.fullscreen = fullscreen;
    options.app.assetRoot = Tolvo::Engine::App::FindAssets(argv[0]);
    // Whole seconds: two starts within the same second get the same seed.
    options.seed = static_cast<std::uint64_t>(std::time(nullptr));
    Tolvo::Game game(options);
    std::string problem;
    if (!game.Start(problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    game.Run();
    return 0;
}
