// The popup stack on the fixed clock: templates by class name and the error for a missing one,
// stacking with only the top popup shown, the shared glass and its taps (closable from outside or
// not, one popup per tap), Close with and without popups, and the order of Closed listeners.
#include "framework/ui/popups/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Vesk::UI;

namespace {

// The type name is the full dotted one; the part after the last dot is the name its template is
// registered under.
class QuizPopupView : public PopupView {
public:
    QUILLO_TYPE_NAME("Testing.Popups.QuizPopupView")
    int Answers = 0; // state a hidden popup must keep
};

class NoticePopupView : public PopupView {
public:
    QUILLO_TYPE_NAME("Testing.Popups.NoticePopupView")
};

// Its template holds a QuizPopupView: shown as this class it is the wrong one.
class MislabelledPopupView : public PopupView {
public:
    QUILLO_TYPE_NAME("Testing.Popups.MislabelledPopupView")
};

// No template is registered for this class, and the tests for a missing template depend on that.
class MissingPopupView : public PopupView {
public:
    QUILLO_TYPE_NAME("Testing.Popups.MissingPopupView")
};

// Builds what a template gives: a placed object with an image and the popup component on it. The
// class is a parameter so that a template can be registered under the name of another class.
template <class T> Engine::GameObject* BuildPopup(Engine::GameObject* parent) {
    auto* rect = Engine::RectTransform::Create("Popup", parent);
    rect->Place({0.5f, 0.5f}, {}, {600, 400});
    rect->GetGameObject().AddComponent<Engine::Image>();
    rect->GetGameObject().AddComponent<T>();
    return &rect->GetGameObject();
}

class PopupManagerTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Templates are registered by short class name, without the dotted prefix of the type
        // name.
        Engine::Templates::Register("QuizPopupView", &BuildPopup<QuizPopupView>);
        Engine::Templates::Register("NoticePopupView", &BuildPopup<NoticePopupView>);
        Engine::Templates::Register("MislabelledPopupView", &BuildPopup<QuizPopupView>);
        // A template that loads but has no popup component on it, for the cast failure in the
        // untyped Show.
        Engine::Templates::Register("PlainPanel", [](Engine::GameObject* parent) {
            return &Engine::RectTransform::Create("PlainPanel", parent)->GetGameObject();
        });
        auto* canvas = Engine::GameObject::Create("UI")->AddComponent<Engine::Canvas>();
        auto* rect = Engine::RectTransform::Create("Popups", &canvas->GetGameObject());
        // The placement values all differ from each other, so a field left out or swapped when the
        // manager copies them shows up in the placement test. They are set before the manager is
        // added, so it finds them in place.
        rect->SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
        rect->SetAnchoredPosition({5, -7});
        rect->SetSizeDelta({-10, 20});
        auto model = std::make_shared<PopupModel>();
        // Differs from the model's default colour, so the glass can only match it by taking it
        // from this model.
        model->GlassColor = Engine::Color(0.1f, 0.2f, 0.3f, 0.5f);
        _manager = rect->GetGameObject().AddComponent<PopupManager>(model);
    }
    void TearDown() override {
        // The names must match those registered in SetUp; one left out would stay registered after
        // the test.
        for (const char* name : {"QuizPopupView", "NoticePopupView", "MislabelledPopupView", "PlainPanel"})
            Engine::Templates::Unregister(name);
        WorldFixture::TearDown();
    }

    PopupManager& Manager() { return *_manager; }
    bool GlassOn() { return Manager().Glass()->Enabled(); }
    // Presses the button directly, so no pointer position or hit test plays a part.
    void TapGlass() { Manager().Glass()->GetComponent<Engine::Button>()->Press(); }
    // Counts the objects in the scene, not the entries of the stack. A closed popup leaves the
    // stack at once but its object only goes with a later frame, so tests run one before they
    // count.
    size_t ContainerChildren() { return Manager().Container()->GetTransform().ChildCount(); }

