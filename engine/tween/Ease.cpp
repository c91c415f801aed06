/*
 * Computes the eased share for a tween. EvaluateEase settles the ends itself, finds the curve's
 * function in the EnumInfo table and calls it, so curves reached that way see only t strictly
 * between 0 and 1. They are pure functions, and the parameters affect just the Back and Elastic
 * families. InOut curves squeeze an In shape into the first half and an Out shape into the second,
 * meeting at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {

namespace {
constexpr float Pi = 3.14159265358979323846f;
constexpr float HalfPi = Pi / 2;
constexpr float TwoPi = Pi * 2;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

// The polynomial families differ only in their power.
float InPower(float t, int n) {
    return Power(t, n);
}
// The In curve turned about the centre: time and result are both counted back from 1.
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
float InOutPower(float t, int n) {
    // The factor 2^(n-1) brings the first half to 0.5 at t = 0.5. For n = 2, t = 0.25 gives 2 *
    // 0.0625 = 0.125, and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// The elastic curves are a decaying sine wave; amplitude and period shape it. An amplitude
// below 1 would not reach the end line, so it counts as 1 (the wave then starts a quarter
// period early).
struct Elastic {
    float amplitude, period, shift;
    Elastic(float a, float p) : amplitude(a < 1 ? 1 : a), period(p) {
        // Chosen so that Wave(0) is -1 / amplitude, which makes the elastic curves meet their end
        // line exactly at u = 0. asin has no value for arguments above 1, hence the separate case
        // for small amplitudes; at amplitude 1 both forms give p / 4.
        shift = a < 1 ? p / 4 : p / TwoPi * std::asin(1 / amplitude);
    }
    float Wave(float u) const { return std::sin((u - shift) * TwoPi / period); }
};

float PeriodOr(const EaseParameters& p, float usual) {
    // A zero or negative period selects the usual one, which also keeps Wave from dividing by
    // zero.
    return p.Period > 0 ? p.Period : usual;
}

} // namespace

namespace EaseCurves {

float Linear(float t, const EaseParameters&) {
    return t;
}

float InSine(float t, const EaseParameters&) {
    return 1 - std::cos(t * HalfPi);
}
float OutSine(float t, const EaseParameters&) {
    return std::sin(t * HalfPi);
}
float InOutSine(float t, const EaseParameters&) {
    return -(std::cos(Pi * t) - 1) / 2;
}

float InQuad(float t, const EaseParameters&) {
    return InPower(t, 2);
}
float OutQuad(float t, const EaseParameters&) {
    return OutPower(t, 2);
}
float InOutQuad(float t, const EaseParameters&) {
    return InOutPower(t, 2);
}
float InCubic(float t, const EaseParameters&) {
    return InPower(t, 3);
}
float OutCubic(float t, const EaseParameters&) {
    return OutPower(t, 3);
}
float InOutCubic(float t, const EaseParameters&) {
    return InOutPower(t, 3);
}
float InQuart(float t, const EaseParameters&) {
    return InPower(t, 4);
}
float OutQuart(float t, const EaseParameters&) {
    return OutPower(t, 4);
}
float InOutQuart(float t, const EaseParameters&) {
    return InOutPower(t, 4);
}
float InQuint(float t, const EaseParameters&) {
    return InPower(t, 5);
}
float OutQuint(float t, const EaseParameters&) {
    return OutPower(t, 5);
}
float InOutQuint(float t, const EaseParameters&) {
    return InOutPower(t, 5);
}

float InExpo(float t, const EaseParameters&) {
    // At t = 0 this is 2^-10, about 0.001, not 0; EvaluateEase supplies the exact start. OutExpo
    // has the same small gap at t = 1.
    return std::pow(2.f, 10 * t - 10);
}
float OutExpo(float t, const EaseParameters&) {
    return 1 - std::pow(2.f, -10 * t);
}
float InOutExpo(float t, const EaseParameters&) {
    return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
}

float InCirc(float t, const EaseParameters&) {
    // The root needs t within -1..1; beyond that it would be NaN.
    return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t, const EaseParameters&) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
float InOutCirc(float t, const EaseParameters&) {
    return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                    : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

float InBack(float t, const EaseParameters& p) {
    float s = p.Overshoot;
    // With the default overshoot the curve dips to about -0.1 near t = 0.42 before it rises.
    return (s + 1) * t * t * t - s * t * t;
}
float OutBack(float t, const EaseParameters& p) {
    // u runs from -1 to 0, which makes this 1 - InBack(1 - t).
    float s = p.Overshoot, u = t - 1;
    return 1 + (s + 1) * u * u * u + s * u * u;
}
float InOutBack(float t, const EaseParameters& p) {
    // Each half is drawn at half height, so the overshoot is enlarged to keep the default swing
    // near 0.1.
    float s = p.Overshoot * 1.525f;
    if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
    }
    float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

float InElastic(float t, const EaseParameters& p) {
    Elastic e(p.Amplitude, PeriodOr(p, 0.3f));
    // The swing grows as t nears 1, where Wave(0) = -1 / amplitude brings the result to 1.
    return -(e.amplitude * std::pow(2.f, 10 * (t - 1)) * e.Wave(t - 1));
}
float OutElastic(float t, const EaseParameters& p) {
    Elastic e(p.Amplitude, PeriodOr(p, 0.3f));
    // Starts at amplitude * (-1 / amplitude) + 1 = 0. The swing has shrunk by 2^-10 at t = 1 but
    // need not be zero there, so the exact landing comes from EvaluateEase.
    return e.amplitude * std::pow(2.f, -10 * t) * e.Wave(t) + 1;
}
float InOutElastic(float t, const EaseParameters& p) {
    Elastic e(p.Amplitude, PeriodOr(p, 0.45f));
    // u runs from -1 to 1, and both branches approach 0.5 at u = 0.
    float u = 2 * t - 1;
    if (u < 0) return -(e.amplitude * std::pow(2.f, 10 * u) * e.Wave(u)) / 2;
    return e.amplitude * std::pow(2.f, -10 * u) * e.Wave(u) / 2 + 1;
}

float OutBounce(float t, const EaseParameters&) {
    // n is d squared, so the first arc reaches 1 exactly at t = 1 / d. The later arcs are the same
    // parabola, moved to dip to 0.75, 0.9375 and 0.984375. At t = 0.5 the second arc gives
    // 0.015625 + 0.75 = 0.765625.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t, const EaseParameters& p) {
    return 1 - OutBounce(1 - t, p);
}
float InOutBounce(float t, const EaseParameters& p) {
    // The first half is InBounce at double speed and half height: t = 0.25 gives (1 - 0.765625) /
    // 2, about 0.117.
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t, p)) / 2 : (1 + OutBounce(2 * t - 1, p)) / 2;
}

} // namespace EaseCurves

// A NaN t fails the t > 0 test and gives 0, so it reaches no curve.
float EvaluateEase(Ease ease, float t, const EaseParameters& parameters) {
    // Exact ends whatever the curve's arithmetic: a finished tween shows its end value, not a neighbour.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const auto* entry = FindEnumEntry(ease);
    // A value with no row in the table moves linearly.
    if (!entry) return t;
    return entry->Info.Function(t, parameters);
}

} // namespace Engine
