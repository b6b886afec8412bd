/*
 * Checks the translation tables against the English one and against the fonts. The first test
 * compares terms and the marks inside their texts, in both directions; the second gathers every
 * character a language shows and asks for a real glyph in regular and bold. Failures do not stop
 * the loops, so one run lists all the gaps.
 */
#include "game/settings/Languages.h"

#include "engine/platform/Locale.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

/// What a translation has to carry over, in any order: placeholders, tags and line breaks.
std::multiset<std::string> MarksIn(const std::string& text) {
    // Tags match whole, attributes included, so a translated attribute counts as a difference. The
    // multiset keeps repeats: two XXX in English need two in the translation.
    static const std::regex mark("XXX|YYY|ZZZ|<[^>]+>|\n");
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), std::sregex_token_iterator()};
}

/// A glyph from some other font would be missing on a machine that has only the game's packages.
bool IsInOurFonts(char32_t character, bool bold) {
    const Fonts::Face face = Fonts::FaceFor(character, bold);
    const std::string family = Fonts::FamilyOf(face);
    if (!family.starts_with("Quicksand") && !family.starts_with("Noto Sans")) return false;
    // Glyph 0 is what a font gives for a character it lacks, so a fitting family name alone is not
    // enough.
    return std::ranges::none_of(Fonts::Shape({&character, 1}, 0, 1, face, false),
                                [](const Fonts::ShapedGlyph& shaped) { return shaped.glyph == 0; });
}

TEST(LanguagesTest, EveryTableHasEveryTermWithItsPlaceholders) {
    const Locale::Table english = Locale::ReadTable("en");
    for (const Languages::Language& language : Languages::All()) {
        const Locale::Table table = Locale::ReadTable(language.code);
        for (const auto& [term, text] : english) {
            const auto found = table.find(term);
            if (found == table.end() || found->second.empty()) {
                ADD_FAILURE() << language.code << ".txt lacks: " << term;
                // There is no text to compare, and `found` may be the end of the table.
                continue;
            }
            EXPECT_EQ(MarksIn(found->second), MarksIn(text)) << language.code << ".txt: " << term;
        }
        // The other direction finds terms that were renamed or dropped in English.
        for (const auto& [term, text] : table)
            EXPECT_TRUE(english.contains(term)) << language.code << ".txt has a term that en.txt lacks: " << term;
    }
}

TEST(LanguagesTest, EveryCharacterHasAGlyph) {
    for (const Languages::Language& language : Languages::All()) {
        // The language's own name is shown to players too, so it needs glyphs as well.
        std::string texts = language.ownName;
        for (const auto& [term, text] : Locale::ReadTable(language.code)) texts += text;
        const std::u32string characters = DecodeUtf8(texts);

        // Must come before the lookups, since the face chosen for a character can depend on the
        // preferred language.
        Fonts::PreferLanguage(language.code);
        // The set leaves each character once, so long tables do not shape the same one again and
        // again.
        for (const char32_t character : std::set(characters.begin(), characters.end())) {
            EXPECT_TRUE(character == U'\n' || (IsInOurFonts(character, false) && IsInOurFonts(character, true)))
                << language.code << ".txt: " << EncodeUtf8({&character, 1});
        }
    }
    // The preference is global and would otherwise stay on the last language for later tests.
    Fonts::PreferLanguage(Locale::Language());
}

}  // namespace
