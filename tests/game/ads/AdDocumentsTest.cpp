/*
 * Feeds malformed and hostile text to the parsers and filters of the advert code and pins what
 * comes through. Bad documents yield empty results or lose only their bad entries, and texts meant
 * for addresses or event names are checked or rewritten character by character.
 */
#include "game/ads/AdDocuments.h"

#include "engine/net/Address.h"
#include "game/ads/AdAnalytics.h"

#include <gtest/gtest.h>

namespace {

TEST(AdDocumentsTest, AConfigurationNeedsAnArrayWithAnObject) {
    for (const char* text : {"", "<html>", "[]", "{}", R"({"Android":[]})", R"({"Android":{}})", R"({"Android":[1]})",
                             R"({"iOS":[{}]})"}) {
        EXPECT_TRUE(AdDocuments::ParseConfiguration(text).empty()) << text;
    }
    // Nesting this deep must end in an empty result, not in an exhausted stack.
    EXPECT_TRUE(AdDocuments::ParseConfiguration(std::string(100000, '[') + std::string(100000, ']')).empty());

    // Numbers and booleans arrive as their text. An empty string stays a present value, while null
    // counts as absent.
    const auto elements = AdDocuments::ParseConfiguration(
        R"({"Android":[{"Ads_Percentage":50,"Disable_Ads":true,"BirchAppKey":"","AlderRVId":null}]})");
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].AdsPercentage, "50");
    EXPECT_EQ(elements[0].DisableAds, "true");
    EXPECT_EQ(elements[0].BirchAppkey, "");
    EXPECT_FALSE(elements[0].AlderRVId);
}

// A to C fail by their ids (slashes, a NUL character, empty), D has no IconUrl, and 7 is no
// object, so only E is left.
TEST(AdDocumentsTest, ADescriptorKeepsOnlyWholeEntriesWithPlainIds) {
    const CrossPromoDescriptor descriptor = AdDocuments::ParseDescriptor(R"({"AppsList-Android":[
        {"AppTitle":"A","IconUrl":"u","Id":"/../../x"}, {"AppTitle":"B","IconUrl":"u","Id":"a\u0000b"},
        {"AppTitle":"C","IconUrl":"u","Id":""}, {"AppTitle":"D","Id":"d"}, 7,
        {"AppTitle":"E","IconUrl":"u","Id":"org.e_1-x"}]})");
    ASSERT_EQ(descriptor.AppsCount(), 1);
    EXPECT_EQ(descriptor.Items[0].Id, "org.e_1-x");
}

TEST(AdDocumentsTest, TextFromOutsideCannotShapeAnAddress) {
    EXPECT_TRUE(Address::IsIpLiteral("203.0.113.7"));
    EXPECT_TRUE(Address::IsIpLiteral("2001:db8::1"));
    for (const char* text : {"", "example.org", "1.2.3.4/../x", "1.2.3.4@host"}) {
        EXPECT_FALSE(Address::IsIpLiteral(text)) << text;
    }
    // The encoding works on UTF-8 bytes, so é gives two escapes.
    EXPECT_EQ(Address::PercentEncode("a.b-c &/é"), "a.b-c%20%26%2F%C3%A9");
}

TEST(AdAnalyticsTest, TextsBecomeEventNames) {
    // Everything before the first letter is dropped. Each space gives its own underscore, but a
    // run of other characters gives one: " : " becomes three, "?!" becomes one, and so do the two
    // bytes of é.
    const std::pair<const char*, const char*> cases[] = {{"Store Level Upgraded : 5", "Store_Level_Upgraded___5"},
                                                         {"3 Stars", "Stars"},
                                                         {".Level 3.5", "Level_3_5"},
                                                         {"Café Open", "Caf__Open"},
                                                         {"a?!_b", "a__b"},
                                                         {"1.0 ", ""}};
    for (const auto& [text, name] : cases) EXPECT_EQ(AdAnalytics::Filter(text), name);
}

}  // namespace
