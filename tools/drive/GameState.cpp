#include "tools/drive/GameState.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "tools/drive/Lookup.h"
#include "tools/drive/Pilot.h"

namespace {

/// Each field is worked out only when asked for, so that `until` costs little.
const std::map<std::string, std::function<Json()>, std::less<>> kFields{
    // The engine.
    {"scene", [] { return Json(Scenes::Current()); }},
    {"errors", [] { return Json(Log::ErrorCount()); }},
    {"timeScale", [] { return Json(Time::Scale()); }},
    {"pointerCaptured", [] { return Json(Window::IsPointerCaptured()); }},
    {"position", [] { return ToJson(pilot::Feet()); }},

    // The game.

    // The player.

    // The shop.

    // The day and its people.

    // Cards.
};

Json Child(const Json& parent, std::string_view key) {
    if (parent.is_object()) return parent.value(std::string(key), Json());
    if (!parent.is_array()) return {};
    if (key == "count") return parent.size();
    const size_t axis = key.size() == 1 ? std::string_view("xyz").find(key) : std::string_view::npos;
    const size_t index = axis != std::string_view::npos ? axis : size_t(ParseInt(key).value_or(-1));
    return index < parent.size() ? parent[index] : Json();
}

}  // namespace

Json GameState() {
    Json state;
    for (const auto& [name, read] : kFields) state[name] = read();
    return state;
}

Json GameStateAt(const std::string& path) {
    const std::vector<std::string_view> keys = Split(path, '.');
    const auto field = kFields.find(keys.front());
    if (field == kFields.end()) throw Failure("the state has no '" + std::string(keys.front()) + "'");
    Json value = field->second();
    for (size_t i = 1; i < keys.size(); ++i) value = Child(value, keys[i]);
    return value;
}
