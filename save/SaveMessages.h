#pragma once

namespace Tolvo {

/// The three things the player can be told about the saved game, word for word.
struct SaveMessages {
    static constexpr const char* cantRead =
        "Cant read data, please use RESET button from main menu to start new game";
    static constexpr const char* inputOutput =
        "The file is open elsewhere or there is not enough storage space";
    static constexpr const char* permission = "Could not save as you do not have the required permissions";
};

}  // namespace Tolvo
