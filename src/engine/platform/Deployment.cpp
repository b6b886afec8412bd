/*
 * Holds the deployment settings as one JSON object for the whole process. `Load` fills it, and
 * `Text` and `Flag` look up dotted keys in it; before `Load` every key counts as absent.
 */
#include "engine/platform/Deployment.h"

#include "engine/core/FatalError.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Deployment {
namespace {

using Json = nlohmann::json;

// Addresses, ids and keys take a few kilobytes; anything near this is no settings file.
constexpr size_t kLargestFile = 1 << 20;

Json settings;

Json ReadObject(const Files::Path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size > kLargestFile) {
        throw FatalError(fmt::format("The settings file {} is larger than {} MB.", file.string(), kLargestFile >> 20));
    }
    const std::string text = Files::Read(file, kLargestFile).value_or("");
    if (JsonNesting::IsTooDeep(text)) {
        throw FatalError(
            fmt::format("The settings file {} nests deeper than {} levels.", file.string(), JsonNesting::kDeepest));
    }
    // Parsing without exceptions gives a discarded value on bad text, which is no object. A
    // missing file arrives here as empty text and ends in the same error.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_object()) return parsed;
    throw FatalError(fmt::format("The settings file {} is missing or is not a JSON object.", file.string()));
}

Json Lookup(std::string_view key) {
    const Json::json_pointer path("/" + Replace(std::string(key), ".", "/"));
    return settings.contains(path) ? settings.at(path) : Json();
}

}  // namespace

std::string Text(std::string_view key) {
    const Json value = Lookup(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// Only a JSON `true` counts; the number 1 or the text "true" gives false.
bool Flag(std::string_view key) { return Lookup(key) == true; }

void Load(const std::filesystem::path& overrides) {
    settings = ReadObject(Files::AssetPath("config/deployment.json"));
    // Objects merge member by member, so overriding `links.store` keeps the other links. A null in
    // the overrides removes the key.
    if (!overrides.empty()) settings.merge_patch(ReadObject(overrides));
}

}  // namespace Deployment
