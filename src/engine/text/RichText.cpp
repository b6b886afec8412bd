/*
 * Turns tagged UTF-8 into characters with a look for each, and converts between UTF-8 and UTF-32.
 * Parse walks the decoded text and hands what stands between angle brackets to OpenTags, which
 * tracks the open tags and gives the current look. Escape and Parse work as a pair: the word
 * joiner that one puts in, the other drops.
 */
#include "engine/text/RichText.h"

#include <fribidi.h>

#include <algorithm>
#include <bit>
#include <charconv>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kWordJoiner = 0x2060;  // invisible
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 10;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"red", "#D9433F"},  {"green", "#3DAA5C"},  {"blue", "#3B7DD8"},  {"yellow", "#F5B83D"}, {"orange", "#F2684B"},
    {"grey", "#8A8CA0"}, {"purple", "#7A5CC7"}, {"black", "#23263A"}, {"white", "#FFFFFF"}};

// Takes a name from the table or "#RRGGBB" with an optional alpha pair. "red" becomes "#D9433F",
// then 0xD9433FFF, so its first channel is 217 / 255.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : kColorNames)
        if (value == name) value = hex;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    uint32_t rgba = 0;
    // The digits must reach the end of the value, so "#12G456" is refused.
    if (std::from_chars(value.data() + 1, value.data() + value.size(), rgba, 16).ptr != value.data() + value.size())
        return {};
    if (value.size() == 7) rgba = rgba << 8 | 0xFF;
    const auto channel = [&](int shift) { return float(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// A percentage stands alone, a plain number is divided by the style's size: "150%" gives 1.5, and
// so does "30" at size 20. Whatever follows the number is ignored except a final percent sign.
std::optional<float> ParseScale(std::string_view value, float baseSize) {
    int number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc()) return {};
    return std::clamp(float(number) / (value.ends_with('%') ? 100 : baseSize), kSmallestScale, kLargestScale);
}

// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : m_Style(style) {}

    // Returns whether the tag was understood; a colour or size with a bad value was not. Bold and
    // italic are switches, not stacks, so one "/b" ends several nested "b".
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") return m_Bold = tag == "b", true;
        if (tag == "i" || tag == "/i") return m_Italic = tag == "i", true;
        if (tag == "/color") return Close(m_Colors);
        if (tag == "/size") return Close(m_Scales);
        if (tag.starts_with("color=")) return Open(m_Colors, ParseColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Open(m_Scales, ParseScale(ValueOf(tag), m_Style.size));
        return false;
    }

    // The innermost colour and size win, and sizes do not multiply: 50% inside 200% is 50%. A "/b"
    // cannot undo a style that is bold itself.
    RichText::Look Look() const {
        return {m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()),
                m_Scales.empty() ? 1 : m_Scales.back(), m_Bold || m_Style.bold, m_Italic};
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        std::string_view value = tag.substr(tag.find('=') + 1);
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing open is still taken out of the text.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    // A reference, so the style must outlive this object.
    const TextStyle& m_Style;
    std::vector<Color> m_Colors;
    std::vector<float> m_Scales;
    bool m_Bold = false;
    bool m_Italic = false;
};

}  // namespace

RichText RichText::Parse(std::string_view text, const TextStyle& style) {
    const std::u32string source = DecodeUtf8(text);
    RichText parsed;
    OpenTags tags(style);
    for (size_t i = 0; i < source.size(); ++i) {
        char32_t character = source[i];
        // A '<' that is never closed, or any in a style that is not rich, is an ordinary
        // character.
        const size_t close = style.rich && character == '<' ? source.find('>', i) : source.npos;
        if (close != source.npos) {
            const std::string tag = EncodeUtf8(source.substr(i + 1, close - i - 1));
            if (tag == "br") {
                // Falls through to the code below, so the break gets a look like any other
                // character.
                character = '\n';
                i = close;
            } else if (tags.Apply(tag)) {
                i = close;
                continue;
            }
        }
        if (character == '\r' || character == kWordJoiner) continue;
        parsed.characters += character == '\t' ? U' ' : character;
        // Grows in step with `characters`, since users index both with the same number.
        parsed.looks.push_back(tags.Look());
    }
    return parsed;
}

std::string RichText::WithoutTags(std::string_view text) {
    // Such a text comes back byte for byte, with the tabs and carriage returns that Parse would
    // change.
    if (text.find('<') == text.npos) return std::string(text);
    return EncodeUtf8(Parse(text, {}).characters);
}

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    for (char letter : text) {
        escaped += letter;
        // "<b>" becomes '<', joiner, "b>". Parse finds no known tag there, keeps the '<' and drops
        // the joiner, so the reader sees "<b>".
        if (letter == '<') escaped += EncodeUtf8({&kWordJoiner, 1});
    }
    return escaped;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const uint8_t lead = text[i++];
        // The leading ones give the sequence's length: none for ASCII, one for a stray
        // continuation byte. E2 80 A6 has three, leaves 2 from the lead, then 0x80, then 0x2026.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that byte starts the next
        // character and is not lost.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            character = character << 6 | (text[i++] & 0x3F);
        const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length && character <= 0x10FFFF);
        decoded += sound ? character : kReplacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    // Room for four bytes a character and the closing zero that FriBidi writes; the returned
    // length then cuts it to size.
    std::string encoded(text.size() * 4 + 1, '\0');
    encoded.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, reinterpret_cast<const FriBidiChar*>(text.data()),
                                              FriBidiStrIndex(text.size()), encoded.data()));
    return encoded;
}

std::string ElideMiddle(std::string_view text, size_t most) {
    const std::u32string characters = DecodeUtf8(text);
    if (characters.size() <= most) return std::string(text);
    if (most == 0) return "";
    const size_t kept = most - 1;
    // With `most` 10, nine characters are kept, 3 from the start and 6 from the end:
    // "abcdefghijkl" becomes "abc…ghijkl".
    const size_t start = kept / 3;
    return EncodeUtf8(characters.substr(0, start) + U'\u2026' + characters.substr(characters.size() - (kept - start)));
}
