/*
 * Checks text formatting and the event type: placeholders are filled by position, floats are
 * written in their shortest form, and handlers added or removed during a raise count from the next
 * raise on.
 */
#include "engine/core/Event.h"
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace {

TEST(Format, PositionalPlaceholders) {
    struct Case {
        const char* pattern;
        std::string expected;
    } cases[] = {
        {"Coord = X: {0}, Y: {1}", "Coord = X: 3, Y: -1"},
        {"{1}{0}{1}", "-13-1"},
        {"{{0}} {0}", "{0} 3"},
        {"{5} stays", "{5} stays"},
    };
    // With the arguments 3 and -1, "{1}{0}{1}" becomes "-13-1". "{5}" has no argument and stays as
    // written.
    for (const auto& c : cases) EXPECT_EQ(Engine::Format(c.pattern, 3, -1), c.expected) << c.pattern;
}

TEST(Format, FloatsInShortestForm) {
    EXPECT_EQ(Engine::ToText(0.1f), "0.1");
    EXPECT_EQ(Engine::ToText(1.0f), "1");
    EXPECT_EQ(Engine::ToText(-2.5f), "-2.5");
}

TEST(Event, HandlersChangedDuringRaiseTakeEffectNextRaise) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    // The first handler is added before this token has its value, so it captures the variable by
    // reference.
    Engine::EventToken second = 0;
    Engine::EventToken first = event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Raise(1) is still running here, so "second 1" is recorded all the same and "added 1" is
        // not.
        event.Remove(second);
        event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    event.Remove(first);
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"added 2"}));
}

TEST(Event, RaisedOnlyWhenSomeoneListens) {
    Engine::Event<> event;
    EXPECT_FALSE(event.HasListeners());
    int count = 0;
    auto token = event.Add([&] { ++count; });
    EXPECT_TRUE(event.HasListeners());
    event.Raise();
    event.Remove(token);
    event.Raise();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(event.HasListeners());
}

} // namespace
