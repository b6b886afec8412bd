#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

using LayerMask = uint32_t;

/// Up to 32 named layers. A name gets its number when it is first used; "Default" is 0.
namespace Layers {

inline constexpr LayerMask kAll = ~LayerMask(0);

int Id(std::string_view name);
std::string_view Name(int id);
LayerMask Mask(std::initializer_list<std::string_view> names);
constexpr LayerMask Bit(int id) { return LayerMask(1) << id; }

}  // namespace Layers
