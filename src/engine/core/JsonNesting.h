#pragma once

#include <string_view>

/// The JSON library reads and merges nested values by recursion, so text nested deeply enough would overflow the stack.
/// Every JSON text that comes from a file or a download is measured with this before it is read.
namespace JsonNesting {

/// Far deeper than any file of the game nests.
inline constexpr int kDeepest = 64;

/// Whether the brackets outside strings ever open more than `deepest` levels. Counts without reading.
bool IsTooDeep(std::string_view json, int deepest = kDeepest);

}  // namespace JsonNesting
