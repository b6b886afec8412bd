#include "tools/drive/GameState.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/frame/DoLoading.h"
#include "game/frame/GameInstance.h"
#include "game/frame/LoadingScreen.h"
#include "game/persistence/CPlayerData.h"
#include "tools/drive/Lookup.h"
#include "tools/drive/Pilot.h"

namespace {

bool IsReady() { return !LoadingScreen::IsBusy() && !(DoLoading::Instance && DoLoading::Instance->IsShown()); }

/// Each field is worked out only when asked for, so that `until` costs little.
const std::map<std::string, std::function<Json()>, std::less<>> kFields{
    // The engine.
    {"scene", [] { return Json(Scenes::Current()); }},
    {"errors", [] { return Json(Log::ErrorCount()); }},
    {"timeScale", [] { return Json(Time::Scale()); }},
    {"pointerCaptured", [] { return Json(Window::IsPointerCaptured()); }},
    {"position", [] { return ToJson(pilot::Feet()); }},

    // The game.
    {"ready", [] { return Json(IsReady()); }},
    {"loadedSave", [] { return Json(GameInstance::m_FinishedSavefileLoading && !GameInstance::m_SaveFileNotFound); }},
    {"loadingError", [] { return Json(GameInstance::m_HasLoadingError); }},
    {"money", [] { return Json(Round(CPlayerData::m_CoinAmount * 100.0) / 100); }},
    {"level", [] { return Json(CPlayerData::m_ShopLevel + 1); }},
    {"experience", [] { return Json(CPlayerData::m_ShopExpPoint); }},
    {"day", [] { return Json(CPlayerData::m_CurrentDay + 1); }},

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
