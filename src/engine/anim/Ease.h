#pragma once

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
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    Step,  ///< Holds, and jumps at the end.
};

/// Maps 0..1 to 0..1; the back and elastic eases overshoot on the way.
float Eased(Ease ease, float fraction);
