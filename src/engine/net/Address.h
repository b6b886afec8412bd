#pragma once

#include <optional>
#include <string>
#include <string_view>

/// For putting text from outside into a web address, and for telling where an address leads.
namespace Address {

/// How far an address reaches: this machine, the local link, the player's own network, or the internet.
enum class Reach { Loopback, LinkLocal, Private, Public };

/// An IPv4 or IPv6 address and nothing else.
bool IsIpLiteral(const std::string& text);
/// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text);
/// Of an IPv4 or IPv6 address in text; nothing for other text. An IPv4 address inside an IPv6 one reaches as far as it
/// does, and the unspecified address, which connects to this machine, is loopback.
std::optional<Reach> ReachOf(const std::string& ip);

}  // namespace Address
