/*
 * Checks how a JSON converter picks a class from an integer "Type" key through a table attached to
 * an enum. A small family of shapes and a Drawing that holds them, both in a list and as a single
 * pointer, are read and written by the serializer, and the text or the error is compared. Reading
 * goes from number to enum member to class; writing goes back from the object's class to a member.
 * Further tests call the converter directly, to see its own errors before the serializer is
 * involved.
 */
#include "framework/serialization/TypeJsonConverter.h"
#include "framework/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TypeJsonConverterTest {

// A family of classes listed by an enum, shaped like the level goals: the base persists a flag,
// each class its own members first.
class Shape {
public:
    virtual ~Shape() = default;
    bool IsFilled = false;
    // A member template can't be virtual, so each class with fields of its own hides this one and
    // calls it explicitly. The order of the calls is the order of the keys written: a class's own
    // fields, then IsFilled.
    template <class V> void Fields(V& v) { v("IsFilled", IsFilled); }
};

class Circle : public Shape {
public:
    int Radius = 1;
    template <class V> void Fields(V& v) {
        v("Radius", Radius);
        Shape::Fields(v);
    }
};

class Square : public Shape {
public:
    // The side can be given on construction so that a table entry can supply it, as BigSquare does
    // with 10.
    explicit Square(int side = 1) : Side(side) {}
    int Side;
    template <class V> void Fields(V& v) {
        v("Side", Side);
        Shape::Fields(v);
    }
};

// Left out of the enum's table on purpose: it is a Shape that can be held in a Drawing but has no
// number to be written under.
class Triangle : public Shape {};

// These values are the numbers stored under "Type". Two of them stand for Square and Blank stands
// for no class, which covers both the ambiguous and the empty entry.
enum class ShapeType { Circle = 0, Square = 1, Blank = 2, BigSquare = 3 };

} // namespace TypeJsonConverterTest

template <> struct Engine::EnumInfo<TypeJsonConverterTest::ShapeType> {
    using ShapeType = TypeJsonConverterTest::ShapeType;
    using Attribute = Vesk::Quillo::CustomTypeAttribute<TypeJsonConverterTest::Shape>;
    // Appears in the error texts checked below, "ShapeType not found." and "Triangle has to be
    // ShapeType".
    static constexpr std::string_view Name = "ShapeType";
    // Out of value order on purpose: writing takes the lowest member naming the class.
    static inline const std::array<Engine::EnumEntry<ShapeType, std::optional<Attribute>>, 4> Table{{
        {ShapeType::Circle, "Circle",
         Vesk::Quillo::CustomType<TypeJsonConverterTest::Circle, TypeJsonConverterTest::Shape>()},
        {ShapeType::BigSquare, "BigSquare",
         Vesk::Quillo::CustomType<TypeJsonConverterTest::Square, TypeJsonConverterTest::Shape, 10>()},
        {ShapeType::Square, "Square",
         Vesk::Quillo::CustomType<TypeJsonConverterTest::Square, TypeJsonConverterTest::Shape>()},
        {ShapeType::Blank, "Blank", std::nullopt},
    }};
};

// Ties the converter to every unique_ptr<Shape> the serializer meets. It must be declared before
// the first use that would instantiate the general template for this type, so it stands ahead of
// Drawing.
template <>
struct Engine::JsonConverter<std::unique_ptr<TypeJsonConverterTest::Shape>>
    : Vesk::Quillo::TypeJsonConverter<TypeJsonConverterTest::Shape, TypeJsonConverterTest::ShapeType> {};

namespace TypeJsonConverterTest {

struct Drawing {
    std::vector<std::unique_ptr<Shape>> Shapes;
    std::unique_ptr<Shape> Main;
    template <class V> void Fields(V& v) {
        v("Shapes", Shapes);
        v("Main", Main);
    }
};

using Vesk::Serialization::JsonSerializer;
using Vesk::Serialization::SerializationError;

struct ReadCase {
    const char* Name;
    const char* Text;
    const char* Rewritten; // the drawing read and written again; empty when the read must fail
    const char* Failure;   // part of the failure's message
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, GivesTheListedClassOrNothingOrFails) {
    const ReadCase& c = GetParam();
    JsonSerializer serializer;
    if (*c.Rewritten) {
        std::unique_ptr<Drawing> drawing = serializer.Deserialize<Drawing>(c.Text);
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(serializer.Serialize(*drawing), c.Rewritten);
    } else {
        try {
            serializer.Deserialize<Drawing>(c.Text);
            // FAIL records the failure and returns; it doesn't throw, so the catch below sees only
            // errors from the read.
            FAIL() << "read did not fail";
        } catch (const SerializationError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Failure), std::string::npos) << error.what();
        }
    }
}

