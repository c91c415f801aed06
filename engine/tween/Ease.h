#pragma once
// The ease curves a tween can follow: Linear and the In, Out and InOut families of Sine, Quad,
// Cubic, Quart, Quint, Expo, Circ, Back, Elastic and Bounce. A curve maps the share of a pass
// that has gone by (0 to 1) to the share of the change that is applied; every curve gives exactly
// 0 at the start and exactly 1 at the end, so a tween always lands on its end value.
//
// Tweens use OutQuad unless told otherwise (the "default ease" the game's animations refer to);
// sequences and shakes run their own time linearly.
#include "engine/core/EnumTable.h"

#include <array>
#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr Ease DefaultEase = Ease::OutQuad;

// Shape settings of the curves that have them; the defaults give the usual curves.
struct EaseParameters {
    float Overshoot = 1.70158f; // Back: how far the curve swings past its ends
    float Amplitude = 1;        // Elastic: peak of the swing; anything below 1 counts as 1
    float Period = 0;           // Elastic: length of one swing as a share of the pass; 0 = 0.3 (InOut 0.45)
};

// The eased share at t; t outside 0..1 is held at the nearer end.
float EvaluateEase(Ease ease, float t, const EaseParameters& parameters = {});

struct EaseInfo {
    float (*Function)(float t, const EaseParameters& parameters) = nullptr;
};

namespace EaseCurves {
float Linear(float t, const EaseParameters&);
float InSine(float t, const EaseParameters&);
float OutSine(float t, const EaseParameters&);
float InOutSine(float t, const EaseParameters&);
float InQuad(float t, const EaseParameters&);
float OutQuad(float t, const EaseParameters&);
float InOutQuad(float t, const EaseParameters&);
float InCubic(float t, const EaseParameters&);
float OutCubic(float t, const EaseParameters&);
float InOutCubic(float t, const EaseParameters&);
float InQuart(float t, const EaseParameters&);
float OutQuart(float t, const EaseParameters&);
float InOutQuart(float t, const EaseParameters&);
float InQuint(float t, const EaseParameters&);
float OutQuint(float t, const EaseParameters&);
float InOutQuint(float t, const EaseParameters&);
float InExpo(float t, const EaseParameters&);
float OutExpo(float t, const EaseParameters&);
float InOutExpo(float t, const EaseParameters&);
float InCirc(float t, const EaseParameters&);
float OutCirc(float t, const EaseParameters&);
float InOutCirc(float t, const EaseParameters&);
float InBack(float t, const EaseParameters&);
float OutBack(float t, const EaseParameters&);
float InOutBack(float t, const EaseParameters&);
float InElastic(float t, const EaseParameters&);
float OutElastic(float t, const EaseParameters&);
float InOutElastic(float t, const EaseParameters&);
float InBounce(float t, const EaseParameters&);
float OutBounce(float t, const EaseParameters&);
float InOutBounce(float t, const EaseParameters&);
} // namespace EaseCurves

} // namespace Engine

template <> struct Engine::EnumInfo<Engine::Ease> {
    static constexpr std::string_view Name = "Ease";
    using E = Engine::Ease;
    using Entry = Engine::EnumEntry<E, Engine::EaseInfo>;
    static constexpr std::array<Entry, 31> Table{{
        {E::Linear, "Linear", {&EaseCurves::Linear}},
        {E::InSine, "InSine", {&EaseCurves::InSine}},
        {E::OutSine, "OutSine", {&EaseCurves::OutSine}},
        {E::InOutSine, "InOutSine", {&EaseCurves::InOutSine}},
        {E::InQuad, "InQuad", {&EaseCurves::InQuad}},
        {E::OutQuad, "OutQuad", {&EaseCurves::OutQuad}},
        {E::InOutQuad, "InOutQuad", {&EaseCurves::InOutQuad}},
        {E::InCubic, "InCubic", {&EaseCurves::InCubic}},
        {E::OutCubic, "OutCubic", {&EaseCurves::OutCubic}},
        {E::InOutCubic, "InOutCubic", {&EaseCurves::InOutCubic}},
        {E::InQuart, "InQuart", {&EaseCurves::InQuart}},
        {E::OutQuart, "OutQuart", {&EaseCurves::OutQuart}},
        {E::InOutQuart, "InOutQuart", {&EaseCurves::InOutQuart}},
        {E::InQuint, "InQuint", {&EaseCurves::InQuint}},
        {E::OutQuint, "OutQuint", {&EaseCurves::OutQuint}},
        {E::InOutQuint, "InOutQuint", {&EaseCurves::InOutQuint}},
        {E::InExpo, "InExpo", {&EaseCurves::InExpo}},
        {E::OutExpo, "OutExpo", {&EaseCurves::OutExpo}},
        {E::InOutExpo, "InOutExpo", {&EaseCurves::InOutExpo}},
        {E::InCirc, "InCirc", {&EaseCurves::InCirc}},
        {E::OutCirc, "OutCirc", {&EaseCurves::OutCirc}},
        {E::InOutCirc, "InOutCirc", {&EaseCurves::InOutCirc}},
        {E::InBack, "InBack", {&EaseCurves::InBack}},
        {E::OutBack, "OutBack", {&EaseCurves::OutBack}},
        {E::InOutBack, "InOutBack", {&EaseCurves::InOutBack}},
        {E::InElastic, "InElastic", {&EaseCurves::InElastic}},
        {E::OutElastic, "OutElastic", {&EaseCurves::OutElastic}},
        {E::InOutElastic, "InOutElastic", {&EaseCurves::InOutElastic}},
        {E::InBounce, "InBounce", {&EaseCurves::InBounce}},
        {E::OutBounce, "OutBounce", {&EaseCurves::OutBounce}},
        {E::InOutBounce, "InOutBounce", {&EaseCurves::InOutBounce}},
    }};
};
