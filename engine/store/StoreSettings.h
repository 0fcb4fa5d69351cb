#pragma once

namespace Tolvo::Engine {

/// Which of the two stores a call goes to: the saved game, which a reset wipes, or the preferences,
/// which outlive every reset.
enum class StoreLocation { SaveFolder, Preferences };

/// Where a read or a write of the save store goes. The default is the save folder.
struct StoreSettings {
    StoreLocation location = StoreLocation::SaveFolder;

    static StoreSettings Preferences() { return {StoreLocation::Preferences}; }
};

}  // namespace Tolvo::Engine
