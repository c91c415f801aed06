/*
 * Runs a table of times through the countdown formatter to check that fractions are dropped,
 * negative times show as zero and sixty seconds carry into a minute.
 */
#include "framework/advertisement/DummyAdTimeText.h"

#include <gtest/gtest.h>

namespace {

TEST(DummyAdTimeText, ShowsWholeMinutesAndSecondsLeftWithTwoDigitsEach) {
    struct Case {
        float time;
        const char* expected;
    };
    // For example, 125.5 is two minutes and 5.5 seconds, shown as 02:05.
    const Case cases[] = {
        {8, "00:08"},     {7.4f, "00:07"},    {0.99f, "00:00"},
        {0, "00:00"},     {-0.016f, "00:00"}, // the countdown's last step dips below zero
        {59.9f, "00:59"}, {60, "01:00"},      {125.5f, "02:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vesk::Advertisement::DummyAdTimeText::Format(c.time), c.expected) << c.time;
}

} // namespace
