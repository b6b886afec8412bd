/*
 * Hands out layer numbers in order of first use, so asking for an unknown name, even through a
 * mask, takes one of the 32 places for good.
 */
#include "engine/scene/Layers.h"

#include "engine/core/FatalError.h"
#include "engine/core/Lists.h"

#include <deque>
#include <string>

namespace Layers {
namespace {

constexpr int kMostLayers = 32;

// A deque keeps its strings in place as it grows, so views that `Name` returned stay valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

int Id(std::string_view name) {
    if (const int id = IndexOf(Names(), name); id >= 0) return id;
    if (Count(Names()) == kMostLayers) throw FatalError("There is no room for the layer " + std::string(name) + ".");
    Names().emplace_back(name);
    return Count(Names()) - 1;
}

std::string_view Name(int id) { return Names().at(id); }

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) mask |= Bit(Id(name));
    return mask;
}

}  // namespace Layers
