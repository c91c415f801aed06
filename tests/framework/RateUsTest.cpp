// The rate dialog on the fixed clock: the record it keeps, the star row, the rate button that
// waits for a star, ratings below and from the minimum (store page or not), Later and the launch
// counter, the localized dialog with its opening and closing waits, and a rated app that never
// asks again.
#include "framework/ui/rateus/RateUs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/system/DeviceClock.h"
#include "engine/system/SystemInfo.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/serialization/JsonPrefs.h"
#include "framework/ui/rateus/RateUsEx.h"
#include "framework/ui/rateus/RateUsView.h"
#include "framework/ui/rateus/Rating.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace Vesk::UI;
using Vesk::Serialization::JsonPrefs;

namespace {

namespace fs = std::filesystem;

// 2026-12-26 10:00:00 UTC.
const Engine::DeviceClock::TimePoint Now = Engine::DeviceClock::TimePoint(std::chrono::seconds(1798279200));

// Gives each test a fixed time, its own prefs store and a script in place of the desktop's opener.
// Make builds a dialog and remembers its view in _view, which View, RateButton, ClickStar and
// Stars all use, so Make has to come before them.
class RateUsTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // With the clock held still, the moment that Show records can be compared exactly with one
        // read afterwards.
        Engine::DeviceClock::SetForTests(Now);
        _store = std::make_unique<Testing::TempPrefsStore>();
        // Stands in for the desktop's opener: writes the address it was given.
        std::ofstream(_opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << _opened.string() << ".part'\nmv '"
                               << _opened.string() << ".part' '" << _opened.string() << "'\n";
        // The script is run as a program, so it needs the execute bit. The temporary stream above
        // has closed by now, so the whole script is on disk.
        chmod(_opener.c_str(), 0755);
        Engine::SystemInfo::SetUrlOpenerForTests(_opener.string());
    }
    // The opener and clock overrides reach beyond this object and would leak into later tests. The
    // store is released last, so prefs stay redirected while the world is torn down.
    void TearDown() override {
        Engine::SystemInfo::SetUrlOpenerForTests("");
        Engine::DeviceClock::SetForTests(std::nullopt);
        WorldFixture::TearDown();
        _store.reset();
    }

    // Call it before Make, since the dialog reads the record when it is created. Time is not set
    // here and stays at its default of 0.
    static void Store(bool isAutomatic, int counter, bool isAppRated) {
        RateUsPrefsData data;
        data.IsAutomatic = isAutomatic;
        data.Counter = counter;
        data.IsAppRated = isAppRated;
        JsonPrefs::Save(data);
    }
    // Reads the record back from the prefs, so a test sees what was really saved and not what the
    // dialog holds in memory.
    static std::unique_ptr<RateUsPrefsData> Stored() { return JsonPrefs::Read<RateUsPrefsData>(); }

    // The game's dialog (the localized one) or the plain one, on the game's panel.
    template <class T = RateUs> T* Make(std::shared_ptr<RateUsModel> model = nullptr) {
        auto* rect = Engine::RectTransform::Create("RateUs");
        RateUsView* view = RateUsView::Build(&rect->GetGameObject());
        // The helpers below follow the latest dialog; a test that makes several can reach only the
        // last one through them.
        _view = view;
        return rect->GetGameObject().AddComponent<T>(view, std::move(model));
    }

    RateUsView& View() { return *_view; }
    Engine::Button& RateButton() { return *_view->RateButton(); }
    // Positions count from zero, so ClickStar(3) gives a rating of 4.
    void ClickStar(int position) { _view->GetRating()->Items()[position]->Button()->Press(); }
    std::vector<bool> Stars() {
        std::vector<bool> selected;
        for (RatingItemView* star : _view->GetRating()->Items())
            selected.push_back(star->Selected());
        return selected;
    }

