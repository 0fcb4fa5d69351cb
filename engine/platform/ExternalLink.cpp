/*
 * Checks a web address and hands it to the replaceable opener or, without one, to SDL; both ways
 * lie behind the same IsSafe check in Open.
 */
#include "engine/platform/ExternalLink.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace Tolvo::Engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The cast matters because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool ExternalLink::IsSafe(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '.' || rest.front() == '-') {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        // Covers the control characters and the space in one test. Being unsigned, bytes from 0x80
        // up do not count as small and pass.
        return byte <= ' ' || byte == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' ||
               c == '>';
    });
}

bool ExternalLink::Open(std::string_view url) {
    std::string address(url);
    if (!IsSafe(address)) {
        Log::Warning("Not opening the link '{}': only http and https pages are opened", address);
        return false;
    }
    if (opener) {
        return opener(address);
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open the link '{}': {}", address, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Tolvo::Engine
