/*
 * Checks how attributes attached to enum members are looked up by type. Each enum gets an EnumInfo
 * table that pairs a member with its attribute data, either a tuple with optional parts or one
 * plain struct. The tests then ask for the first match, for all matches, and for values that name
 * no member.
 */
#include "framework/EnumExtension.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <tuple>

namespace EnumExtensionTest {

struct PriceAttribute {
    int Cents;
};
struct IconAttribute {
    std::string_view Name;
};

enum class Pack { Small = 0, Large = 1, Hidden = 2 };
enum class Plain { One = 1 };

using PackData = std::tuple<PriceAttribute, std::optional<IconAttribute>, std::optional<PriceAttribute>>;

} // namespace EnumExtensionTest

// This specialisation has to stand before the first use of the enum's info, or the program is
// ill-formed.
template <> struct Engine::EnumInfo<EnumExtensionTest::Pack> {
    using Pack = EnumExtensionTest::Pack;
    static constexpr std::string_view Name = "Pack";
    // The price type occurs twice in the tuple, once plain and once optional, so a member can
    // carry one price or two. Large has both, 499 and 399.
    static inline const std::array<EnumEntry<Pack, EnumExtensionTest::PackData>, 3> Table{{
        {Pack::Small, "Small", {{99}, EnumExtensionTest::IconAttribute{"coin"}, std::nullopt}},
        {Pack::Large, "Large", {{499}, std::nullopt, EnumExtensionTest::PriceAttribute{399}}},
        {Pack::Hidden, "Hidden", {{0}, std::nullopt, std::nullopt}},
    }};
};

template <> struct Engine::EnumInfo<EnumExtensionTest::Plain> {
    static constexpr std::string_view Name = "Plain";
    static constexpr std::array<EnumEntry<EnumExtensionTest::Plain, EnumExtensionTest::PriceAttribute>, 1>
        Table{{
            {EnumExtensionTest::Plain::One, "One", {5}},
        }};
};

namespace {

using namespace EnumExtensionTest;
using Vesk::EnumExtension;

TEST(EnumExtension, FindsTheAttributeOfTheRequestedType) {
    EXPECT_EQ(EnumExtension::GetCustomAttribute<PriceAttribute>(Plain::One)->Cents, 5);
    // Large has two prices, and the single lookup gives the first in tuple order.
    EXPECT_EQ(EnumExtension::GetCustomAttribute<PriceAttribute>(Pack::Large)->Cents, 499);
    EXPECT_EQ(EnumExtension::GetCustomAttribute<IconAttribute>(Pack::Small)->Name, "coin");
}

TEST(EnumExtension, MemberWithoutTheAttributeGivesNothing) {
    EXPECT_EQ(EnumExtension::GetCustomAttribute<IconAttribute>(Pack::Hidden), nullptr);
    EXPECT_EQ(EnumExtension::GetCustomAttribute<IconAttribute>(Plain::One), nullptr);
    EXPECT_TRUE(EnumExtension::GetCustomAttributes<IconAttribute>(Pack::Large).empty());
}

TEST(EnumExtension, GetCustomAttributesListsEveryOneInOrder) {
    const auto prices = EnumExtension::GetCustomAttributes<PriceAttribute>(Pack::Large);
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0]->Cents, 499);
    EXPECT_EQ(prices[1]->Cents, 399);
    // Small's second price is empty and is left out of the list instead of appearing as a null
    // entry.
    EXPECT_EQ(EnumExtension::GetCustomAttributes<PriceAttribute>(Pack::Small).size(), 1u);
}

TEST(EnumExtension, ValueNamingNoMemberThrowsWithTheEnumName) {
    // The plus sign turns each lambda into a plain function pointer, giving both the one type that
    // the list needs. The values 7 and -1 lie past the end of the table and before its start.
    for (auto call : {+[] { EnumExtension::GetCustomAttribute<PriceAttribute>(static_cast<Pack>(7)); },
                      +[] { EnumExtension::GetCustomAttributes<PriceAttribute>(static_cast<Pack>(-1)); }}) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const Engine::EnumNotFound& e) {
            EXPECT_STREQ(e.what(), "Pack not found.");
        }
    }
    // A table whose members do not start at 0 is searched, not indexed.
    EXPECT_THROW(EnumExtension::GetCustomAttribute<PriceAttribute>(static_cast<Plain>(0)), Engine::EnumNotFound);
    // Used as an index, 1 would lie past the table's single row.
    EXPECT_EQ(EnumExtension::GetCustomAttribute<PriceAttribute>(static_cast<Plain>(1))->Cents, 5);
}

} // namespace
