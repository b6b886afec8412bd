/*
 * Holds the preferences as one flat JSON object in memory. Load fills it through Parse, the
 * setters change only the memory and mark it as changed, and Save writes the file when that mark
 * is set.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

namespace Preferences {
namespace {

using Json = nlohmann::json;

constexpr size_t kLargestFile = 4 << 20;

Json values = Json::object();
bool hasChanged = false;
bool isFailing = false;  // so that a write failing frame after frame is told once

Files::Path File() { return Files::DataFolder() / "preferences.json"; }

// A missing key gives a shared null, which passes none of the getters' type checks and so leads to
// the fallback. Unlike `values[key]`, this adds no entry.
const Json& Lookup(const std::string& key) {
    static const Json kAbsent;
    const auto found = values.find(key);
    return found == values.end() ? kAbsent : *found;
}

void Set(const std::string& key, Json value) {
    // Compared before the value is replaced, so setting the same value again causes no write. The
    // `|=` keeps an earlier change pending.
    hasChanged |= Lookup(key) != value;
    values[key] = std::move(value);
}

}  // namespace

bool Has(const std::string& key) { return values.contains(key); }

int GetInt(const std::string& key, int fallback) {
    // A stored 2.0 is a floating-point number to the JSON library, not an integer, so it gives the
    // fallback here.
    return Lookup(key).is_number_integer() ? TruncateToInt(Lookup(key).get<double>()) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    return Lookup(key).is_number() ? Lookup(key).get<float>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Lookup(key).is_string() ? Lookup(key).get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }
void Remove(const std::string& key) { hasChanged |= values.erase(key) > 0; }

void RemoveAll() {
    values.clear();
    hasChanged = true;
}

void Load() {
    Files::Remove(Files::TemporaryFor(File()));  // what a killed save left
    if (!Files::Exists(File())) return static_cast<void>(Parse("{}"));
    const std::optional<std::string> text = Files::Read(File(), kLargestFile);
    if (text && Parse(*text)) return;
    Log::Error("The preferences in {} are unreadable or larger than {} MB, so the defaults are used.", File().string(),
               kLargestFile >> 20);
}

bool Parse(const std::string& text) {
    // Emptied first, so that a failure below leaves the defaults.
    values = Json::object();
    hasChanged = false;
    // With exceptions off, bad text gives a discarded value, and text nested too deep gives null.
    // Neither is an object, so one check covers both.
    const Json parsed = JsonNesting::IsTooDeep(text) ? Json() : Json::parse(text, nullptr, false);
    if (!parsed.is_object()) return false;
    for (const auto& [key, value] : parsed.items()) {
        // Lists and objects are dropped: {"a":1,"b":[2]} keeps only "a". This marks no change, so
        // the file still has them until the next write.
        if (value.is_primitive()) values[key] = value;
    }
    return true;
}

// A change stays to be written until a write succeeds, which is tried again at the end of every frame.
void Save() {
    if (!hasChanged) return;
    // The `replace` handler swaps invalid UTF-8 for a replacement character, where the default one
    // would throw.
    hasChanged = !Files::WriteAtomically(File(), values.dump(2, ' ', false, Json::error_handler_t::replace));
    if (hasChanged && !std::exchange(isFailing, true)) {
        Log::Warning("The preferences could not be written to {}; the game keeps trying.", File().string());
    }
    if (!hasChanged) isFailing = false;
}

}  // namespace Preferences
