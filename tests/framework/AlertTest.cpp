// The alert toast on the fixed clock: where it goes and when it comes back, the icon of each
// type, a second notice while one shows, a tap, a toast that waits for its tap, the slide through
// a tweener, and the toast as the provider the service wrappers find.
#include "framework/ui/alert/Alert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/AlertService.h"
#include "framework/tweener/AnchoredPositionTweener.h"
#include "framework/ui/alert/AlertModel.h"
#include "framework/ui/alert/AlertView.h"
#include "framework/ui/alert/GameAlertModel.h"
#include "tests/support/WorldFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace Vesk;
using namespace Vesk::UI;
using Engine::Vector2;

namespace {

// The view's place before any notice. It shares its x with the default shown position (0, -180),
// so in most tests only y tells the two ends of the slide apart.
constexpr Vector2 Resting{0, 300};

// Makes a small opaque white square. The picture is the same each time, but every call gives a new
// sprite, and the tests compare sprites by pointer.
std::shared_ptr<Engine::Sprite> Solid(const std::string& name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0xFFFFFFFF);
    return Engine::Sprite::FromSurface(surface, 100, {0.5f, 0.5f}, name);
}

// Gives each type a sprite of its own, so a wrong icon can't pass for the right one. Position and
// StandbyTime keep their defaults, (0, -180) and 5 s, which the timings in the tests count on.
std::shared_ptr<AlertModel> ModelWithIcons() {
    auto model = std::make_shared<AlertModel>();
    model->WarningSprite = Solid("Warning");
    model->ErrorSprite = Solid("Error");
    model->InfoSprite = Solid("Info");
    model->SuccessSprite = Solid("Success");
    return model;
}

// Counts the hides, so a test can tell whether a timer still fired.
class CountingAlert : public Alert {
public:
    using Alert::Alert;
    int Hides = 0;
    // Both the tap and the timer end up here. The base call does the real hiding, so the toast
    // behaves as it would without the counter.
    void OnHide() override {
        ++Hides;
        Alert::OnHide();
    }
};

// Position, View and Tap all go through the view that Make stored, so a test has to call Make, or
// leave those helpers alone.
class AlertTest : public Testing::WorldFixture {
protected:
    // A view resting at Resting with its text and icon, and the alert over it. The first frame
    // has not run yet.
    CountingAlert* Make(std::shared_ptr<AlertModel> model, bool withTweener = false) {
        auto* rect = Engine::RectTransform::Create("View");
        rect->Place({0.5f, 1}, Resting, {600, 150});
        Engine::GameObject* object = &rect->GetGameObject();
        auto* text =
            Engine::RectTransform::Create("Message", object)->GetGameObject().AddComponent<Engine::Text>();
        auto* icon =
            Engine::RectTransform::Create("Icon", object)->GetGameObject().AddComponent<Engine::Image>();
        // The tweener is put on before the view and the alert are constructed, so it is already
        // there whenever they look for it. Without it the view jumps, and tests can compare exact
        // positions straight after Show.
        if (withTweener) object->AddComponent<Tweener::AnchoredPositionTweener>();
        _view = object->AddComponent<AlertView>(text, icon);
        // The alert sits on an object apart from the view, so a test can destroy the alert and
        // still read and tap the view.
        return Engine::GameObject::Create("Alert")->AddComponent<CountingAlert>(_view, std::move(model));
    }

    Vector2 Position() const { return _view->RectTransform()->AnchoredPosition(); }
    AlertView& View() const { return *_view; }
    // Presses the button directly, with no pointer position or hit test involved.
    void Tap() { _view->Button()->Press(); }

private:
    // Not owned, and null until Make runs.
    AlertView* _view = nullptr;
};

// The checks at 4.9 s and 5.1 s bracket the default standby time of 5 s, with a margin of several
// frames on each side.
TEST_F(AlertTest, WarningGoesToItsPlaceWithItsIconAndComesBackFiveSecondsLater) {
    auto model = ModelWithIcons();
    Alert* alert = Make(model);
    RunFrames(1);
    EXPECT_EQ(alert->InitialPosition(), Resting);

    alert->Show("No Videos", AlertType::Warning);
    EXPECT_TRUE(alert->IsShow());
    // No frame has run since Show: without a tweener the move happens inside the call.
    EXPECT_EQ(Position(), Vector2(0, -180));
    EXPECT_EQ(View().Icon(), model->WarningSprite);
    EXPECT_EQ(View().Message(), "No Videos");

    RunSeconds(4.9f);
    EXPECT_TRUE(alert->IsShow());
    EXPECT_EQ(Position(), Vector2(0, -180));
    RunSeconds(0.2f);
    EXPECT_FALSE(alert->IsShow());
    EXPECT_EQ(Position(), Resting);
}