private:
    PopupManager* _manager = nullptr;
};

TEST_F(PopupManagerTest, GlassAndContainerTakeTheManagersPlacementWithTheGlassBeneath) {
    Engine::Transform& own = Manager().GetTransform();
    // Stops here on a wrong count, as the children are then read by index.
    ASSERT_EQ(own.ChildCount(), 2u);
    // The order of the children decides what lies on top: the glass comes first and so stays
    // beneath the popups in the container.
    EXPECT_EQ(own.GetChild(0)->Owner().Name(), "Glass");
    EXPECT_EQ(own.GetChild(1)->Owner().Name(), "Container");
    for (size_t i = 0; i < 2; ++i) {
        auto* rect = own.GetChild(i)->Owner().GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0.1f, 0.2f));
        EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(0.9f, 0.8f));
        EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(5, -7));
        EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(-10, 20));
    }
    EXPECT_EQ(Manager().Glass()->GetColor(), Engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_FALSE(GlassOn());
    // With no transition, a press does not alter the look of the glass.
    EXPECT_EQ(Manager().Glass()->GetComponent<Engine::Button>()->GetTransition(),
              Engine::Selectable::Transition::None);
    EXPECT_EQ(PopupModel().GlassColor, Engine::Color(0, 0, 0, 0.3f));
}

TEST_F(PopupManagerTest, ShowPlacesTheTemplateOfTheClassNameAboveTheGlassAndRaisesShowed) {
    std::vector<Engine::Component*> showed;
    // Added before the first Show, since the event is raised during that call.
    Manager().Showed.Add([&](Engine::Component* popup) { showed.push_back(popup); });
    // Not closable from outside, yet the glass comes on: that flag governs the response to taps,
    // not whether the glass is shown.
    auto* popup = Manager().Show<QuizPopupView>(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTransform().Parent(), &Manager().Container()->GetTransform());
    EXPECT_TRUE(popup->Visibility());
    EXPECT_TRUE(GlassOn());
    EXPECT_EQ(showed, std::vector<Engine::Component*>{popup});
    // The untyped form takes the full name and loads by the short one.
    PopupView* notice = Manager().Show("Testing.Popups.NoticePopupView", true);
    // The object is really of the class the full name stands for, so the right template was found
    // from its last part.
    EXPECT_NE(dynamic_cast<NoticePopupView*>(notice), nullptr);
    EXPECT_EQ(showed.size(), 2u);
}

struct MissingCase {
    const char* typeName;
    const char* message;
};

TEST_F(PopupManagerTest, MissingTemplateFailsWithTheShortNameAndChangesNothing) {
    // The message names the part after the last dot. A name without a dot, like the third, is used
    // whole.
    const MissingCase cases[] = {
        {"Testing.Popups.MissingPopupView", "MissingPopupView not found."},
        {"Vesk.Quillo.SettingsPopupView", "SettingsPopupView not found."},
        {"ShopPopupView", "ShopPopupView not found."},
    };
    // Gives the failing calls something to disturb: one popup that a tap may close.
    Manager().Show<QuizPopupView>(true);
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.typeName);
        try {
            Manager().Show(c.typeName, false);
            // Reached only when Show did not throw. It records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no failure";
        } catch (const PopupNotFound& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(Manager().GetPopups().size(), 1u);
        // The failing call passed false, so a change made before the failure and left in place
        // would show here as a glass that no longer closes.
        EXPECT_TRUE(Manager().IsGlassClosing());
        EXPECT_EQ(ContainerChildren(), 1u);
    }
    try {
        // The typed form fails with the same exception and the same short name.
        Manager().Show<MissingPopupView>(false);
        ADD_FAILURE() << "no failure";
    } catch (const PopupNotFound& error) {
        EXPECT_STREQ(error.what(), "MissingPopupView not found.");
    }
}

