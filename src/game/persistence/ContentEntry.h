#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

// A value in a content table that knows where it stands, so that every complaint is a FatalError such as
// "items.json: items[3] (RareCardBox): baseCost must be above 0."
class ContentEntry {
public:
    static ContentEntry Parse(const std::string& file, const std::string& text);

    bool Has(const std::string& field) const;
    ContentEntry operator[](const std::string& field) const;
    std::vector<ContentEntry> Elements() const;
    std::vector<ContentEntry> Elements(int count) const;
    std::vector<std::string> FieldNames() const;
    // Catches a misspelt optional field, which would otherwise be ignored.
    void AllowOnly(std::initializer_list<std::string_view> fields) const;

    bool Flag(const std::string& field) const;  // false when left out
    int Int(int least) const;
    float Float() const;
    float Float(float least) const;
    float PositiveFloat() const;
    Vec3 Vector() const;
    Color HexColor() const;
    std::string Text() const;
    std::vector<std::string> Texts() const;

    // A name of the enum that stands for something real: neither None nor an end marker.
    template <NamedEnum E>
    E Enum() const {
        return static_cast<E>(EnumValue(EnumTableOf(E{})));
    }

    template <NamedEnum E>
    std::vector<E> Enums() const {
        std::vector<E> values;
        for (const ContentEntry& element : Elements()) values.push_back(element.Enum<E>());
        return values;
    }

    void Require(bool condition, std::string_view complaint) const;

private:
    ContentEntry(std::shared_ptr<const nlohmann::json> json, std::string place)
        : m_Json(std::move(json)), m_Place(std::move(place)) {}
    int EnumValue(const EnumTable& table) const;

    std::shared_ptr<const nlohmann::json> m_Json;
    std::string m_Place;
};
