#include "foundation/VersionTools.h"

#include "platform/StratovaError.h"

#include <gtest/gtest.h>

#include <string>

TEST(VersionTools, ComparesVersionsNumericallyPartByPart)
{
    struct Case
    {
        const char* first;
        const char* second;
        int result;
    };
    const Case cases[] = {
        {"1.3.0.0", "1.4.4.0", -1},  {"1.4.4.0", "1.4.4.0", 0},  {"1.4", "1.4.0.0", 0},
        {"2", "1.9.9.9", 1},         {"1.10.0.0", "1.9.0.0", 1}, {"1.4.4.0", "1.4.4.1", -1},
        {"1.4.4.0.9", "1.4.4.0", 0}, // a fifth piece is ignored
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.first) + " vs " + c.second);
        EXPECT_EQ(CompareVersions(c.first, c.second), c.result);
    }
}

TEST(VersionTools, ParseDropsEmptyPiecesAndFillsMissingOnesWithZero)
{
    struct Case
    {
        const char* text;
        TVersion version;
    };
    const Case cases[] = {
        {"1..2", {1, 2, 0, 0}}, {".1.2.", {1, 2, 0, 0}},        {"1.4.4.0", {1, 4, 4, 0}},
        {"7", {7, 0, 0, 0}},    {"1.2.3.4.beta", {1, 2, 3, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseVersion(c.text), c.version);
    }
}

TEST(VersionTools, MalformedVersionsRaiseTheUserText)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* message;
    };
    const Case cases[] = {
        {"", "1.0", "The version [] has a wrong format!"},
        {"...", "1.0", "The version [...] has a wrong format!"},
        {"1.a.0.0", "1.0", "'a' is not a valid integer value"},
        {"1.4.4.0", "1.4.x", "'x' is not a valid integer value"},
        {"1. 4", "1.0", "' 4' is not a valid integer value"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.first) + " vs " + c.second);
        try
        {
            CompareVersions(c.first, c.second);
            ADD_FAILURE() << "no error raised";
        }
        catch (const platform::StratovaError& error)
        {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}