TEST_F(AlertTest, EachTypeShowsItsOwnIconAndAnUnknownOneNone) {
    auto model = ModelWithIcons();
    Alert* alert = Make(model);
    RunFrames(1);
    // The values 7 and -1 lie outside the known types, one above and one below, and must give no
    // icon.
    const struct {
        AlertType Type;
        std::shared_ptr<Engine::Sprite> Icon;
    } cases[] = {
        {AlertType::Warning, model->WarningSprite}, {AlertType::Error, model->ErrorSprite},
        {AlertType::Info, model->InfoSprite},       {AlertType::Success, model->SuccessSprite},
        {static_cast<AlertType>(7), nullptr},       {static_cast<AlertType>(-1), nullptr},
    };
    // One alert serves all cases and is never hidden in between, so each Show also has to replace
    // what the last one left. The step from Success to 7 checks that an old icon is cleared.
    for (const auto& c : cases) {
        alert->Show("Notice " + Engine::EnumName(c.Type), c.Type);
        EXPECT_EQ(View().Icon(), c.Icon) << Engine::EnumName(c.Type);
        // No icon: the image is off rather than an empty square beside the message.
        EXPECT_EQ(View().IconImage()->Enabled(), c.Icon != nullptr) << Engine::EnumName(c.Type);
        EXPECT_EQ(View().Message(), "Notice " + Engine::EnumName(c.Type));
        EXPECT_TRUE(alert->IsShow());
    }
}

TEST_F(AlertTest, ShowWithASpriteUsesThatSprite) {
    Alert* alert = Make(ModelWithIcons());
    RunFrames(1);
    auto own = Solid("Own");
    alert->Show("Level 5 is loaded.", own);
    EXPECT_EQ(View().Icon(), own);
    // A null sprite right after a real one: the earlier icon has to go and the image has to turn
    // off.
    alert->Show("No icon", std::shared_ptr<Engine::Sprite>());
    EXPECT_EQ(View().Icon(), nullptr);
    EXPECT_FALSE(View().IconImage()->Enabled());
}

// Show runs at 0 s and again at 3 s. The second call starts the wait afresh, so the toast leaves
// at 8 s instead of 5 s; the checks fall at 7.9 s and 8.1 s.
TEST_F(AlertTest, SecondShowReplacesTheNoticeAndStaysFiveSecondsFromIt) {
    auto model = ModelWithIcons();
    Alert* alert = Make(model);
    RunFrames(1);
    alert->Show("first", AlertType::Warning);
    RunSeconds(3);
    alert->Show("second", AlertType::Error);
    EXPECT_EQ(View().Message(), "second");
    EXPECT_EQ(View().Icon(), model->ErrorSprite);
    EXPECT_EQ(Position(), Vector2(0, -180));

    RunSeconds(4.9f); // 7.9 s after the first: its timer would have ended long ago
    EXPECT_TRUE(alert->IsShow());
    RunSeconds(0.2f);
    EXPECT_FALSE(alert->IsShow());
    // The second Show came while the view stood at (0, -180). Coming back to Resting proves that
    // it did not take that place for the initial one.
    EXPECT_EQ(Position(), Resting);
}

TEST_F(AlertTest, TapSendsItBackAtOnceAndThePendingTimerDoesNothing) {
    CountingAlert* alert = Make(ModelWithIcons());
    RunFrames(1);
    alert->Show("No Internet connection", AlertType::Warning);
    RunSeconds(1);
    Tap();
    EXPECT_FALSE(alert->IsShow());
    EXPECT_EQ(Position(), Resting);
    EXPECT_EQ(alert->Hides, 1);

    // This runs to 7 s after Show, past the 5 s at which the timer would have fired. A count still
    // at 1 means no second hide came.
    RunSeconds(6);
    EXPECT_EQ(alert->Hides, 1);
    EXPECT_EQ(Position(), Resting);
}

