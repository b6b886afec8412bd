#pragma once

#include <memory>

#include "engine/core/Math.h"

struct AnimatorGraph;

namespace art {

// Where the fingers are while a figure holds out its payment, from its origin.
constexpr Vec3 kPaymentGrip{0.1f, 1.19f, 0.52f};

// The clips of every figure, and when they play. Figure.h lists the parameters.
std::shared_ptr<const AnimatorGraph> FigureMotion();

}  // namespace art
