/*
 * Checks that log listeners and the error count work, and that one seed makes Random::Range repeat
 * its numbers.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tolvo::Engine;

TEST(Log, ListenersSeeEveryLevelInOrderAndCanLeave) {
    std::vector<std::string> seen;
    int handle = Log::AddListener([&](LogLevel level, std::string_view text) {
        seen.push_back(std::to_string(static_cast<int>(level)) + ":" + std::string(text));
    });
    // The print level does not limit listeners: the Info and the Warning below still reach this
    // one.
    Log::SetPrintLevel(LogLevel::Error);
    // Other tests may have logged errors already, so only the growth is checked.
    int errorsBefore = Log::ErrorCount();
    Log::Info("a {}", 1);
    Log::Warning("b");
    Log::Error("c");
    // The lambda holds `seen` by reference, so it must leave before `seen` does.
    Log::RemoveListener(handle);
    Log::Info("not seen");
    EXPECT_EQ(seen, (std::vector<std::string>{"0:a 1", "1:b", "2:c"}));
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
}

TEST(Random, RangeExcludesItsUpperEndAndRepeatsForASeed) {
    Random::Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        first.push_back(n);
    }
    Random::Seed(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Random::Range(0, 3), first[i]);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
}
