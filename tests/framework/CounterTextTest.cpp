/*
 * Checks a counter that moves the number in a Text from what is shown to a newly set value, over
 * 0.8 s unless told otherwise, and raises Completed on arrival. The fixture puts both components
 * on one object and counts the completions. The tests set values, run frames of 1/60 s and compare
 * the text, so the expected numbers follow from the share of the duration that has passed.
 */
#include "framework/ui/accessory/CounterText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace Engine;
using Vesk::UI::Accessory::CounterText;

namespace {

// One frame of the fixed clock, as the world hands it to components.
const float FrameSeconds = static_cast<float>(1.0 / 60.0);

class CounterTexts : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* rect = RectTransform::Create("Score");
        text = rect->GetGameObject().AddComponent<Text>();
        counter = rect->GetGameObject().AddComponent<CounterText>();
        counter->Completed.Add([this] { ++completed; });
    }
    const std::string& Shown() const { return text->GetText(); }

    Text* text = nullptr;
    CounterText* counter = nullptr;
    int completed = 0;
};

TEST_F(CounterTexts, CountsToTheNewValueOverPointEightSecondsAndCompletesOnce) {
    counter->SetValue(100);
    RunFrames(24); // 0.4 s
    EXPECT_EQ(Shown(), "50");
    RunFrames(23);
    // 47 of the 48 frames have passed: 100 * 47 / 48 is 97.9, shown as 98.
    EXPECT_EQ(Shown(), "98");
    EXPECT_EQ(completed, 0);
    RunFrames(1); // 0.8 s
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(completed, 1);
    RunFrames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(counter->Value(), 100);
    EXPECT_EQ(counter->DisplayedValue(), 100);
}

struct HalfCase {
    int32_t target;
    const char* shown; // at exactly half way
};

class CounterTextHalves : public CounterTexts, public ::testing::WithParamInterface<HalfCase> {};

TEST_P(CounterTextHalves, HalvesGoToTheEvenNeighbour) {
    // Two frames long, so the first frame lands exactly half way.
    counter->SetPointAnimDurationSec(2 * FrameSeconds);
    counter->SetValue(GetParam().target);
    RunFrames(1);
    // The halves depend on this exact match. Twice the float is exact, so one frame is precisely
    // half of the duration; a step slightly off would miss the tie and test ordinary rounding
    // instead.
    ASSERT_EQ(Time::DeltaTime(), FrameSeconds);
    EXPECT_EQ(Shown(), GetParam().shown);
}

// Half of 5 is 2.5 and goes down to 2, half of 7 is 3.5 and goes up to 4, and -2.5 goes to -2. The
// target 4 has no tie and serves as a control.
INSTANTIATE_TEST_SUITE_P(Blends, CounterTextHalves,
                         ::testing::Values(HalfCase{5, "2"}, HalfCase{7, "4"}, HalfCase{3, "2"},
                                           HalfCase{-5, "-2"}, HalfCase{4, "2"}));

TEST_F(CounterTexts, PrefixLeadsTheNumber) {
    counter->SetPrefix("Score: ");
    counter->SetValue(7);
    RunSeconds(0.8f);
    EXPECT_EQ(Shown(), "Score: 7");
    counter->Reset();
    // Reset writes the text itself, with no frame in between, and keeps the prefix.
    EXPECT_EQ(Shown(), "Score: 0");
    EXPECT_EQ(counter->Value(), 0);
    EXPECT_EQ(counter->DisplayedValue(), 0);
}

TEST_F(CounterTexts, SettingTheShownValueChangesNothing) {
    text->SetText("untouched");
    counter->SetValue(0);
    RunFrames(60);
    EXPECT_EQ(Shown(), "untouched");
    EXPECT_EQ(completed, 0);
}

TEST_F(CounterTexts, NewValueDuringTheCountStartsFromWhatIsShown) {
    counter->SetValue(100);
    RunFrames(24);
    ASSERT_EQ(Shown(), "50");
    counter->SetValue(0);
    RunFrames(24);
    // The new count has the full 0.8 s again and starts at 50, so 24 frames bring it half way
    // down, to 25.
    EXPECT_EQ(Shown(), "25");
    RunFrames(24);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(completed, 1) << "the interrupted count never arrived";
}

TEST_F(CounterTexts, EachNewValueCompletesOnce) {
    counter->SetValue(10);
    RunSeconds(1);
    counter->SetValue(20);
    RunSeconds(1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Shown(), "20");
}

TEST_F(CounterTexts, FreezeHoldsTheCount) {
    counter->SetValue(100);
    RunFrames(24);
    counter->SetFreeze(true);
    RunFrames(60);
    EXPECT_EQ(Shown(), "50");
    EXPECT_EQ(completed, 0);
    counter->SetFreeze(false);
    // The 60 frozen frames do not count towards the duration: 24 before and 24 after make up the
    // 48.
    RunFrames(24);
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(completed, 1);
}

TEST_F(CounterTexts, LargeValuesArriveExactly) {
    // A float cannot hold this number; the nearest one is 2147483648, which is past the int32_t
    // range. The count to the minimum then spans 4294967289, more than an int32_t difference can
    // hold.
    const int32_t far = std::numeric_limits<int32_t>::max() - 6;
    counter->SetValue(far);
    RunSeconds(1);
    EXPECT_EQ(counter->DisplayedValue(), far);
    EXPECT_EQ(Shown(), std::to_string(far));
    EXPECT_EQ(completed, 1);
    counter->SetValue(std::numeric_limits<int32_t>::min());
    RunSeconds(1);
    EXPECT_EQ(counter->DisplayedValue(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(completed, 2);
}

TEST_F(CounterTexts, ZeroDurationShowsTheValueAtOnce) {
    counter->SetPointAnimDurationSec(0);
    counter->SetValue(42);
    RunFrames(1);
    EXPECT_EQ(Shown(), "42");
    EXPECT_EQ(completed, 1);
}

TEST_F(CounterTexts, AddsTheTextItNeeds) {
    auto* object = GameObject::Create("Bare");
    auto* bare = object->AddComponent<CounterText>();
    // The Text is there as soon as the counter has been added, before any frame.
    ASSERT_NE(object->GetComponent<Text>(), nullptr);
    bare->SetValue(3);
    RunSeconds(0.8f);
    EXPECT_EQ(object->GetComponent<Text>()->GetText(), "3");
}

} // namespace
