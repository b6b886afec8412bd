/*
 * Sorts addresses written as text by how far they reach, and checks that any other text gets no
 * answer at all. Both tests run a table of cases through the same function.
 */
#include "engine/net/Address.h"

#include <gtest/gtest.h>

namespace {

using enum Address::Reach;
using namespace std::string_literals;

TEST(AddressTest, TellsHowFarEachKindOfAddressReaches) {
    // Many cases sit at the edges of a range: 172.16 and 172.31 are private, 172.15 and 172.32
    // public. An IPv4 address within an IPv6 one counts as the inner address, also in hex:
    // c0a8:0101 is 192.168.1.1.
    const struct {
        const char* ip;
        Address::Reach reach;
    } cases[] = {
        {"127.0.0.1", Loopback},
        {"127.255.0.9", Loopback},
        {"0.0.0.0", Loopback},
        {"::1", Loopback},
        {"::", Loopback},
        {"::ffff:127.0.0.1", Loopback},
        {"169.254.169.254", LinkLocal},
        {"fe80::1", LinkLocal},
        {"febf::1", LinkLocal},
        {"::ffff:169.254.0.1", LinkLocal},
        {"10.0.0.1", Private},
        {"172.16.0.1", Private},
        {"172.31.255.255", Private},
        {"192.168.1.1", Private},
        {"100.64.0.1", Private},
        {"fc00::1", Private},
        {"fd12:3456::1", Private},
        {"fec0::1", Private},
        {"::ffff:10.1.2.3", Private},
        {"::ffff:c0a8:0101", Private},
        {"::192.168.0.1", Private},
        {"64:ff9b::10.0.0.1", Private},
        {"8.8.8.8", Public},
        {"172.15.255.255", Public},
        {"172.32.0.1", Public},
        {"100.128.0.1", Public},
        {"169.253.0.1", Public},
        {"192.169.0.1", Public},
        {"11.0.0.1", Public},
        {"2001:db8::1", Public},
        {"::ffff:8.8.4.4", Public},
        {"64:ff9b::8.8.8.8", Public},
    };
    for (const auto& [ip, reach] : cases) EXPECT_EQ(Address::ReachOf(ip), reach) << ip;
}

TEST(AddressTest, OnlyAnAddressHasAReach) {
    // The s suffix keeps the zero byte at the end of the last text; as a plain C string it would
    // be a valid address.
    for (const std::string& text : std::vector{""s, "localhost"s, "127.0.0.1:80"s, "127.1"s, "0x7f.0.0.1"s, "[::1]"s,
                                               "fe80::1%lo"s, "10.0.0.1\0"s}) {
        EXPECT_EQ(Address::ReachOf(text), std::nullopt) << text;
    }
}

}  // namespace