TEST_F(PopupManagerTest, MissingTemplateOnAnEmptyStackLeavesTheGlassOff) {
    EXPECT_THROW(Manager().Show<MissingPopupView>(true), PopupNotFound);
    EXPECT_FALSE(GlassOn());
    EXPECT_TRUE(Manager().GetPopups().empty());
}

TEST_F(PopupManagerTest, TemplateOfAnotherClassIsAnInvalidCastAndLeavesNothingBehind) {
    // The template loads but holds a QuizPopupView, which is not the class asked for. The failure
    // is a cast error and not PopupNotFound, as there was a template.
    EXPECT_THROW(Manager().Show<MislabelledPopupView>(true), std::bad_cast);
    EXPECT_THROW(Manager().Show("PlainPanel", true), std::bad_cast);
    // No frame has run, so the object built from the wrong template must already be out of the
    // container when the exception arrives.
    EXPECT_EQ(ContainerChildren(), 0u);
    EXPECT_FALSE(GlassOn());
    EXPECT_TRUE(Manager().GetPopups().empty());
}

TEST_F(PopupManagerTest, GlassTapClosesOneClosablePopupAndRunsItsListenersOnce) {
    auto* popup = Manager().Show<QuizPopupView>(true);
    // Turns null once the popup is destroyed, so it can be asked after that where the plain
    // pointer could not.
    Engine::Ref<QuizPopupView> handle(popup);
    int closed = 0;
    popup->Closed.Add([&] { ++closed; });
    TapGlass();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(GlassOn());
    // The stack is empty right after the tap; the object itself is gone only after the frame that
    // follows.
    EXPECT_TRUE(Manager().GetPopups().empty());
    RunFrames(1);
    EXPECT_EQ(handle.Get(), nullptr);
    TapGlass(); // nothing left: nothing happens
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupManagerTest, GlassTapClosesOnlyTheClosableTopAndThenDoesNothing) {
    // Each popup keeps its own flag: this one ignores taps on the glass, the one above it accepts
    // them.
    auto* lower = Manager().Show<QuizPopupView>(false);
    auto* top = Manager().Show<NoticePopupView>(true);
    int lowerClosed = 0, topClosed = 0;
    lower->Closed.Add([&] { ++lowerClosed; });
    top->Closed.Add([&] { ++topClosed; });
    EXPECT_FALSE(lower->Visibility());
    TapGlass();
    EXPECT_EQ(topClosed, 1);
    EXPECT_EQ(lowerClosed, 0);
    // The popup below is shown again within the same tap, and the glass stays on for it.
    EXPECT_TRUE(lower->Visibility());
    EXPECT_TRUE(GlassOn());
    // After the top is gone the glass follows the flag of the lower popup, so none of these taps
    // may close it.
    for (int i = 0; i < 3; ++i)
        TapGlass();
    RunFrames(1);
    EXPECT_EQ(lowerClosed, 0);
    EXPECT_EQ(Manager().GetPopups(), std::vector<IPopupView*>{lower});
    EXPECT_TRUE(lower->Visibility());
}

TEST_F(PopupManagerTest, EachTapClosesExactlyOnePopupOfManyClosableOnes) {
    std::vector<PopupView*> popups;
    for (int i = 0; i < 4; ++i)
        popups.push_back(Manager().Show<QuizPopupView>(true));
    for (int shown = 4; shown > 0; --shown) {
        EXPECT_EQ(Manager().GetPopups().size(), static_cast<size_t>(shown));
        // Closes the last popup still in the list. With four shown, popups[2] must be visible
        // afterwards.
        TapGlass();
        EXPECT_EQ(Manager().GetPopups().size(), static_cast<size_t>(shown - 1));
        // After the last tap none is left below, and the index would be out of range.
        if (shown > 1) {
            EXPECT_TRUE(popups[shown - 2]->Visibility());
        }
    }
    EXPECT_FALSE(GlassOn());
}