TEST_F(AlertTest, StandbyTimeZeroStaysUntilTapped) {
    auto model = ModelWithIcons();
    // Zero means no timer at all, not a toast that leaves at once.
    model->StandbyTime = 0;
    CountingAlert* alert = Make(model);
    RunFrames(1);
    alert->Show("Admin mode is activated.", AlertType::Success);
    RunSeconds(30);
    EXPECT_TRUE(alert->IsShow());
    EXPECT_EQ(Position(), Vector2(0, -180));
    EXPECT_EQ(alert->Hides, 0);
    Tap();
    EXPECT_FALSE(alert->IsShow());
    EXPECT_EQ(Position(), Resting);
}

// The checks at 1.4 s and 1.6 s bracket the model's 1.5 s. The x of 40 shows that both coordinates
// are taken from the model.
TEST_F(AlertTest, ModelPositionAndStandbyTimeAreHonoured) {
    auto model = ModelWithIcons();
    model->Position = {40, -320};
    model->StandbyTime = 1.5f;
    Alert* alert = Make(model);
    RunFrames(1);
    alert->Show("Level is created.", AlertType::Success);
    EXPECT_EQ(Position(), Vector2(40, -320));
    RunSeconds(1.4f);
    EXPECT_TRUE(alert->IsShow());
    RunSeconds(0.2f);
    EXPECT_FALSE(alert->IsShow());
}

// OnHide can be called from outside, without a tap or the timer, and has the same effect as they
// do.
TEST_F(AlertTest, DirectHideSendsItBack) {
    Alert* alert = Make(ModelWithIcons());
    RunFrames(1);
    alert->Show("x", AlertType::Info);
    alert->OnHide();
    EXPECT_FALSE(alert->IsShow());
    EXPECT_EQ(Position(), Resting);
}

TEST_F(AlertTest, SlidesThroughTheViewsTweener) {
    Alert* alert = Make(ModelWithIcons(), true);
    RunFrames(1);
    alert->Show("No Videos", AlertType::Warning);
    // Six frames of the 60 per second clock. The view must be somewhere between the two ends, so
    // neither position may match.
    RunFrames(6); // 0.1 s of the 0.3 s slide
    EXPECT_NE(Position(), Resting);
    EXPECT_NE(Position(), Vector2(0, -180));
    RunSeconds(0.3f);
    EXPECT_NEAR(Position().y, -180, 0.01f);

    // The clock now stands at 0.1 + 0.3 + 4.8 = 5.2 s, which is 0.2 s into the 0.3 s slide back.
    // IsShow turns false when that slide begins, not when it ends.
    RunSeconds(4.8f); // the timer ends 5 s after Show
    EXPECT_FALSE(alert->IsShow());
    EXPECT_NE(Position(), Resting); // on its way back
    RunSeconds(0.4f);
    EXPECT_NEAR(Position().y, Resting.y, 0.01f);
}

// The resting place has to be known before Show moves the view. If it were read only at the first
// frame, it would be (0, -180) and the toast would never leave the screen.
TEST_F(AlertTest, ShowBeforeTheFirstFrameStillComesBackToWhereTheViewRested) {
    Alert* alert = Make(ModelWithIcons());
    alert->Show("Level 3 is loaded.", AlertType::Success); // the same frame the scene was made
    EXPECT_EQ(Position(), Vector2(0, -180));
    RunSeconds(5.1f);
    EXPECT_FALSE(alert->IsShow());
    EXPECT_EQ(alert->InitialPosition(), Resting);
    EXPECT_EQ(Position(), Resting);
}

// With a null model, Model() still returns a usable one holding the defaults. The notice shows and
// moves as usual, only without an icon.
TEST_F(AlertTest, WithoutAModelTheDefaultsApplyWithoutIcons) {
    Alert* alert = Make(nullptr);
    RunFrames(1);
    EXPECT_EQ(alert->Model().StandbyTime, 5);
    EXPECT_EQ(alert->Model().Position, Vector2(0, -180));
    alert->Show("x", AlertType::Warning);
    EXPECT_EQ(View().Icon(), nullptr);
    EXPECT_EQ(Position(), Vector2(0, -180));
}

TEST_F(AlertTest, IsTheProviderTheServiceWrappersFind) {
    Alert* alert = Make(ModelWithIcons());
    RunFrames(1);
    // The capture starts before the wrapper is made, so a message about falling back to the dummy
    // would be caught whether it came on creation or on Show.
    Testing::LogCapture log;
    AlertService wrapper;
    EXPECT_FALSE(wrapper.UsesDummy());
    wrapper.Show("Booster Hammer Info", AlertType::Info);
    EXPECT_TRUE(alert->IsShow());
    EXPECT_EQ(View().Message(), "Booster Hammer Info");
    EXPECT_FALSE(log.Contains("Dummy Alert"));
}

