#pragma once

#include <string>
#include <string_view>

/// For putting text from outside into a web address.
namespace Address {

/// An IPv4 or IPv6 address and nothing else.
bool IsIpLiteral(const std::string& text);
/// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text);

}  // namespace Address