    // The opener runs on its own; wait (boundedly) for what it wrote.
    std::string WhatTheOpenerGot() {
        // The script writes to a .part file and renames it, so once the file exists its content is
        // complete. The wait ends after 500 rounds of 10 ms, about five seconds; if nothing was
        // written, the result is an empty string.
        for (int i = 0; i < 500 && !fs::exists(_opened); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(_opened);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::unique_ptr<Testing::TempPrefsStore> _store;
    // Must stay above the two paths, which are built from it: members are initialised in the order
    // they are declared.
    Testing::TempFolder _folder;
    fs::path _opener = _folder.Path() / "opener";
    fs::path _opened = _folder.Path() / "opened";
    // Not owned; it belongs to the dialog's object in the world.
    RateUsView* _view = nullptr;
};

TEST_F(RateUsTest, ModelDefaultsAndTheTrimmedLink) {
    RateUsModel model;
    EXPECT_EQ(model.GlassColor, Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(model.MinimumRate, 4);
    EXPECT_EQ(model.MessageCloseTime, 3.f);
    EXPECT_EQ(model.RemindRating, 10);
    EXPECT_EQ(model.AppleStoreLink, "[Your application Apple store link]");
    // GetLink picks the Google link here, not the Apple one.
    EXPECT_EQ(model.GetLink(), "[Your application Google store link]");
    // Spaces, tabs and line breaks are trimmed from both ends, and a link of nothing but blanks
    // comes out empty.
    model.GooglePlaylink = " \t https://play.google.com/store/apps/details?id=x \n";
    EXPECT_EQ(model.GetLink(), "https://play.google.com/store/apps/details?id=x");
    model.GooglePlaylink = "   ";
    EXPECT_EQ(model.GetLink(), "");
}

TEST_F(RateUsTest, CreationReadsTheRecordHidesTheViewAndPutsTheGlassBehindIt) {
    RateUs* rate = Make();
    EXPECT_FALSE(View().GetGameObject().ActiveSelf());
    EXPECT_FALSE(rate->IsAppRated());
    // Initialize was not called, so creation skips the launch check.
    EXPECT_FALSE(rate->IsTimeToOpen());
    ASSERT_NE(rate->Glass(), nullptr);
    EXPECT_EQ(rate->Glass()->GetGameObject().Name(), "Glass");
    // The first sibling is drawn first, which puts the glass behind the rest of the dialog.
    EXPECT_EQ(rate->Glass()->GetTransform().GetSiblingIndex(), 0);
    EXPECT_FALSE(rate->Glass()->Enabled());
    EXPECT_EQ(rate->Glass()->GetColor(), Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(rate->Message(), "How do you like game?");
    EXPECT_EQ(rate->Description(), "Thank you.");
    EXPECT_EQ(rate->LaterButtonText(), "Later");
    EXPECT_EQ(rate->RateButtonText(), "Rate");
    EXPECT_EQ(rate->LastShowedTicks(), 0);
    // The test stores no record itself, so this one was written by creating the dialog.
    EXPECT_TRUE(JsonPrefs::HasData<RateUsPrefsData>());
}

TEST_F(RateUsTest, ShowFillsTheViewTurnsTheGlassOnAndRecordsTheMoment) {
    RateUs* rate = Make();
    int showed = 0;
    rate->Showed.Add([&] { ++showed; });
    rate->Show();
    EXPECT_EQ(showed, 1);
    EXPECT_TRUE(View().GetGameObject().ActiveSelf());
    EXPECT_TRUE(rate->Glass()->Enabled());
    EXPECT_EQ(View().MessageText()->GetText(), "How do you like game?");
    EXPECT_EQ(View().DescriptionText()->GetText(), "Thank you.");
    // The thank-you text is filled in already but stays hidden while the question is being asked.
    EXPECT_FALSE(View().DescriptionText()->GetGameObject().ActiveSelf());
    EXPECT_EQ(View().LaterButton()->GetComponentInChildren<Engine::Text>()->GetText(), "Later");
    EXPECT_EQ(View().RateButton()->GetComponentInChildren<Engine::Text>()->GetText(), "Rate");
    EXPECT_FALSE(RateButton().Interactable());
    const int64_t ticks = Engine::DeviceClock::LocalNowTicks();
    EXPECT_EQ(rate->LastShowedTicks(), ticks);
    // The moment must reach the saved record as well as the dialog's own state.
    EXPECT_EQ(Stored()->Time, ticks);
    EXPECT_EQ(rate->LastShowedTime(), Engine::DeviceClock::FromTicks(ticks));
}

TEST_F(RateUsTest, StarsSelectUpToTheOneClickedAndLaterClicksOverride) {
    Make()->Show();
    ClickStar(3);
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(View().CurrentRate(), 4);
    EXPECT_TRUE(RateButton().Interactable());
    // A lower star after a higher one must also clear the stars above it, here the third and
    // fourth.
    ClickStar(1);
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(View().CurrentRate(), 2);
    // The filled look is the star's child.
    RatingItemView* second = View().GetRating()->Items()[1];
    EXPECT_TRUE(second->GetTransform().GetChild(0)->Owner().ActiveSelf());
    EXPECT_FALSE(View().GetRating()->Items()[2]->GetTransform().GetChild(0)->Owner().ActiveSelf());
}

TEST_F(RateUsTest, RatingOfZeroRaisesNothingAndClearsEveryStar) {
    Make()->Show();
    // All five stars are lit first so that there is something to clear, and the listener is added
    // only afterwards so that this click is not counted.
    ClickStar(4);
    int raised = 0;
    View().GetRating()->Rate.Add([&](int) { ++raised; });
    View().GetRating()->SetRating(0);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Stars(), std::vector<bool>(5, false));
}

TEST_F(RateUsTest, RateButtonDoesNothingUntilAStarIsChosen) {
    RateUs* rate = Make();
    rate->Show();
    int rated = 0;
    rate->Rate.Add([&](int) { ++rated; });
    RateButton().Press();
    EXPECT_EQ(rated, 0);
    EXPECT_FALSE(rate->IsAppRated());
}

struct RatingCase {
    int star; // position clicked
    bool opensStore;
};

TEST_F(RateUsTest, AnyRatingMarksRatedAndFromTheMinimumOpensTheStorePage) {
    // The default minimum is 4. Positions 0 and 2 give ratings 1 and 3, which stay below it;
    // position 3 gives exactly 4 and is the first to open the page.
    const RatingCase cases[] = {{0, false}, {2, false}, {3, true}, {4, true}};
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.star + 1);
        // A file left by the case before would end the opener wait at once and would fail the
        // check that nothing was opened.
        fs::remove(_opened);
        // The previous case saved the app as rated, and a rated app never shows the dialog, so the
        // record is reset each time.
        Store(true, 0, false);
        auto model = std::make_shared<RateUsModel>();
        model->GooglePlaylink = "  https://play.google.com/store/apps/details?id=com.vesk.quillo ";
        Testing::LogCapture log;
        RateUs* rate = Make(model);
        std::vector<int> rated;
        rate->Rate.Add([&](int stars) { rated.push_back(stars); });
        rate->Show();
        ClickStar(c.star);
        RateButton().Press();
        EXPECT_EQ(rated, std::vector<int>{c.star + 1});
        EXPECT_TRUE(rate->IsAppRated());
        EXPECT_TRUE(Stored()->IsAppRated);
        EXPECT_FALSE(View().GetGameObject().ActiveSelf());
        EXPECT_FALSE(rate->Glass()->Enabled());
        if (c.opensStore)
            EXPECT_EQ(WhatTheOpenerGot(), "https://play.google.com/store/apps/details?id=com.vesk.quillo");
        else
            EXPECT_FALSE(fs::exists(_opened));
        EXPECT_TRUE(log.Lines(Engine::LogLevel::Warning).empty());
        // The cases share one world, so the dialog is removed at once and the singleton's slot is
        // cleared before the next Make.
        Engine::DestroyImmediate(&rate->GetGameObject());
        Vesk::SingletonBehaviour<RateUs>::ResetForTests();
    }
}

// The default model still holds the bracketed placeholder. The rating itself counts, but a warning
// is logged and the opener is not started.
TEST_F(RateUsTest, PlaceholderLinkOpensNothingAndIsReported) {
    RateUs* rate = Make();
    Testing::LogCapture log;
    rate->Show();
    ClickStar(4);
    RateButton().Press();
    EXPECT_TRUE(rate->IsAppRated());
    EXPECT_FALSE(log.Lines(Engine::LogLevel::Warning).empty());
    EXPECT_FALSE(fs::exists(_opened));
}

TEST_F(RateUsTest, LaterRestartsTheCountAndTheNextShowStartsClean) {
    Store(true, 6, false);
    RateUs* rate = Make();
    int later = 0;
    rate->Later.Add([&] { ++later; });
    rate->Show();
    ClickStar(2);
    View().LaterButton()->Press();
    EXPECT_EQ(later, 1);
    // The count restarts at 1, not 0: the 6 stored above is replaced, not raised to 7.
    EXPECT_EQ(Stored()->Counter, 1);
    EXPECT_FALSE(rate->Glass()->Enabled());
    EXPECT_FALSE(View().GetGameObject().ActiveSelf());
    EXPECT_FALSE(rate->IsAppRated());

    // Later does not mark the app as rated, so the dialog may show again. The three stars chosen
    // before must be gone, and the rate button must wait for a new choice.
    rate->Show();
    EXPECT_TRUE(View().GetGameObject().ActiveSelf());
    EXPECT_EQ(Stars(), std::vector<bool>(5, false));
    EXPECT_FALSE(RateButton().Interactable());
}

TEST_F(RateUsTest, AfterOneRateClickTheButtonsNoLongerAnswer) {
    RateUs* rate = Make();
    std::vector<int> rated;
    int later = 0;
    rate->Rate.Add([&](int stars) { rated.push_back(stars); });
    rate->Later.Add([&] { ++later; });
    rate->Show();
    ClickStar(1);
    RateButton().Press();
    // Both buttons lose their listeners, so a second press cannot rate twice or add a Later after
    // the rating.
    EXPECT_FALSE(RateButton().Click.HasListeners());
    EXPECT_FALSE(View().LaterButton()->Click.HasListeners());
    EXPECT_EQ(rated, std::vector<int>{2});
    EXPECT_EQ(later, 0);
}

TEST_F(RateUsTest, RatedAppNeverShowsAgain) {
    Store(true, 3, true);
    RateUs* rate = Make();
    int showed = 0;
    rate->Showed.Add([&] { ++showed; });
    rate->Show();
    EXPECT_EQ(showed, 0);
    EXPECT_FALSE(View().GetGameObject().ActiveSelf());
    EXPECT_FALSE(rate->Glass()->Enabled());
    // Store left the time at 0, so a Show that is refused must stop before it records the moment.
    EXPECT_EQ(Stored()->Time, 0);
}

// One launch: counter and the flags are what is stored before the dialog is created, counterAfter
// is what the record holds afterwards.
struct LaunchCase {
    const char* name;
    bool armed;
    bool isAutomatic;
    int counter;
    bool isAppRated;
    bool opens;
    int counterAfter;
};

TEST_F(RateUsTest, LaunchCheckCountsLaunchesAndOpensAtTheRemindCount) {
    // The dialog opens when the raised count reaches 10 or more: 9 becomes 10 and opens, 8 becomes
    // 9 and does not, 14 becomes 15 and opens. Opening sets the count back to 1. A rated app goes
    // from 9 to 10 without opening, and the last two cases leave the 9 untouched.
    const LaunchCase cases[] = {
        {"tenth launch opens and restarts the count", true, true, 9, false, true, 1},
        {"ninth launch only counts", true, true, 8, false, false, 9},
        {"past the count it opens as well", true, true, 14, false, true, 1},
        {"a rated app only counts", true, true, 9, true, false, 10},
        {"not automatic: nothing", true, false, 9, false, false, 9},
        {"not armed: nothing", false, true, 9, false, false, 9},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh world, so the dialog of the case before cannot affect it.
        Engine::World::Reset();
        Store(c.isAutomatic, c.counter, c.isAppRated);
        // The launch check runs while the dialog is being created, so arming has to come before
        // Make.
        if (c.armed) RateUs::Initialize();
        RateUs* rate = Make();
        EXPECT_EQ(rate->IsTimeToOpen(), c.opens);
        EXPECT_EQ(View().GetGameObject().ActiveSelf(), c.opens);
        EXPECT_EQ(rate->Glass()->Enabled(), c.opens);
        EXPECT_EQ(Stored()->Counter, c.counterAfter);
    }
}

TEST_F(RateUsTest, InitializeAfterCreationArmsOnlyTheNextDialog) {
    Store(true, 9, false);
    RateUs* rate = Make();
    RateUs::Initialize();
    EXPECT_FALSE(rate->IsTimeToOpen());
    // An armed dialog would have raised 9 to 10 and opened; this one was created before the call
    // and leaves the count alone.
    EXPECT_EQ(Stored()->Counter, 9);
    EXPECT_TRUE(RateUs::IsInitialized());
}

TEST_F(RateUsTest, GameDialogUsesTheTermsPopsInAfterAWaitAndClosesASecondAfterRating) {
    RateUsEx* rate = Make<RateUsEx>();
    auto& terms = Vesk::Localization::LocalizationManager::Terms();
    EXPECT_EQ(rate->Message(), terms["Rate Title"]);
    EXPECT_EQ(rate->Description(), terms["Rate Thanks"]);
    EXPECT_EQ(rate->LaterButtonText(), terms["Rate Later"]);
    EXPECT_EQ(rate->RateButtonText(), terms["Rate Submit"]);
    // Without this, the comparisons above would also pass if the terms were missing and both sides
    // were empty.
    EXPECT_FALSE(rate->Message().empty());

    int showed = 0;
    std::vector<int> rated;
    rate->Showed.Add([&] { ++showed; });
    rate->Rate.Add([&](int stars) { rated.push_back(stars); });
    rate->Show();
    // Show sets the starting scale right away, but the view stays inactive until the wait is over.
    // The checks at 0.1 and 0.25 seconds place its end between the two.
    EXPECT_EQ(View().GetTransform().LocalScale(), Engine::Vector3(0.8f, 0.8f, 0.8f));
    EXPECT_FALSE(View().GetGameObject().ActiveSelf());
    RunSeconds(0.1f);
    EXPECT_EQ(showed, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(showed, 1);
    EXPECT_TRUE(View().GetGameObject().ActiveSelf());
    EXPECT_EQ(View().MessageText()->GetText(), terms["Rate Title"]);
    // Leaves time for the scale to grow from 0.8 to 1.
    RunSeconds(0.6f);
    EXPECT_NEAR(View().GetTransform().LocalScale().x, 1.f, 1e-4f);

    ClickStar(2);
    RateButton().Press();
    // The thank-you line stays for a second before the dialog closes.
    EXPECT_TRUE(View().DescriptionText()->GetGameObject().ActiveSelf());
    // Unlike the plain dialog, this one holds back the Rate event until it closes. It is still
    // open after 0.9 seconds and closed after 1.1, so the wait ends between them.
    EXPECT_TRUE(rated.empty());
    RunSeconds(0.9f);
    EXPECT_TRUE(View().GetGameObject().ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_EQ(rated, std::vector<int>{3});
    EXPECT_FALSE(View().GetGameObject().ActiveSelf());
    EXPECT_FALSE(rate->Glass()->Enabled());
    EXPECT_TRUE(Stored()->IsAppRated);
    // Position 2 is a rating of 3, below the minimum, so no store page is opened.
    EXPECT_FALSE(fs::exists(_opened));
}

TEST_F(RateUsTest, GameTemplateCarriesTheGameModelWithItsStorePage) {
    RateUsEx::RegisterTemplate();
    auto* rate = Engine::Templates::Instantiate<RateUsEx>(std::string(RateUsEx::TemplateName));
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(rate->View(), nullptr);
    // The template must bring the game's own link, where a plain RateUsModel would give the
    // placeholder.
    EXPECT_EQ(rate->Model().GetLink(), RateUsEx::StoreLink);
    EXPECT_TRUE(Engine::SystemInfo::IsWebUrl(rate->Model().GetLink()));
    EXPECT_EQ(rate->View()->GetRating()->Items().size(), 5u);
}

} // namespace
