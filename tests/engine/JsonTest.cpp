/*
 * Checks how records become JSON text and come back. A record has one Fields template that hands
 * its keys and members to a visitor, and the same list serves both writing and reading. Reading
 * fills an existing object, so what it held before matters: absent keys keep their values and
 * lists grow. Wrong input makes FromJsonText return false with the path and the reason. Enums need
 * an EnumInfo table to be named, and a JsonConverter gives a type a form of its own.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// The gap before Rocket keeps its value, 4, apart from its place in the table, 2.
enum class Booster { Hammer = 0, Shuffle = 1, Rocket = 4 };

} // namespace

// A specialisation cannot be declared inside the unnamed namespace, which is therefore closed
// before this and opened again after it.
template <> struct Engine::EnumInfo<Booster> {
    static constexpr std::string_view Name = "Booster";
    static constexpr std::array<Engine::EnumEntry<Booster>, 3> Table{{
        {Booster::Hammer, "Hammer"},
        {Booster::Shuffle, "Shuffle"},
        {Booster::Rocket, "Rocket"},
    }};
};

namespace {

using Engine::FromJsonText;
using Engine::Json;
using Engine::ToJsonText;

struct Cell {
    int x = 0;
    int y = 0;
    // The visitor gets a reference to the member, so a reader can store into it. That is why this
    // is not const.
    template <class V> void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
    bool operator==(const Cell&) const = default;
};

// Declared out of alphabetical order on purpose: the text must follow declaration order.
struct Progress {
    // The values given here are part of the expected text in the first test, which sets only some
    // of the members.
    bool IsAutomatic = true;
    int Counter = 0;
    long long Time = 0;
    float Speed = 0.1f;
    double Ratio = 0.25;
    std::string Name = "first";
    Booster Chosen = Booster::Shuffle;
    Cell Position{2, 3};
    std::vector<int> Levels;
    std::map<Booster, int> Stock;
    std::map<int, std::string> Titles;
    std::optional<int> Best;
    std::unique_ptr<Cell> Anchor;
    int AssetIndex = 0;

    template <class V> void Fields(V& v) {
        v("IsAutomatic", IsAutomatic);
        v("Counter", Counter);
        v("Time", Time);
        v("Speed", Speed);
        v("Ratio", Ratio);
        v("Name", Name);
        v("Chosen", Chosen);
        v("Position", Position);
        v("Levels", Levels);
        v("Stock", Stock);
        v("Titles", Titles);
        v("Best", Best);
        v("Anchor", Anchor);
        v("AssetType", AssetIndex); // stored under another name than the member's
    }
};

TEST(JsonWrite, GoldenCompactTextInDeclarationOrder) {
    Progress progress;
    progress.Counter = 7;
    // Too large for 32 bits, so it needs the 64-bit path from the member to the text.
    progress.Time = 638400000000000000;
    progress.Levels = {1, 2};
    // Given out of order, but std::map sorts by enum value, so Hammer (0) comes before Rocket (4).
    // Enum keys are written by name, whereas the enum value Chosen is written as its number.
    progress.Stock = {{Booster::Rocket, 3}, {Booster::Hammer, 1}};
    progress.Titles = {{10, "ten"}, {-2, "minus"}};
    progress.AssetIndex = 5;
    EXPECT_EQ(ToJsonText(progress),
              R"({"IsAutomatic":true,"Counter":7,"Time":638400000000000000,"Speed":0.1,"Ratio":0.25,)"
              R"("Name":"first","Chosen":1,"Position":{"x":2,"y":3},"Levels":[1,2],)"
              R"("Stock":{"Hammer":1,"Rocket":3},"Titles":{"-2":"minus","10":"ten"},"Best":null,)"
              R"("Anchor":null,"AssetType":5})");
}

TEST(JsonWrite, FloatsInShortestForm) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f, "1.0"},
        {-2.5f, "-2.5"},
        {0.2f + 0.1f, "0.3"},
        {1e-7f, "1e-07"},
        {123456.79f, "123456.79"},
        {16777216.f, "16777216.0"},
        {3.4028235e38f, "3.4028235e+38"},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToJsonText(c.value), c.text) << c.value;
}

TEST(JsonWrite, FloatsReadBackToTheSameBits) {
    // The list takes in the largest float, the smallest normal one and, with 1e-38f, one below
    // that.
    for (float value : {0.1f, 1.0f / 3.0f, 1e-38f, 3.4028235e38f, -7.25e-5f, 1.17549435e-38f}) {
        float read = 0;
        ASSERT_TRUE(FromJsonText(ToJsonText(value), read));
        EXPECT_EQ(read, value);
    }
    float notANumber = 0;
    ASSERT_TRUE(FromJsonText(ToJsonText(std::nanf("")), notANumber));
    // NaN is unequal to itself, so it cannot go through the comparison in the loop.
    EXPECT_TRUE(std::isnan(notANumber));
}

TEST(JsonWrite, InvalidUtf8IsReplacedNotThrown) {
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape. EF BF BD, expected below, is the UTF-8 form of the replacement character U+FFFD.
    std::string broken = "a\xff"
                         "b";
    std::string text;
    ASSERT_NO_THROW(text = ToJsonText(broken));
    EXPECT_EQ(text, "\"a\xEF\xBF\xBD"
                    "b\"");
}

TEST(JsonRead, RoundTripGivesEqualRecord) {
    Progress written;
    written.IsAutomatic = false;
    written.Counter = -4;
    written.Speed = 2.75f;
    written.Name = "caf\xC3\xA9 \"quoted\"";
    written.Chosen = Booster::Rocket;
    written.Position = {-1, 9};
    written.Levels = {3, 1, 2};
    written.Stock = {{Booster::Shuffle, 2}};
    written.Titles = {{7, "seven"}};
    written.Best = 12;
    written.Anchor = std::make_unique<Cell>(Cell{4, 5});

    Progress read;
    // Clears the default (2, 3), so the position can only come from the text.
    read.Position = {};
    std::string error;
    ASSERT_TRUE(FromJsonText(ToJsonText(written), read, &error)) << error;
    // Compared as text because Progress has no operator==. Equal pointers could not be expected
    // for Anchor, whose cell is checked by value below.
    EXPECT_EQ(ToJsonText(read), ToJsonText(written));
    ASSERT_TRUE(read.Anchor);
    EXPECT_EQ(*read.Anchor, (Cell{4, 5}));
}

// Starts with filled members, so a test can tell filling in place from replacing.
struct Defaults {
    std::vector<std::string> Names{"made by constructor"};
    std::map<Booster, int> Stock{{Booster::Hammer, 2}, {Booster::Shuffle, 2}};
    Cell Inner{8, 9};
    int Kept = 42;
    template <class V> void Fields(V& v) {
        v("Names", Names);
        v("Stock", Stock);
        v("Inner", Inner);
        v("Kept", Kept);
    }
};

TEST(JsonRead, FillsConstructorMadeListsAndObjectsInPlace) {
    Defaults read;
    ASSERT_TRUE(
        FromJsonText(R"({"Names":["from text"],"Stock":{"Shuffle":5,"Rocket":1},"Inner":{"y":-1}})", read));
    // Array elements are added behind those already there. A caller that wants just the list from
    // the text has to start with an empty one.
    EXPECT_EQ(read.Names, (std::vector<std::string>{"made by constructor", "from text"}));
    // Keys from the text overwrite or join the existing entries: Shuffle goes from 2 to 5, Rocket
    // is new and Hammer stays.
    EXPECT_EQ(read.Stock,
              (std::map<Booster, int>{{Booster::Hammer, 2}, {Booster::Shuffle, 5}, {Booster::Rocket, 1}}));
    // A nested record is merged too: the text names y alone, so x keeps its 8.
    EXPECT_EQ(read.Inner, (Cell{8, -1}));
    EXPECT_EQ(read.Kept, 42);
}

TEST(JsonRead, IgnoresUnknownKeysAndKeysInAnyOrder) {
    Cell read;
    // The x inside "extra" must not reach the cell, although it has the same name as a member.
    ASSERT_TRUE(FromJsonText(R"({"extra":{"deep":[1,{"x":99}]},"y":2,"Type":3,"x":1})", read));
    EXPECT_EQ(read, (Cell{1, 2}));
}

TEST(JsonRead, NullLeavesListsAndRecordsAndEmptiesOptionals) {
    Progress read;
    read.Levels = {1};
    read.Best = 3;
    read.Anchor = std::make_unique<Cell>();
    // What null does depends on the type: lists and records stay, optionals and pointers are
    // emptied, and a string becomes empty. An integer refuses it, as the table of errors below
    // shows.
    ASSERT_TRUE(
        FromJsonText(R"({"Levels":null,"Position":null,"Best":null,"Anchor":null,"Name":null})", read));
    EXPECT_EQ(read.Levels, (std::vector<int>{1}));
    EXPECT_EQ(read.Position, (Cell{2, 3}));
    EXPECT_FALSE(read.Best);
    EXPECT_FALSE(read.Anchor);
    EXPECT_EQ(read.Name, "");
}

TEST(JsonRead, EnumKeyedDictionaryByMemberNameOrNumber) {
    std::map<Booster, int> stock;
    // "0" names Hammer by number, and "9" is accepted although no member has that value. A key
    // that is neither a member's name nor a number is an error, like "Laser" below.
    ASSERT_TRUE(FromJsonText(R"({"Rocket":1,"0":2,"9":3})", stock));
    EXPECT_EQ(stock, (std::map<Booster, int>{{Booster::Hammer, 2}, {Booster::Rocket, 1}, {Booster(9), 3}}));
    // A value naming no member is written as its number, so it reads back.
    EXPECT_EQ(ToJsonText(stock), R"({"Hammer":2,"Rocket":1,"9":3})");
}

TEST(JsonRead, UnorderedMapsAndListsOfRecords) {
    std::unordered_map<std::string, std::list<Cell>> read;
    ASSERT_TRUE(FromJsonText(R"({"a":[{"x":1},{"y":2}],"b":[]})", read));
    ASSERT_EQ(read.size(), 2u);
    // New elements start from the cell's defaults, so {"x":1} becomes (1, 0).
    EXPECT_EQ(read["a"], (std::list<Cell>{{1, 0}, {0, 2}}));
    EXPECT_TRUE(read["b"].empty());
}

// The path joins keys with dots and puts list positions in brackets, as in "Levels[2]"; an error
// at the top has no path. 4294967296 is 2 to the power of 32, too large for an int. An enum used
// as a value must be a number, so "Rocket" is refused for Chosen although it is fine as a key in
// Stock.
TEST(JsonRead, WrongValuesFailWithWhereAndWhat) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"Counter":"7"})", "Counter: expected an integer, got a string"},
        {R"({"Counter":7.5})", "Counter: expected an integer, got a number"},
        {R"({"Counter":4294967296})", "Counter: number 4294967296 is out of range"},
        {R"({"Counter":null})", "Counter: expected an integer, got null"},
        {R"({"IsAutomatic":1})", "IsAutomatic: expected a boolean, got an integer"},
        {R"({"Speed":"fast"})", "Speed: expected a number, got a string"},
        {R"({"Name":5})", "Name: expected a string, got an integer"},
        {R"({"Chosen":"Rocket"})", "Chosen: expected an integer, got a string"},
        {R"({"Position":[1,2]})", "Position: expected an object, got an array"},
        {R"({"Position":{"x":true}})", "Position.x: expected an integer, got a boolean"},
        {R"({"Levels":{"0":1}})", "Levels: expected an array, got an object"},
        {R"({"Levels":[1,2,"3"]})", "Levels[2]: expected an integer, got a string"},
        {R"({"Stock":{"Laser":1}})", "Stock.Laser: key names no member of Booster"},
        {R"({"Stock":{"Hammer":false}})", "Stock.Hammer: expected an integer, got a boolean"},
        {R"({"Titles":{"ten":"x"}})", "Titles.ten: key is not an integer"},
        {R"({"Anchor":{"y":[]}})", "Anchor.y: expected an integer, got an array"},
        {R"([1,2])", "expected an object, got an array"},
    };
    for (const auto& c : cases) {
        // New for each case, so nothing left by the one before can affect it.
        Progress read;
        std::string error;
        EXPECT_FALSE(FromJsonText(c.text, read, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(JsonRead, TextThatIsNoJsonFails) {
    // The cases cover empty and blank text, an unclosed object, a trailing comma, a cut-off word,
    // text after the value and a byte that is not UTF-8.
    for (const char* text : {"", "   ", "{", "{\"Counter\":1,}", "nul", "{\"a\":1} trailing", "\xff"}) {
        Progress read;
        std::string error;
        EXPECT_FALSE(FromJsonText(text, read, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Copying, writing and reading recurse once per level: a text nested without bound is refused at
// the parse, before it can overflow the stack.
TEST(JsonRead, TextNestedDeeperThanAnyFileOfTheGameFails) {
    // Writes all the openings and then as many closings: depth 2 with brackets gives "[[]]".
    auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    EXPECT_TRUE(Engine::JsonParse(nested(256, "[", "]")));
    // Each opening is five characters long, so 256 * 5 is the place just behind the last one. The
    // "1" put in there gives the innermost key its value, without which the text would not be
    // JSON.
    EXPECT_TRUE(Engine::JsonParse(nested(256, "{\"a\":", "}").replace(256 * 5, 0, "1")));
    std::string error;
    // 256 levels are accepted above, so this is the first depth to be refused.
    EXPECT_FALSE(Engine::JsonParse(nested(257, "[", "]"), &error));
    EXPECT_NE(error.find("deeper than 256"), std::string::npos) << error;
    EXPECT_FALSE(Engine::JsonParse(nested(300000, "[", "]")));
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(Engine::JsonParse("[\"" + std::string(1000, '[') + "\\\"{\"]"));
}

// Narrow and wide, signed and unsigned members, to test the limits of several integer types.
struct Sizes {
    signed char Small = 0;
    unsigned short Unsigned = 0;
    long long Wide = 0;
    unsigned long long Huge = 0;
    template <class V> void Fields(V& v) {
        v("Small", Small);
        v("Unsigned", Unsigned);
        v("Wide", Wide);
        v("Huge", Huge);
    }
};

TEST(JsonRead, IntegersWithinTheirType) {
    Sizes read;
    // Each number is at an end of its type's range and must arrive exactly.
    ASSERT_TRUE(FromJsonText(
        R"({"Small":-128,"Unsigned":65535,"Wide":-9223372036854775808,"Huge":18446744073709551615})", read));
    EXPECT_EQ(read.Small, -128);
    EXPECT_EQ(read.Unsigned, 65535);
    EXPECT_EQ(read.Wide, std::numeric_limits<long long>::min());
    EXPECT_EQ(read.Huge, std::numeric_limits<unsigned long long>::max());

    Sizes integralFloat;
    // A number written with a fraction of zero counts as an integer, unlike the 7.5 refused above.
    ASSERT_TRUE(FromJsonText(R"({"Small":3.0})", integralFloat));
    EXPECT_EQ(integralFloat.Small, 3);

    // Values just outside the range are refused, not wrapped: -1 does not become 65535 in
    // Unsigned. 9223372036854775808 would fit an unsigned 64-bit integer but is one too many for
    // Wide.
    for (const char* text : {R"({"Small":128})", R"({"Unsigned":-1})", R"({"Unsigned":65536})",
                             R"({"Huge":-1})", R"({"Wide":9223372036854775808})", R"({"Small":1e300})"}) {
        Sizes bad;
        EXPECT_FALSE(FromJsonText(text, bad)) << text;
    }
}

struct Marker {};

struct Conditional {
    int Always = 1;
    int OnlyWhenSet = 0;
    template <class V> void Fields(V& v) {
        // The third argument is accepted and has no effect on the text.
        v("Always", Always, Marker{});
        // IsWriter belongs to the visitor's type. A writer skips the key while the value is 0, but
        // a reader visits it regardless; tested on the value alone, a new record with its 0 would
        // never read the key.
        if (!V::IsWriter || OnlyWhenSet != 0) v("OnlyWhenSet", OnlyWhenSet);
    }
};

TEST(JsonFields, MarkersAreIgnoredAndConditionsSeeWhichWay) {
    Conditional value;
    EXPECT_EQ(ToJsonText(value), R"({"Always":1})");
    value.OnlyWhenSet = 3;
    EXPECT_EQ(ToJsonText(value), R"({"Always":1,"OnlyWhenSet":3})");
    Conditional read;
    ASSERT_TRUE(FromJsonText(R"({"OnlyWhenSet":9})", read));
    EXPECT_EQ(read.OnlyWhenSet, 9);
}

struct BaseGoal {
    bool IsCompleted = false;
    template <class V> void Fields(V& v) { v("IsCompleted", IsCompleted); }
};

struct StepGoal : BaseGoal {
    int NumberOfSteps = 0;
    template <class V> void Fields(V& v) {
        v("NumberOfSteps", NumberOfSteps);
        // This Fields hides the base's, so the base members appear only through this call, and its
        // position decides where they stand in the text.
        BaseGoal::Fields(v);
    }
};

TEST(JsonFields, DerivedRecordPlacesItsBaseMembers) {
    StepGoal goal;
    goal.NumberOfSteps = 8;
    EXPECT_EQ(ToJsonText(goal), R"({"NumberOfSteps":8,"IsCompleted":false})");
    StepGoal read;
    ASSERT_TRUE(FromJsonText(R"({"IsCompleted":true,"NumberOfSteps":3})", read));
    EXPECT_TRUE(read.IsCompleted);
    EXPECT_EQ(read.NumberOfSteps, 3);
}

// A type written in a form of its own, as a class family picked by a "Type" key would be.
struct Colour {
    int Packed = 0;
};

} // namespace

// Takes the place of a Fields list for this type: 22 is written as "#22".
template <> struct Engine::JsonConverter<Colour> {
    static void Write(Json& out, const Colour& value) { out = "#" + std::to_string(value.Packed); }
    static void Read(const Json& in, Colour& value) {
        // rfind with position 0 looks at the start of the string alone, so this tests whether the
        // text begins with "#".
        if (!in.is_string() || in.get<std::string>().rfind('#', 0) != 0)
            throw JsonReadError("", "expected a colour");
        value.Packed = std::stoi(in.get<std::string>().substr(1));
    }
};

namespace {

TEST(JsonFields, ConverterTakesOverItsType) {
    std::vector<Colour> colours{{1}, {22}};
    EXPECT_EQ(ToJsonText(colours), R"(["#1","#22"])");
    std::vector<Colour> read;
    ASSERT_TRUE(FromJsonText(R"(["#5"])", read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Packed, 5);
    std::string error;
    EXPECT_FALSE(FromJsonText(R"(["#5",3])", read, &error));
    EXPECT_EQ(error, "[1]: expected a colour");
}

// A raw Json member takes whatever value the text has, without a type to check it against.
struct Holder {
    Json Extra;
    template <class V> void Fields(V& v) { v("Extra", Extra); }
};

TEST(JsonFields, JsonMembersPassThrough) {
    Holder holder;
    ASSERT_TRUE(FromJsonText(R"({"Extra":{"b":1,"a":[true]}})", holder));
    // "b" still comes before "a", so objects kept as Json hold their keys in the order read and
    // not sorted.
    EXPECT_EQ(ToJsonText(holder), R"({"Extra":{"b":1,"a":[true]}})");
}

} // namespace
