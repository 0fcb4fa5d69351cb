#pragma once
// The game's one log. Information goes only to listeners (the test driver
// reads it); warnings and errors are also printed to standard error.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Tolvo::Engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {

/// A listener sees every line, whatever its level.
using Listener = std::function<void(LogLevel level, std::string_view text)>;

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Returns a handle for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int handle);

/// Lines below this level are not printed (they still reach listeners).
void SetPrintLevel(LogLevel level);

/// Counts of warnings and errors written since the start of the run.
int WarningCount();
int ErrorCount();

}  // namespace Log
}  // namespace Tolvo::Engine
