/*
 * Checks that GetId trims outer space from the Android text on reading, while the record itself
 * keeps both texts unchanged through JSON.
 */
#include "framework/advertisement/UnitIds.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using Vesk::Advertisement::UnitIds;

TEST(UnitIds, GetIdIsTheAndroidIdWithoutSurroundingSpace) {
    struct Case {
        const char* android;
        const char* expected;
    };
    const Case cases[] = {
        {"ca-app-pub-1/2", "ca-app-pub-1/2"},
        {"  ca-app-pub-1/2 \t\n", "ca-app-pub-1/2"},
        {"id with inner space", "id with inner space"},
        {"   ", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The second text differs from each expected value, so an answer taken from it would fail.
        UnitIds ids{c.android, "ios-id"};
        EXPECT_EQ(ids.GetId(), c.expected) << '"' << c.android << '"';
    }
}

TEST(UnitIds, ReadsAndWritesBothTextsByTheirNames) {
    UnitIds ids;
    ASSERT_TRUE(Engine::FromJsonText(R"({"android":" a1 ","ios":"i1"})", ids));
    EXPECT_EQ(ids.GetId(), "a1");
    EXPECT_EQ(ids.ios, "i1");
    // The padding is still there after GetId returned "a1", so trimming must not alter the stored
    // text.
    EXPECT_EQ(Engine::ToJsonText(ids), R"({"android":" a1 ","ios":"i1"})");
}

} // namespace
