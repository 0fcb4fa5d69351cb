#pragma once
// Opens a web page outside the game in the device's browser. Only a plain
// http or https address is passed on, straight to the system's opener and
// never through a shell; anything else is refused and logged.

#include <functional>
#include <string>
#include <string_view>

namespace Tolvo::Engine {

class ExternalLink {
public:
    /// Whether an address may be opened: http:// or https://, a host, and no
    /// spaces, quotes or control characters.
    static bool IsSafe(std::string_view url);
    /// Opens a safe address; false (with a warning) when refused or when the
    /// system could not open it.
    static bool Open(std::string_view url);

    /// What opens a checked address; the system's browser by default. The
    /// test driver puts its own here so that no browser starts.
    static inline std::function<bool(const std::string& url)> opener;
};

}  // namespace Tolvo::Engine
