/*
 * Counts warnings and errors, prints lines that reach the print level and passes every line on to
 * the listeners. All functions share one State, built at its first use, so logging also works
 * while other static objects are being set up.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace Tolvo::Engine::Log {
namespace {

struct State {
    std::map<int, Listener> listeners;
    int nextHandle = 1;
    LogLevel printLevel = LogLevel::Warning;
    int warnings = 0;
    int errors = 0;
};

State& Get() {
    static State state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    State& state = Get();
    if (level == LogLevel::Warning) {
        ++state.warnings;
    } else if (level == LogLevel::Error) {
        ++state.errors;
    }
    if (level >= state.printLevel) {
        // A string_view need not end in a null character, so its length goes along as the
        // precision.
        std::fprintf(stderr, "tolvo %s: %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    // Copy first: a listener may add or remove listeners.
    auto listeners = state.listeners;
    // A listener removed during this walk still gets the current line; one added gets its first
    // line with the next Write.
    for (auto& [handle, listener] : listeners) {
        listener(level, text);
    }
}

int AddListener(Listener listener) {
    State& state = Get();
    // Handles are not reused, so removing one twice does nothing the second time.
    int handle = state.nextHandle++;
    state.listeners[handle] = std::move(listener);
    return handle;
}

void RemoveListener(int handle) {
    Get().listeners.erase(handle);
}

void SetPrintLevel(LogLevel level) {
    Get().printLevel = level;
}

int WarningCount() {
    return Get().warnings;
}
int ErrorCount() {
    return Get().errors;
}

}  // namespace Tolvo::Engine::Log
