/*
 * Checks the rules goals live by: a goal asks its condition until it is met and then stays met, a
 * list of goals goes through JSON by a type number, and an evaluator asks its goals in order.
 * Fakes let a test move the step count by hand and script a goal's answer while counting the
 * questions. Game modes are components on a game object of the test world, so destroying that
 * object is how a goal loses its game mode.
 */
#include "game/data/goals/GoalType.h"
#include "game/data/goals/GoalsEvaluator.h"
#include "game/data/goals/StepEndedGoal.h"

#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Vesk::Quillo;

// A game mode as goals see it: a component with a step count.
class FakeGameMode : public Engine::Component, public IGoalGameMode {
public:
    int32_t Step() const override { return CurrentStep; }
    int32_t CurrentStep = 0;
};

// A goal whose answer the test sets, counting how often it was asked.
class ScriptedGoal : public Goal {
public:
    bool Answer = false;
    int Asked = 0;

protected:
    bool OnExecute() override {
        ++Asked;
        return Answer;
    }
};

class GoalTest : public Testing::WorldFixture {
protected:
    FakeGameMode* MakeGameMode() {
        return Engine::GameObject::Create("GameMode")->AddComponent<FakeGameMode>();
    }
};

TEST_F(GoalTest, StepGoalIsMetWhenTheStepReachesItsNumberAndStaysMet) {
    FakeGameMode* mode = MakeGameMode();
    StepEndedGoal goal;
    goal.NumberOfSteps = 8;
    goal.Initialize(mode);
    mode->CurrentStep = 7;
    EXPECT_FALSE(goal.Execute());
    EXPECT_FALSE(goal.IsCompleted());
    mode->CurrentStep = 8;
    EXPECT_TRUE(goal.Execute());
    // Back below 8: a goal that compared the step afresh would answer false here.
    mode->CurrentStep = 0;
    EXPECT_TRUE(goal.Execute());
    EXPECT_TRUE(goal.IsCompleted());
}

TEST_F(GoalTest, CompletedGoalIsNotAskedAgain) {
    ScriptedGoal goal;
    goal.Answer = true;
    EXPECT_TRUE(goal.Execute());
    goal.Answer = false;
    EXPECT_TRUE(goal.Execute());
    // One call in all, so the second Execute answered without reaching OnExecute.
    EXPECT_EQ(goal.Asked, 1);
}

TEST_F(GoalTest, StepGoalWithoutALiveGameModeCountsNoSteps) {
    FakeGameMode* mode = MakeGameMode();
    StepEndedGoal goal;
    EXPECT_EQ(goal.NumberOfSteps, 10);
    goal.Initialize(mode);
    mode->CurrentStep = 12;
    EXPECT_EQ(goal.Step(), 12);
    // From here on mode dangles and must not be used. The goal reads 0 steps instead of keeping
    // the 12 it saw, and 0 of 10 leaves it unmet.
    Engine::DestroyImmediate(&mode->GetGameObject());
    EXPECT_EQ(goal.Step(), 0);
    EXPECT_FALSE(goal.Execute());
}

TEST_F(GoalTest, GoalListIsWrittenWithTheTypeFirstAndReadsBack) {
    std::vector<std::shared_ptr<Goal>> goals{std::make_shared<StepEndedGoal>()};
    static_cast<StepEndedGoal&>(*goals[0]).NumberOfSteps = 8;
    EXPECT_EQ(Engine::ToJsonText(goals), R"([{"Type":0,"NumberOfSteps":8,"IsCompleted":false}])");

    std::vector<std::shared_ptr<Goal>> read;
    // Reading does not depend on the key order: Type comes last here, and the unknown key Extra is
    // passed over.
    ASSERT_TRUE(Engine::FromJsonText(R"([{"IsCompleted":true,"Extra":1,"NumberOfSteps":8,"Type":0}])", read));
    ASSERT_EQ(read.size(), 1u);
    auto step = std::dynamic_pointer_cast<StepEndedGoal>(read[0]);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->NumberOfSteps, 8);
    EXPECT_TRUE(step->IsCompleted());
}

TEST_F(GoalTest, GoalWithoutTypeReadsAsNothing) {
    std::vector<std::shared_ptr<Goal>> read;
    ASSERT_TRUE(Engine::FromJsonText(R"([{"NumberOfSteps":8},{"Type":0}])", read));
    ASSERT_EQ(read.size(), 2u);
    // The entry keeps its place as a null, so code that walks a list read from JSON has to expect
    // null goals.
    EXPECT_EQ(read[0], nullptr);
    EXPECT_NE(read[1], nullptr);
}