TEST_F(PopupManagerTest, OnlyTheTopOfThreeIsShownAndTheMiddleComesBackWithItsState) {
    auto* lowest = Manager().Show<QuizPopupView>(false);
    auto* middle = Manager().Show<QuizPopupView>(false);
    // A value set before the popup is covered, read again after it comes back. It would be lost if
    // covering destroyed the popup and made a new one.
    middle->Answers = 7;
    auto* top = Manager().Show<NoticePopupView>(false);
    RunFrames(2);
    EXPECT_FALSE(lowest->Visibility());
    EXPECT_FALSE(middle->Visibility());
    EXPECT_TRUE(top->Visibility());
    // Hidden, not deactivated.
    EXPECT_TRUE(middle->GetGameObject().ActiveSelf());
    // GetPopups lists from the top down, so the popup shown last comes first.
    EXPECT_EQ(Manager().GetPopups(), (std::vector<IPopupView*>{top, middle, lowest}));

    Manager().Close();
    EXPECT_TRUE(middle->Visibility());
    // Closing brings back just the next popup; those further down stay hidden.
    EXPECT_FALSE(lowest->Visibility());
    EXPECT_EQ(middle->Answers, 7);
    EXPECT_EQ(Manager().GetPopups(), (std::vector<IPopupView*>{middle, lowest}));
}

TEST_F(PopupManagerTest, SameClassTwiceStacksTwoInstancesClosedSeparately) {
    auto* first = Manager().Show<QuizPopupView>(true);
    auto* second = Manager().Show<QuizPopupView>(true);
    // Show builds a new instance each time, even for a class already on the stack.
    EXPECT_NE(first, second);
    EXPECT_EQ(ContainerChildren(), 2u);
    int firstClosed = 0, secondClosed = 0;
    first->Closed.Add([&] { ++firstClosed; });
    second->Closed.Add([&] { ++secondClosed; });
    // Closing through the popup itself runs its listeners, the stack's own among them, which is
    // how the stack learns of it.
    second->OnClose();
    EXPECT_EQ(secondClosed, 1);
    EXPECT_EQ(firstClosed, 0);
    EXPECT_EQ(Manager().GetPopups(), std::vector<IPopupView*>{first});
    first->OnClose();
    EXPECT_EQ(firstClosed, 1);
    EXPECT_TRUE(Manager().GetPopups().empty());
    RunFrames(1);
    EXPECT_EQ(ContainerChildren(), 0u);
}

// A popup under the top one that asks to close (a routine of its own, a timer) leaves alone: the
// top stays on top and shown, with the glass and its tap response as they were.
TEST_F(PopupManagerTest, APopupBelowTheTopThatAsksToCloseClosesOnlyItself) {
    // The two lower popups ignore taps and only the top accepts them, so the checks below can tell
    // whose flag the glass follows.
    auto* lowest = Manager().Show<QuizPopupView>(false);
    auto* middle = Manager().Show<QuizPopupView>(false);
    auto* top = Manager().Show<NoticePopupView>(true);
    int middleClosed = 0;
    middle->Closed.Add([&] { ++middleClosed; });
    middle->OnClose();
    EXPECT_EQ(middleClosed, 1);
    EXPECT_EQ(Manager().GetPopups(), (std::vector<IPopupView*>{top, lowest}));
    EXPECT_TRUE(top->Visibility());
    // Its neighbour above is gone, but it is still not the top and so must not appear.
    EXPECT_FALSE(lowest->Visibility());
    EXPECT_TRUE(GlassOn());
    // Still the flag of the top popup; closing another must not replace it.
    EXPECT_TRUE(Manager().IsGlassClosing());
    RunFrames(1);
    // Three objects less the one closed. The frame before lets the destroyed object leave the
    // container.
    EXPECT_EQ(ContainerChildren(), 2u);

    // The stack goes on as usual: the top closes and the lowest comes back.
    TapGlass();
    EXPECT_EQ(Manager().GetPopups(), std::vector<IPopupView*>{lowest});
    EXPECT_TRUE(lowest->Visibility());
    // The glass takes over the flag of the popup now on top, which was shown as not closable.
    EXPECT_FALSE(Manager().IsGlassClosing());
    lowest->OnClose();
    EXPECT_TRUE(Manager().GetPopups().empty());
    EXPECT_FALSE(GlassOn());
}

