#pragma once
// Collects the warnings and errors logged while it lives.

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace Tolvo::Engine::Test {

/// The warnings and errors written to the log during a test.
class LogCapture {
public:
    LogCapture()
        : handle(Log::AddListener([this](LogLevel level, std::string_view text) {
              if (level != LogLevel::Info) {
                  lines.emplace_back(text);
              }
          })) {}
    ~LogCapture() { Log::RemoveListener(handle); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    int handle;
};

}  // namespace Tolvo::Engine::Test
