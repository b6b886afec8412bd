/*
 * Turns a linear fraction into an eased one. Eased settles both ends first, then picks a curve.
 * Apart from Bounce, which already has its Out form, the curve helpers are In shapes that Out and
 * InOut mirror.
 */
#include "engine/anim/Ease.h"

#include "engine/core/Math.h"

namespace {

constexpr float kOvershoot = 1.70158f;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f); }

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    const float halfWidth = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    // The bounces touch 1 at x = 1, 2, 2.5 and 2.75, so their centres are 1.5, 2.25 and 2.625; the
    // first dips to 1 - 0.25 = 0.75.
    const float fromTop = x - (3 - 3 * halfWidth);
    return 1 - halfWidth * halfWidth + fromTop * fromTop;
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// With Quad, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and t = 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    // The ends must be exact: tweens test for 1, and Elastic(0) is not quite 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Bounce(t);
        case Ease::Step: return 0;
    }
    return t;
}
