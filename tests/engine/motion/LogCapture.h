#pragma once
// Collects what is logged while it lives, for tests that check messages.

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace Tolvo::Engine {

class LogCapture {
public:
    LogCapture() {
        handle = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) {
                lines.emplace_back(text);
            }
        });
    }
    ~LogCapture() { Log::RemoveListener(handle); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every warning and error, one a line.
    std::string Text() const {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }
    bool Empty() const { return lines.empty(); }

private:
    int handle = 0;
    std::vector<std::string> lines;
};

}  // namespace Tolvo::Engine
