// Who the age gate lets through, and which links may leave the game.

#include "app/ParentalControlManager.h"
#include "engine/platform/ExternalLink.h"

#include <gtest/gtest.h>

using namespace Tolvo;
using Tolvo::Engine::ExternalLink;

// The current year is passed in, so the result does not change with the calendar. With 2026, birth
// year 2008 gives 18 and passes, 2009 gives 17 and fails; 1926 gives 100 and passes, 1925 gives
// 101 and fails. Future years fail too, as do entries such as 12, which would mean an age of 2014.
TEST(AgeGate, LetsThroughAgesFromEighteenToAHundred) {
    const int year = 2026;
    const std::vector<std::pair<int, bool>> cases = {
        {year - 18, true}, {year - 17, false}, {year - 100, true}, {year - 101, false}, {year - 40, true},
        {year, false},     {year + 3, false},  {12, false},        {0, false},          {9999, false},
    };
    for (const auto& [birthYear, allowed] : cases) {
        EXPECT_EQ(ParentalControlManager::IsAgeAllowed(birthYear, year), allowed) << birthYear;
    }
}

// The scheme may be in capitals, but a host must follow it, and a host starting with a hyphen is
// refused. Spaces, quotes, backticks and line breaks are refused anywhere they appear here, even
// after a valid host.
TEST(ExternalLinkTest, OpensOnlyPlainWebAddresses) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org/", true},
        {"http://example.org/games?id=3&x=1", true},
        {"HTTPS://Example.org", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"example.org", false},
        {"https://example.org/ --new-window", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"https://example.org/`id`", false},
        {"https://-x.example.org/", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    for (const auto& [url, safe] : cases) {
        EXPECT_EQ(ExternalLink::IsSafe(url), safe) << url;
    }
}

TEST(ExternalLinkTest, RefusedAddressNeverReachesTheOpener) {
    std::vector<std::string> opened;
    ExternalLink::opener = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    EXPECT_FALSE(ExternalLink::Open("file:///etc/passwd"));
    EXPECT_TRUE(ExternalLink::Open("https://example.org/"));
    // The opener is shared by all tests and captures a local vector by reference, so it must be
    // cleared before that vector goes.
    ExternalLink::opener = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
}
