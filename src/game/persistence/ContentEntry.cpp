/*
 * Reads content JSON strictly and throws a FatalError that names the place of the entry at fault.
 * Parse makes the root entry, the index operator and Elements step down to children whose place
 * extends their parent's, and the typed readers check a value through Require before they convert
 * it. Children share ownership of the whole document, so they stay valid after the root entry is
 * gone.
 */
#include "game/persistence/ContentEntry.h"

#include "engine/core/FatalError.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Lists.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

using Json = nlohmann::json;

ContentEntry ContentEntry::Parse(const std::string& file, const std::string& text) {
    // Checked on the raw text, before the parser builds anything from it.
    if (JsonNesting::IsTooDeep(text))
        throw FatalError(fmt::format("{} nests deeper than {} levels.", file, JsonNesting::kDeepest));
    try {
        return {std::make_shared<const Json>(Json::parse(text)), file};
    } catch (const Json::exception& failure) {
        throw FatalError(fmt::format("{} is not valid JSON: {}.", file, failure.what()));
    }
}

void ContentEntry::Require(bool condition, std::string_view complaint) const {
    // The place and the complaint form one sentence, such as "items.json: cost is missing.", so
    // complaints start with a verb and carry no full stop.
    if (!condition) throw FatalError(fmt::format("{} {}.", m_Place, complaint));
}

bool ContentEntry::Has(const std::string& field) const { return m_Json->contains(field); }

ContentEntry ContentEntry::operator[](const std::string& field) const {
    // On a value that is not an object, find gives the end, so the field is reported as missing.
    const auto found = m_Json->find(field);
    // The pointer shares ownership of the document but points at the member. It is null for a
    // missing field, and the Require below throws before anyone can read through it.
    ContentEntry entry({m_Json, found == m_Json->end() ? nullptr : &*found}, m_Place + ": " + field);
    entry.Require(entry.m_Json != nullptr, "is missing");
    return entry;
}

std::vector<ContentEntry> ContentEntry::Elements() const {
    Require(m_Json->is_array(), "must be a list");
    std::vector<ContentEntry> elements;
    for (const Json& element : *m_Json) {
        // The size before the push is the index, counted from 0. A third element with a type reads
        // like "items.json: packs[2] (GhostPack)".
        std::string place = m_Place + "[" + std::to_string(elements.size()) + "]";
        if (const auto key = element.find("type"); key != element.end() && key->is_string()) {
            place += " (" + key->get<std::string>() + ")";
        }
        elements.push_back({{m_Json, &element}, std::move(place)});
    }
    return elements;
}

std::vector<ContentEntry> ContentEntry::Elements(int count) const {
    std::vector<ContentEntry> elements = Elements();
    // The count must match exactly; both shorter and longer lists are refused.
    Require(Count(elements) == count, fmt::format("must have {} entries", count));
    return elements;
}

std::vector<std::string> ContentEntry::FieldNames() const {
    // Must come first, since get_ref throws a JSON exception, without the place, for anything but
    // an object.
    Require(m_Json->is_object(), "must be an object");
    std::vector<std::string> names;
    for (const auto& member : m_Json->get_ref<const Json::object_t&>()) names.push_back(member.first);
    return names;
}

void ContentEntry::AllowOnly(std::initializer_list<std::string_view> fields) const {
    for (const std::string& name : FieldNames()) {
        // Stepping into the field puts its name in the message; the Require then always throws, so
        // the first unknown field ends the check.
        if (!Contains(fields, name)) (*this)[name].Require(false, "is not a known field");
    }
}

bool ContentEntry::Flag(const std::string& field) const {
    // A missing flag means false, but one that is present must be a boolean: null or 1 is refused.
    if (!Has(field)) return false;
    const ContentEntry flag = (*this)[field];
    flag.Require(flag.m_Json->is_boolean(), "must be true or false");
    return flag.m_Json->get<bool>();
}

int ContentEntry::Int(int least) const {
    // 3.0 is stored as a floating-point number and is refused, as is 2147483648, which does not
    // fit an int.
    Require(m_Json->is_number_integer() && std::in_range<int>(m_Json->get<std::int64_t>()), "must be a whole number");
    // Called only for its lower-bound check; the result is dropped.
    Float(static_cast<float>(least));
    return m_Json->get<int>();
}

float ContentEntry::Float() const {
    // Finiteness is tested after narrowing to float, so 1e39, a valid double, is refused.
    Require(m_Json->is_number() && std::isfinite(m_Json->get<float>()), "must be a number");
    return m_Json->get<float>();
}

float ContentEntry::Float(float least) const {
    Require(Float() >= least, fmt::format("must be at least {}", least));
    return Float();
}

float ContentEntry::PositiveFloat() const {
    Require(Float() > 0, "must be above 0");
    return Float();
}

Vec3 ContentEntry::Vector() const {
    const std::vector<ContentEntry> numbers = Elements(3);
    return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float()};
}

Color ContentEntry::HexColor() const {
    const std::string text = Text();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // The parse must stop exactly at the end, so all six digits have to be hexadecimal: "#12G456"
    // stops at the G and is refused.
    Require(text.size() == 7 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
            "must be a colour such as \"#1F9E93\"");
    return Color::Hex(rgb);
}

std::string ContentEntry::Text() const {
    // An empty string is refused like a value of another type.
    Require(m_Json->is_string() && !m_Json->get_ref<const std::string&>().empty(), "must be a text");
    return m_Json->get<std::string>();
}

std::vector<std::string> ContentEntry::Texts() const {
    std::vector<std::string> texts;
    for (const ContentEntry& element : Elements()) texts.push_back(element.Text());
    return texts;
}

int ContentEntry::EnumValue(const EnumTable& table) const {
    const std::string name = Text();
    const std::optional<int> value = table.ValueOf(name);
    // Markers are in the table but are no real values. "Max" counts as one only when it is the
    // table's last entry, so an enum may use that name for a real value elsewhere.
    const bool isMarker = name == "None" || name.starts_with("MAX") || name.starts_with("START_") ||
                          (name == "Max" && value == table.Entries().back().value);
    Require(value && !isMarker, fmt::format("must name a value of {}, not \"{}\"", table.TypeName(), name));
    return *value;
}
