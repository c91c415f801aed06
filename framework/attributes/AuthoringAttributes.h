#pragma once
// Hints for the authoring editor on a field. The game never reads them; they are kept so that
// fields carry the same marks as the authored data they come from.
namespace Vesk::Attributes {

// An integer field's slider: minimum, maximum and step.
struct RangeExAttribute {
    int Min;
    int Max;
    int Step;
    constexpr RangeExAttribute(int min, int max, int step) : Min(min), Max(max), Step(step) {}
};

// The field is shown in the editor but cannot be edited there.
struct ReadOnlyInInspectorAttribute {};

} // namespace Vesk::Attributes