TEST_F(PopupManagerTest, GetPopupsOfAnEmptyStackIsEmpty) {
    EXPECT_TRUE(Manager().GetPopups().empty());
}

TEST_F(PopupManagerTest, CloseTwiceClosesTwoWithoutRaisingClosed) {
    auto* lower = Manager().Show<QuizPopupView>(true);
    auto* upper = Manager().Show<NoticePopupView>(true);
    int closed = 0;
    lower->Closed.Add([&] { ++closed; });
    upper->Closed.Add([&] { ++closed; });
    // Closing through the manager takes the top popup off without raising Closed. Code that must
    // hear of a close by its listener needs OnClose on the popup or a tap on the glass.
    Manager().Close();
    Manager().Close();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(Manager().GetPopups().empty());
    EXPECT_FALSE(GlassOn());
    // With the stack empty the flag falls back to false, though both popups had been closable.
    EXPECT_FALSE(Manager().IsGlassClosing());
}

TEST_F(PopupManagerTest, CloseOnAnEmptyStackOnlyTurnsTheGlassOff) {
    // Turned on by hand, since an empty stack would have it off already and the call would show no
    // effect.
    Manager().Glass()->SetEnabled(true);
    Manager().Close();
    EXPECT_FALSE(GlassOn());
}

TEST_F(PopupManagerTest, TheStacksListenerRunsBeforeTheCallersAndOnlyOnce) {
    auto* popup = Manager().Show<QuizPopupView>(false);
    // Starts at a size the stack cannot have here, so a listener that never ran would be noticed.
    size_t stackedDuringListener = 99;
    popup->Closed.Add([&] { stackedDuringListener = Manager().GetPopups().size(); });
    // One listener is the stack's own, added by Show, and the other is the one added just above.
    EXPECT_EQ(popup->Closed.ListenerCount(), 2u);
    popup->OnClose();
    // Zero means the stack had already removed the popup when the caller's listener ran, so a
    // listener sees the state after the close and may show another popup.
    EXPECT_EQ(stackedDuringListener, 0u);
    // The stack let go of the popup: a repeated request no longer closes anything else.
    auto* next = Manager().Show<NoticePopupView>(false);
    // No frame has run since the close, so the old popup object still exists and can be asked
    // again.
    popup->OnClose();
    EXPECT_EQ(Manager().GetPopups(), std::vector<IPopupView*>{next});
}

TEST_F(PopupManagerTest, PopupOnCloseRaisesClosedForEachListenerAndNothingWithoutOne) {
    // Made without a manager, so no stack listens to it and only the test's own listeners count.
    auto* popup = Engine::GameObject::Create("Loose")->AddComponent<QuizPopupView>();
    popup->OnClose(); // nobody listens: nothing to do, no failure
    int closed = 0;
    // The token names this one listener, so that it can be removed later without touching the
    // other.
    Engine::EventToken token = popup->AddClosed([&] { ++closed; });
    popup->AddClosed([&] { ++closed; });
    popup->OnClose();
    EXPECT_EQ(closed, 2);
    popup->RemoveClosed(token);
    popup->OnClose();
    // Two listeners raised the count to 2; with one removed, the next close adds a single step to
    // 3.
    EXPECT_EQ(closed, 3);
    // OnClose only raises the event. Hiding and destroying are up to whoever listens, so a popup
    // without a stack stays visible.
    EXPECT_TRUE(popup->Visibility());
}

} // namespace
