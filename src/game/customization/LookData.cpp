/*
 * Looks up stored properties and converts colours to and from hexadecimal text. ColorText writes
 * eight digits, a form that ParseColor reads back.
 */
#include "game/customization/LookData.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Customizer {

// Name, material index and mesh tag must all match exactly; an index of -1 matches only a stored
// -1.
const LookProperty* FindProperty(const std::vector<LookProperty>& list, const LookProperty& setting) {
    const auto found = std::ranges::find_if(list, [&](const LookProperty& stored) {
        return stored.propertyName == setting.propertyName && stored.materialIndex == setting.materialIndex &&
               stored.meshTag == setting.meshTag;
    });
    return found == list.end() ? nullptr : &*found;
}

const LookProperty* FindBlendshape(const std::vector<LookProperty>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &LookProperty::propertyName);
    return found == list.end() ? nullptr : &*found;
}

std::optional<Color> ParseColor(std::string_view hex) {
    std::string digits;
    // Short forms have their digits doubled: "F80" becomes "FF8800", and then "FF8800FF" with the
    // opaque alpha added.
    for (char digit : hex) digits.append(hex.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    if (digits.size() != 8) return {};

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so a stop before the
    // end rejects the text.
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
    return Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

std::string ColorText(Color color) {
    const Pixel pixel = Pixel::From(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace Customizer
