/*
 * Sorts IP addresses by how far they reach, and escapes text for use in a URL. The text is parsed
 * into bytes in network order, so a range can be recognised from its leading bytes. IPv4 addresses
 * carried inside IPv6 ones go through the IPv4 rules.
 */
#include "engine/net/Address.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace Address {
namespace {

using Bytes = std::array<uint8_t, 16>;

Reach ReachOfIpv4(const uint8_t* a) {
    if (a[0] == 127 || a[0] == 0) return Reach::Loopback;
    if (a[0] == 169 && a[1] == 254) return Reach::LinkLocal;
    // The masks pick out ranges of the second byte: & 0xF0 == 16 holds for 16 to 31 (20 gives 16,
    // 32 gives 32), and & 0xC0 == 64 for 64 to 127.
    const bool isPrivate = a[0] == 10 || (a[0] == 172 && (a[1] & 0xF0) == 16) || (a[0] == 192 && a[1] == 168) ||
                           (a[0] == 100 && (a[1] & 0xC0) == 64);  // the last: a provider's shared network
    return isPrivate ? Reach::Private : Reach::Public;
}

bool StartsWith(const Bytes& address, std::initializer_list<uint8_t> prefix) {
    return std::equal(prefix.begin(), prefix.end(), address.begin());
}

Reach ReachOfIpv6(const Bytes& a) {
    constexpr Bytes kLoopback = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    if (a == kLoopback || a == Bytes{}) return Reach::Loopback;
    // Mapped (::ffff:a.b.c.d), compatible (::a.b.c.d) and translated (64:ff9b::a.b.c.d) IPv4 addresses.
    if (StartsWith(a, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}) ||
        StartsWith(a, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) ||
        StartsWith(a, {0, 0x64, 0xFF, 0x9B, 0, 0, 0, 0, 0, 0, 0, 0})) {
        return ReachOfIpv4(&a[12]);
    }
    if (a[0] == 0xFE && (a[1] & 0xC0) == 0x80) return Reach::LinkLocal;
    // The mask 0xFE lets both 0xFC and 0xFD through.
    const bool isUniqueLocal = (a[0] & 0xFE) == 0xFC, isSiteLocal = a[0] == 0xFE && (a[1] & 0xC0) == 0xC0;
    return isUniqueLocal || isSiteLocal ? Reach::Private : Reach::Public;
}

}  // namespace

bool IsIpLiteral(const std::string& text) {
    // c_str() ends at the first null character, so an address followed by one and more text would
    // otherwise pass.
    if (text.find('\0') != std::string::npos) return false;
    in6_addr parsed;
    return inet_pton(AF_INET, text.c_str(), &parsed) == 1 || inet_pton(AF_INET6, text.c_str(), &parsed) == 1;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        // The cast keeps bytes above 127 positive where char is signed: "é" in UTF-8 becomes
        // %C3%A9.
        encoded += kPlain.find(c) != kPlain.npos ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
    }
    return encoded;
}

std::optional<Reach> ReachOf(const std::string& ip) {
    if (ip.find('\0') != std::string::npos) return std::nullopt;
    Bytes parsed;
    // IPv4 fills only the first four bytes, which are all that ReachOfIpv4 reads.
    if (inet_pton(AF_INET, ip.c_str(), parsed.data()) == 1) return ReachOfIpv4(parsed.data());
    if (inet_pton(AF_INET6, ip.c_str(), parsed.data()) == 1) return ReachOfIpv6(parsed);
    return std::nullopt;
}

}  // namespace Address
