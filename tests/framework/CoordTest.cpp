/*
 * Checks the integer grid coordinate: its named values, arithmetic, text, distance, hashing and
 * JSON form. The tests are independent and need no game world.
 */
#include "framework/Coord.h"

#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

namespace {

using Vesk::Coord;

TEST(Coord, NamedValues) {
    struct Case {
        const char* name;
        Coord value;
        int32_t x, y;
    } cases[] = {
        {"zero", Coord::zero, 0, 0},         {"one", Coord::one, 1, 1},    {"up", Coord::up, 0, 1},
        {"down", Coord::down, 0, -1},        {"left", Coord::left, -1, 0}, {"right", Coord::right, 1, 0},
        {"Default", Coord::Default, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, Coord(c.x, c.y)) << c.name;
}

TEST(Coord, ArithmeticAndEquality) {
    EXPECT_EQ(Coord(2, 3) + Coord::down, Coord(2, 2));
    EXPECT_EQ(Coord(2, -3) * 3, Coord(6, -9));
    EXPECT_NE(Coord(1, 2), Coord(1, 3));
    EXPECT_NE(Coord(1, 2), Coord(0, 2));
    // Wraps like the rest of the game's 32-bit arithmetic.
    EXPECT_EQ(Coord(std::numeric_limits<int32_t>::max(), 0) + Coord::right,
              Coord(std::numeric_limits<int32_t>::min(), 0));
}

TEST(Coord, TextForm) {
    EXPECT_EQ(Coord(3, 5).ToString(), "Coord = X: 3, Y: 5");
}

TEST(Coord, Distance) {
    EXPECT_FLOAT_EQ(Coord::Distance(Coord(1, 1), Coord(4, 5)), 5.0f);
    EXPECT_FLOAT_EQ(Coord::Distance(Coord(4, 5), Coord(1, 1)), 5.0f);
    // The gap is 2^32 - 1, too large for a 32-bit integer, so the difference must not be taken in
    // that type. As a float it rounds to 4294967296.
    EXPECT_FLOAT_EQ(Coord::Distance(Coord(std::numeric_limits<int32_t>::min(), 0),
                                    Coord(std::numeric_limits<int32_t>::max(), 0)),
                    4294967295.0f);
}

TEST(Coord, HashTellsCellsApart) {
    std::unordered_set<Coord> cells;
    for (int32_t x = -3; x < 4; ++x)
        for (int32_t y = -3; y < 4; ++y)
            cells.insert(Coord(x, y));
    // Each axis runs from -3 to 3, so 7 x 7 = 49 distinct cells, negative ones included.
    EXPECT_EQ(cells.size(), 49u);
    EXPECT_EQ(cells.count(Coord::Default), 1u);
}

TEST(Coord, JsonHoldsExactlyXAndY) {
    // ordered_json keeps the order of insertion, so the text also shows that x is written before
    // y.
    nlohmann::ordered_json json = Coord(3, -5);
    EXPECT_EQ(json.dump(), R"({"x":3,"y":-5})");
    EXPECT_EQ(json.get<Coord>(), Coord(3, -5));
    nlohmann::json plain = Coord::Default;
    EXPECT_EQ(plain.dump(), R"({"x":-1,"y":-1})");
    EXPECT_EQ(plain.get<Coord>(), Coord::Default);
}

TEST(Coord, JsonReadsByKey) {
    Coord coord(7, 8);
    // There is no "x", so the 7 already in the target stays; "y" becomes 2 and the unknown "z" is
    // ignored.
    nlohmann::ordered_json::parse(R"({"y":2,"z":9})").get_to(coord);
    EXPECT_EQ(coord, Coord(7, 2));
}

} // namespace
