/*
 * Checks how a length of time becomes text, first through a CountdownView and then through
 * TimeSpanFormat alone. The view reads a countdown and writes to a Text on the same object. The
 * countdown advances with the timer manager's updates and the text is read after a frame of the
 * world, so a test that lets time pass has to drive both.
 */
#include "framework/ui/widgets/CountdownView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "framework/timers/Countdown.h"
#include "framework/timers/TimerManager.h"
#include "framework/ui/widgets/TimeSpanFormat.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace Engine;
using std::chrono::milliseconds;
using Vesk::UI::CountdownView;
using Vesk::UI::TimeSpanFormat;

namespace {

class CountdownViews : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* rect = RectTransform::Create("Timer");
        // The first content is not empty, so the test without a countdown can tell a view that
        // clears the text from one that leaves it alone.
        text = rect->GetGameObject().AddComponent<Text>("stale");
        view = rect->GetGameObject().AddComponent<CountdownView>();
        view->SetText(text);
    }
    Text* text = nullptr;
    CountdownView* view = nullptr;
};

TEST_F(CountdownViews, ShowsTheTimeLeftInHoursMinutesAndSeconds) {
    auto countdown = std::make_shared<Vesk::Countdown>();
    countdown->SetInterval(1 * 3600 + 2 * 60 + 3);
    countdown->Start();
    view->SetCountdown(countdown);
    RunFrames(1);
    EXPECT_EQ(text->GetText(), "01:02:03");
    EXPECT_EQ(view->Format(), "hh\\:mm\\:ss");

    // Two seconds of the timers' frames later.
    for (int i = 0; i < 3; ++i)
        Vesk::TimerManager::Update(1);
    // The three updates took two seconds off, from 3723 to 3721. The view needs a frame of its own
    // to show that.
    RunFrames(1);
    EXPECT_EQ(text->GetText(), "01:02:01");
}

TEST_F(CountdownViews, ShowsNothingWithoutACountdown) {
    RunFrames(1);
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(CountdownViews, UsesItsFormat) {
    auto countdown = std::make_shared<Vesk::Countdown>();
    countdown->SetInterval(90.5f);
    countdown->Start();
    view->SetCountdown(countdown);
    view->SetFormat("m'm 'ss's'");
    RunFrames(1);
    // Of the 90.5 s, one minute and 30 s are printed and the half second is cut off, not rounded
    // up. The quoted parts of the format are copied as they stand.
    EXPECT_EQ(text->GetText(), "1m 30s");
}

// The name becomes part of the test's name, so it has to be unique within the table and free of
// spaces and punctuation.
struct FormatCase {
    const char* name;
    int64_t ms;
    const char* format;
    const char* expected;
};

class TimeSpanFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TimeSpanFormats, Formats) {
    EXPECT_EQ(TimeSpanFormat::Format(milliseconds(GetParam().ms), GetParam().format), GetParam().expected);
}

constexpr int64_t H = 3'600'000, M = 60'000, S = 1000;

// Each specifier prints its own part of the time, not the total: 26 hours give 02 for hh, and the
// day is lost unless d is asked for. With 250 ms, fff keeps the last zero and FFF drops it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeSpanFormats,
    ::testing::Values(FormatCase{"Padded", 1 * H + 2 * M + 3 * S, "hh\\:mm\\:ss", "01:02:03"},
                      FormatCase{"Unpadded", 1 * H + 2 * M + 3 * S, "h\\:m\\:s", "1:2:3"},
                      FormatCase{"HoursOfTheDay", 26 * H + 5 * S, "hh\\:mm\\:ss", "02:00:05"},
                      FormatCase{"Days", 26 * H, "d\\.hh", "1.02"},
                      FormatCase{"PaddedDays", 3 * 24 * H, "ddd", "003"},
                      FormatCase{"Fractions", 4 * S + 250, "ss\\.fff", "04.250"},
                      FormatCase{"FractionsTrimmed", 4 * S + 250, "ss\\.FFF", "04.25"},
                      FormatCase{"SevenFractionDigits", 4 * S + 7, "fffffff", "0070000"},
                      FormatCase{"QuotedText", 65 * S, "mm' min 'ss\" s\"", "01 min 05 s"},
                      FormatCase{"SingleSpecifier", 5 * H, "%h", "5"},
                      FormatCase{"NegativePrintsMagnitude", -(2 * M + 9 * S), "mm\\:ss", "02:09"},
                      FormatCase{"Empty", 5 * S, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class InvalidTimeSpanFormats : public ::testing::TestWithParam<const char*> {};

TEST_P(InvalidTimeSpanFormats, AreRejected) {
    EXPECT_THROW(TimeSpanFormat::Format(milliseconds(1000), GetParam()), std::invalid_argument);
}

// A separator needs a backslash or quotes, so the bare colons are refused. So are runs that are
// too long, an unknown letter, an open quote, and a backslash or percent sign with no specifier
// after it.
INSTANTIATE_TEST_SUITE_P(Cases, InvalidTimeSpanFormats,
                         ::testing::Values("hh:mm:ss", "hhh", "mmm", "sss", "ddddddddd", "ffffffff", "x",
                                           "'open", "ss\\", "%", "%%"));

} // namespace