// A number that the table lists without a class (2) reads as null, while one it doesn't list at
// all (7) is an error. Keys absent from the input come back with their defaults: a missing "Main"
// is written as null and a missing "IsFilled" as false. Read errors carry the path to the value,
// as in "Shapes[0].Type".
INSTANTIATE_TEST_SUITE_P(
    TypeJsonConverter, Reading,
    ::testing::Values(
        ReadCase{"RoundTrip", R"({"Shapes":[{"Type":0,"Radius":8,"IsFilled":true}],"Main":null})",
                 R"({"Shapes":[{"Type":0,"Radius":8,"IsFilled":true}],"Main":null})", ""},
        ReadCase{"TypeIsWrittenFirstWhereverItWasRead", R"({"Shapes":[],"Main":{"Radius":3,"Type":0}})",
                 R"({"Shapes":[],"Main":{"Type":0,"Radius":3,"IsFilled":false}})", ""},
        ReadCase{"NoTypeReadsAsNothing", R"({"Shapes":[{"Radius":8},{"Type":1,"Side":2}]})",
                 R"({"Shapes":[null,{"Type":1,"Side":2,"IsFilled":false}],"Main":null})", ""},
        ReadCase{"NullReadsAsNothing", R"({"Shapes":[null],"Main":null})", R"({"Shapes":[null],"Main":null})",
                 ""},
        ReadCase{"MemberWithoutAClassReadsAsNothing", R"({"Shapes":[{"Type":2,"Side":2}]})",
                 R"({"Shapes":[null],"Main":null})", ""},
        // The member's constructor arguments apply before the object's own keys are read; the
        // lowest member naming Square is written.
        ReadCase{
            "MemberArgumentsThenFill", R"({"Shapes":[{"Type":3},{"Type":3,"Side":4}]})",
            R"({"Shapes":[{"Type":1,"Side":10,"IsFilled":false},{"Type":1,"Side":4,"IsFilled":false}],"Main":null})",
            ""},
        // A class name in the data is never looked at: only the closed table makes objects.
        ReadCase{"OtherKeysAndClassNamesAreIgnored",
                 R"({"Shapes":[{"$type":"Triangle","Type":0,"Radius":2,"Class":"Square"}]})",
                 R"({"Shapes":[{"Type":0,"Radius":2,"IsFilled":false}],"Main":null})", ""},
        ReadCase{"TypeNamingNoMemberFails", R"({"Shapes":[{"Type":7}]})", "", "ShapeType not found."},
        ReadCase{"TypeThatIsNoIntegerFails", R"({"Shapes":[{"Type":"0"}]})", "",
                 "Shapes[0].Type: expected an integer"},
        ReadCase{"ElementThatIsNoObjectFails", R"({"Shapes":[5]})", "", "Shapes[0]: expected an object"},
        ReadCase{"MemberOfTheWrongKindFails", R"({"Main":{"Type":0,"Radius":true}})", "",
                 "Main.Radius: expected an integer"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.Name); });

// Called without the serializer, the converter throws JsonReadError, and Problem() is the bare
// text, so it can be compared whole. Through the serializer, failed reads arrive as
// SerializationError and are matched in part.
TEST(TypeJsonConverter, NotFoundTextIsTheEnumNameAndTheFixedTail) {
    try {
        Vesk::Quillo::TypeJsonConverter<Shape, ShapeType>::ReadObject(Engine::Json::parse(R"({"Type":7})"));
        FAIL();
    } catch (const Engine::JsonReadError& error) {
        EXPECT_EQ(error.Problem(), "ShapeType not found.");
    }
}

TEST(TypeJsonConverter, WritingAClassNoMemberListsFailsAndWritesNothing) {
    Drawing drawing;
    drawing.Shapes.push_back(std::make_unique<Circle>());
    drawing.Shapes.push_back(std::make_unique<Triangle>());
    // A recognisable value, to show that Write looks up the class before it touches the output.
    Engine::Json out = "untouched";
    try {
        Engine::JsonConverter<std::unique_ptr<Shape>>::Write(out, drawing.Shapes[1]);
        FAIL();
    } catch (const Vesk::Quillo::TypeNotListedError& error) {
        EXPECT_STREQ(error.what(), "Triangle has to be ShapeType");
    }
    EXPECT_EQ(out, "untouched");
    // The circle ahead of the triangle can be written, so the failure comes partway through the
    // list. The converter's own error type reaches the caller here, unlike on reading.
    EXPECT_THROW(JsonSerializer().Serialize(drawing), Vesk::Quillo::TypeNotListedError);
}

// The answer depends on the class being Shape or derived from it, not on the table: Triangle is
// accepted here although writing one fails.
TEST(TypeJsonConverter, CanConvertTheBaseAndItsClasses) {
    using Converter = Vesk::Quillo::TypeJsonConverter<Shape, ShapeType>;
    EXPECT_TRUE(Converter::CanConvert<Shape>());
    EXPECT_TRUE(Converter::CanConvert<Triangle>());
    EXPECT_FALSE(Converter::CanConvert<Drawing>());
}

} // namespace TypeJsonConverterTest
