#pragma once
// Authoring hint for an integer field's slider (minimum, maximum, step). The game never reads it.
namespace Vesk::Attributes {

struct RangeExAttribute {
    int Min;
    int Max;
    int Step;
    constexpr RangeExAttribute(int min, int max, int step) : Min(min), Max(max), Step(step) {}
};

} // namespace Vesk::Attributes