TEST_F(GoalTest, GoalTypeNamingNoMemberFailsTheRead) {
    std::vector<std::shared_ptr<Goal>> read;
    std::string error;
    // A number outside GoalType fails the whole list, unlike a missing Type, which costs only its
    // own entry.
    EXPECT_FALSE(Engine::FromJsonText(R"([{"Type":7}])", read, &error));
    EXPECT_NE(error.find("GoalType not found."), std::string::npos) << error;
}

TEST_F(GoalTest, GoalClassMissingFromGoalTypeFailsTheWrite) {
    std::vector<std::shared_ptr<Goal>> goals{std::make_shared<ScriptedGoal>()};
    try {
        Engine::ToJsonText(goals);
        FAIL() << "written";
    } catch (const TypeNotListedError& error) {
        EXPECT_STREQ(error.what(), "ScriptedGoal has to be GoalType");
    }
}

TEST_F(GoalTest, EvaluatorIsMetWhenEveryGoalIsAndStopsAtTheFirstUnmet) {
    auto first = std::make_shared<ScriptedGoal>();
    auto second = std::make_shared<ScriptedGoal>();
    auto third = std::make_shared<ScriptedGoal>();
    GoalsEvaluator evaluator;
    // No goals means not met, rather than met for want of anything unmet.
    EXPECT_FALSE(evaluator.Evaluate());
    evaluator.Add(first);
    evaluator.Add(second);
    evaluator.Add(third);
    first->Answer = true;
    EXPECT_FALSE(evaluator.Evaluate());
    // first is met and second is not, so third is never asked.
    EXPECT_EQ(third->Asked, 0);
    second->Answer = third->Answer = true;
    EXPECT_TRUE(evaluator.Evaluate());
}

TEST_F(GoalTest, EvaluatorInitializesEveryGoal) {
    FakeGameMode* mode = MakeGameMode();
    auto a = std::make_shared<StepEndedGoal>();
    auto b = std::make_shared<StepEndedGoal>();
    GoalsEvaluator evaluator;
    evaluator.Add(a);
    evaluator.Add(b);
    evaluator.Initialize(mode);
    EXPECT_EQ(a->GameMode(), mode);
    EXPECT_EQ(b->GameMode(), mode);
}

TEST_F(GoalTest, EvaluatorListOperationsKeepOrderAndCompareByIdentity) {
    auto a = std::make_shared<StepEndedGoal>();
    auto b = std::make_shared<StepEndedGoal>();
    auto c = std::make_shared<StepEndedGoal>();
    StepEndedGoal equalButOther;
    GoalsEvaluator list;
    list.Add(a);
    list.Add(c);
    list.Insert(1, b);
    // Inserting at Count() appends: a, c becomes a, b, c and then a, b, c, a.
    list.Insert(3, a);
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_FALSE(list.IsReadOnly());
    EXPECT_EQ(list.IndexOf(b.get()), 1);
    EXPECT_EQ(list.IndexOf(&equalButOther), -1);
    EXPECT_FALSE(list.Contains(&equalButOther));
    // Only the first match goes, leaving b, c, a, so a is still found at 2.
    EXPECT_TRUE(list.Remove(a.get()));
    EXPECT_EQ(list.IndexOf(a.get()), 2);
    EXPECT_FALSE(list.Remove(&equalButOther));

    std::vector<GoalsEvaluator::GoalPtr> copy(5);
    list.CopyTo(copy, 1);
    EXPECT_EQ(copy[0], nullptr);
    EXPECT_EQ(copy[1], b);
    EXPECT_EQ(copy[2], c);
    EXPECT_EQ(copy[3], a);
    // Three slots from index 1 leave room for two of the three goals.
    std::vector<GoalsEvaluator::GoalPtr> tooShort(3);
    EXPECT_THROW(list.CopyTo(tooShort, 1), std::out_of_range);

    // Leaves c, a; Set then makes it b, a. Index 2 equals the count and is out of range for
    // reading, and 4 lies past the end even for Insert.
    list.RemoveAt(0);
    EXPECT_EQ(list[0], c);
    list.Set(0, b);
    EXPECT_EQ(list[0], b);
    EXPECT_THROW(list[2], std::out_of_range);
    EXPECT_THROW(list.Insert(4, a), std::out_of_range);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

} // namespace