// The view and its button outlive the alert. Neither the tap nor the end of the 5 s wait may call
// into the destroyed component, and from here on the alert pointer must not be used.
TEST_F(AlertTest, DestroyedAlertStopsListeningAndItsTimer) {
    Alert* alert = Make(ModelWithIcons());
    RunFrames(1);
    alert->Show("x", AlertType::Info);
    Engine::DestroyImmediate(alert);
    Tap();
    RunSeconds(6);
    EXPECT_EQ(Position(), Vector2(0, -180)); // nobody is left to move it
}

// Name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores, as GoogleTest requires.
struct ButtonCase {
    const char* Name;
    bool OwnButton;
};

class AlertViewButton : public Testing::WorldFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(AlertViewButton, TapOnTheViewRaisesClickOnce) {
    auto* object = &Engine::RectTransform::Create("View")->GetGameObject();
    // The object's own button has to be there before the view is added: the view takes an existing
    // button and adds one only when there is none. Either way exactly one remains.
    Engine::Button* own = GetParam().OwnButton ? object->AddComponent<Engine::Button>() : nullptr;
    auto* view = object->AddComponent<AlertView>();
    ASSERT_NE(view->Button(), nullptr);
    if (own) {
        EXPECT_EQ(view->Button(), own);
    }
    EXPECT_EQ(object->GetComponents<Engine::Button>().size(), 1u);
    // Holds in both cases, so the view also sets this on a button it did not create.
    EXPECT_EQ(view->Button()->GetTransition(), Engine::Selectable::Transition::None);
    int clicks = 0;
    view->Click.Add([&] { ++clicks; });
    view->Button()->Press();
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AlertViewButton,
                         ::testing::Values(ButtonCase{"OwnButton", true}, ButtonCase{"AddedButton", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A view built without text and image accepts the setters as no-ops, and its getters answer with
// an empty message and a null icon.
TEST_F(AlertTest, ViewWithoutPartsIgnoresMessageAndIcon) {
    auto* view = Engine::RectTransform::Create("Bare")->GetGameObject().AddComponent<AlertView>();
    view->SetMessage("x");
    view->SetIcon(Solid("Icon"));
    EXPECT_EQ(view->Message(), "");
    EXPECT_EQ(view->Icon(), nullptr);
}

TEST_F(AlertTest, TemplateMakesAToastOverEverythingWithTheGamesLook) {
    Alert::RegisterTemplates();
    Alert* alert = Engine::Templates::Instantiate<Alert>(std::string(Alert::TemplateName));
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->View(), nullptr);
    // The canvas is on the alert's own object, with the view apart from it.
    EXPECT_EQ(alert->GetComponent<Engine::Canvas>()->SortingOrder(), Alert::SortingOrder);
    EXPECT_NE(alert->View()->GetComponent<Tweener::AnchoredPositionTweener>(), nullptr);
    RunFrames(1);
    EXPECT_EQ(alert->InitialPosition(), AlertView::RestingPosition);
    // Resting above the top edge: its bottom edge is higher than the screen's top.
    EXPECT_GT(AlertView::RestingPosition.y - AlertView::Size.y / 2, 0);

    const AlertModel& model = alert->Model();
    // Four entries in a set of pointers mean that no two types share a sprite. A single null would
    // count as an entry too, so it is ruled out separately.
    std::set<Engine::Sprite*> icons{model.WarningSprite.get(), model.ErrorSprite.get(),
                                    model.InfoSprite.get(), model.SuccessSprite.get()};
    EXPECT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons.count(nullptr), 0u);
    EXPECT_EQ(model.StandbyTime, 5);
    EXPECT_EQ(model.Position, Vector2(0, -180));

    EXPECT_NE(Engine::Templates::Instantiate<AlertView>(std::string(AlertView::TemplateName)), nullptr);
}

// Needs no world, so it is a plain test without the fixture.
TEST(GameAlertModelTest, UnknownTypeHasNoBadge) {
    EXPECT_EQ(Quillo::GameAlertModel::CreateBadge(static_cast<AlertType>(9)), nullptr);
}

} // namespace
