/*
 * Drives an Animator on a single game object and checks which state it is in, what it writes to
 * the transform or sprite renderer, and what it logs. The fixture hangs a two-state door
 * controller on the object and collects the names of entered states; some tests then swap in a
 * controller of their own. Parameters are set first and frames run afterwards, because a
 * transition is taken when the animator is evaluated and not inside SetBool.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataPath.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/WorldFixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using Engine::Animator;
using Engine::AnimatorController;
using Engine::AnimatorState;
using Engine::Vector3;

// The jail door: closed where it stands, open slid up by one unit over 0.2 s; closing is instant.
std::shared_ptr<AnimatorController> Door() {
    // No start state is named here: the tests find the animator in "Closed", the state added
    // first, before a frame has run.
    auto door = std::make_shared<AnimatorController>();
    door->AddBool("isOpen", false)
        .AddState({.Name = "Closed", .Pose = {.LocalPosition = Vector3{0, 0, 0}}})
        .AddState({.Name = "Open", .Pose = {.LocalPosition = Vector3{0, 1, 0}}, .Duration = 0.2f})
        .AddTransition("Closed", "Open", {{"isOpen", true}})
        .AddTransition("Open", "Closed", {{"isOpen", false}});
    return door;
}

class AnimatorTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        door = Engine::GameObject::Create("Door");
        animator = door->AddComponent<Animator>();
        animator->SetController(Door());
        // The listener is added after the controller is set, so entered holds only what happens
        // from here on. The tests compare the whole list, and an entry for the starting state
        // would upset them.
        animator->StateEntered.Add([this](const std::string& state) { entered.push_back(state); });
    }
    Engine::GameObject* door = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> entered;
};

TEST_F(AnimatorTest, BoolParameterOpensAndClosesTheDoor) {
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_FALSE(animator->GetBool("isOpen"));
    animator->SetBool("isOpen", true);
    EXPECT_TRUE(animator->IsInState("Closed")) << "transitions are taken in the animator's frame";
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_TRUE(animator->IsBlending());
    const float midway = door->GetTransform().LocalPosition().y;
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, 1.f);
    // The frame already run plus 0.2 s outlasts the 0.2 s blend, so the pose must now be exactly
    // the target and not merely close to it.
    RunSeconds(0.2f);
    EXPECT_FALSE(animator->IsBlending());
    EXPECT_EQ(door->GetTransform().LocalPosition(), (Vector3{0, 1, 0}));

    animator->SetBool("isOpen", false);
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_EQ(door->GetTransform().LocalPosition(), (Vector3{0, 0, 0})) << "no duration: at once";
    EXPECT_EQ(entered, (std::vector<std::string>{"Open", "Closed"}));
}

TEST_F(AnimatorTest, SettingTheSameValueAgainChangesNothing) {
    animator->SetBool("isOpen", false);
    RunFrames(3);
    EXPECT_TRUE(entered.empty());
    animator->SetBool("isOpen", true);
    // No frame runs between SetBool and this check, which shows that Evaluate alone is enough. The
    // three frames that follow must not enter "Open" a second time.
    animator->Evaluate();
    EXPECT_TRUE(animator->IsInState("Open")) << "Evaluate takes the transition now";
    RunFrames(3);
    EXPECT_EQ(entered, (std::vector<std::string>{"Open"}));
}

TEST_F(AnimatorTest, UnknownNamesAreReportedOnceAndIgnored) {
    Testing::LogCapture log;
    animator->SetBool("isClosed", true);
    animator->SetBool("isClosed", true);
    EXPECT_FALSE(animator->GetBool("isClosed"));
    EXPECT_FALSE(animator->HasParameter("isClosed"));
    EXPECT_EQ(log.Count("parameter \"isClosed\" does not exist"), 1u);

    auto broken = std::make_shared<AnimatorController>();
    // An empty source name stands for any state, so this transition is open to "Idle" as soon as
    // go is true; only its target is missing. The animator has to stay where it is, with one
    // message over both frames.
    broken->AddBool("go").AddState({.Name = "Idle"}).AddTransition("", "Nowhere", {{"go", true}});
    animator->SetController(broken);
    animator->SetBool("go", true);
    RunFrames(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(log.Count("no state \"Nowhere\""), 1u);
}

TEST_F(AnimatorTest, AnyStateTransitionsAndConditionsThatMustAllHold) {
    auto lamp = std::make_shared<AnimatorController>();
    lamp->AddBool("powered", false)
        .AddBool("switchedOn", false)
        .AddState({.Name = "Off", .Pose = {.LocalScale = Vector3{1, 1, 1}}})
        .AddState({.Name = "On", .Pose = {.LocalScale = Vector3{2, 2, 1}}})
        .AddTransition("Off", "On", {{"powered", true}, {"switchedOn", true}})
        .AddTransition("", "Off", {{"powered", false}});
    animator->SetController(lamp);
    // Both conditions lead to "On", so switchedOn alone leaves the lamp off. Later powered goes
    // false while switchedOn stays true, and as no transition is listed from "On" to "Off", only
    // the one with the empty source can bring it back.
    animator->SetBool("switchedOn", true);
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Off")) << "one condition of two";
    animator->SetBool("powered", true);
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("On"));
    EXPECT_EQ(door->GetTransform().LocalScale(), (Vector3{2, 2, 1}));
    animator->SetBool("powered", false);
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Off")) << "from any state";
}

TEST_F(AnimatorTest, StatesShowTheirSpriteAndColour) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("quillo-anim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "sprites");
    for (const char* name : {"AnimDoorClosed", "AnimDoorOpen"}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(IMG_SavePNG(surface, (folder / "sprites" / (std::string(name) + ".png")).c_str()), 0);
        SDL_FreeSurface(surface);
    }
    Engine::DataPath::SetDataDir(folder);

    auto* renderer = door->AddComponent<Engine::SpriteRenderer>();
    auto vault = std::make_shared<AnimatorController>();
    vault->AddBool("isOpen")
        .AddState(
            {.Name = "Closed", .Pose = {.Sprite = "AnimDoorClosed", .SpriteColor = Engine::Color::White()}})
        .AddState({.Name = "Open",
                   .Pose = {.Sprite = "AnimDoorOpen", .SpriteColor = Engine::Color(1, 1, 1, 0)},
                   .Duration = 0.5f})
        .AddTransition("Closed", "Open", {{"isOpen", true}});
    animator->SetController(vault);
    // No frame has run since SetController, so the starting state's pose must reach the renderer
    // at once. The renderer is added beforehand to be there for it.
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->Name(), "AnimDoorClosed");
    animator->SetBool("isOpen", true);
    RunFrames(1);
    EXPECT_EQ(renderer->GetSprite()->Name(), "AnimDoorOpen") << "the sprite changes on entry";
    EXPECT_GT(renderer->GetColor().a, 0.f) << "the colour fades over the duration";
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.f);

    // The data folder setting outlives this test's objects, so it is put back before the folder it
    // points to is deleted.
    Engine::DataPath::ResetForTests();
    std::filesystem::remove_all(folder);
}

} // namespace
