#include "engine/net/Address.h"

#include <arpa/inet.h>
#include <fmt/core.h>

namespace Address {

bool IsIpLiteral(const std::string& text) {
    if (text.find('\0') != std::string::npos) return false;
    in6_addr parsed;
    return inet_pton(AF_INET, text.c_str(), &parsed) == 1 || inet_pton(AF_INET6, text.c_str(), &parsed) == 1;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        encoded += kPlain.find(c) != kPlain.npos ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
    }
    return encoded;
}

}  // namespace Address
