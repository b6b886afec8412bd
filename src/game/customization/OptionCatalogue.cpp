/*
 * Keeps one chosen option per category, shows the matching models, and saves the choices as JSON
 * in the preferences. Choices live in a record that maps category ids to option ids, and
 * ApplyCustomization derives the models' visibility from it. Loading changes the record alone, so
 * the models follow at the next ApplyCustomization.
 */
#include "game/customization/OptionCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/customization/OptionCatalogueUI.h"

namespace Character {
namespace {

using Json = nlohmann::json;

constexpr const char* kPreference = "CharacterCustomization";
constexpr const char* kChoices = "selectedOptions";

// Gives an object with a single key, such as {"selectedOptions":{"hat":"hat_1"}}.
std::string JsonText(const CharacterCustomization& record) { return Json{{kChoices, record.selectedOptions}}.dump(); }

}  // namespace

void CharacterCustomization::Save() const { Preferences::SetString(kPreference, JsonText(*this)); }

void CharacterCustomization::Load() { FromJson(Preferences::GetString(kPreference)); }

void CharacterCustomization::ToJson() const { Log::Info("{}", JsonText(*this)); }

void CharacterCustomization::FromJson(const std::string& json) {
    // Parsing reports failure through a discarded value instead of throwing. That value, like the
    // null used for text nested too deeply, has no keys, so the search below finds nothing.
    const Json record = JsonNesting::IsTooDeep(json) ? Json() : Json::parse(json, nullptr, false);
    const auto choices = record.find(kChoices);
    if (choices == record.end() || !choices->is_object()) return;
    // Checked before converting, because a value that is not a string would make the conversion
    // throw. One such value rejects the whole record and leaves the present choices as they were.
    if (!std::all_of(choices->begin(), choices->end(), [](const Json& id) { return id.is_string(); })) return;
    selectedOptions = choices->get<decltype(selectedOptions)>();
}

void CharacterCustomizationManager::WhenStarted() {
    customization = {};
    // The defaults are chosen before the UI is initialised, so it starts with a filled record.
    SetDefault();
    if (UI::UI_CusomizationManager::Instance) UI::UI_CusomizationManager::Instance->Initialize(this);
}

void CharacterCustomizationManager::SelectOption(const std::string& categoryID, const std::string& optionID) {
    customization.selectedOptions[categoryID] = optionID;
    ApplyCustomization();
}

void CharacterCustomizationManager::SetDefault() {
    for (const CharacterCustomizationCategory& category : categories) {
        // A category without options gets no entry in the record.
        if (!category.options.empty()) SelectOption(category.id, category.options.front().id);
    }
}

// All are hidden first, since two options may share a model.
void CharacterCustomizationManager::ApplyCustomization() {
    for (const CharacterCustomizationCategory& category : categories) {
        for (const CharacterCustomizationOption& option : category.options) option.model->SetActive(false);
    }
    for (const CharacterCustomizationCategory& category : categories) {
        const auto chosen = customization.selectedOptions.find(category.id);
        if (chosen == customization.selectedOptions.end()) continue;
        for (const CharacterCustomizationOption& option : category.options) {
            // An id that matches no option leaves the category's models hidden, unless another
            // category shows the same model.
            if (option.id == chosen->second) option.model->SetActive(true);
        }
    }
}

void CharacterCustomizationManager::PlayAnimation() { animator->SetTrigger("Play"); }

void CharacterCustomizationManager::SetNames() {
    for (CharacterCustomizationCategory& category : categories) {
        // Numbering restarts at 1 in each category, so "Hat" gives "Hat_1" and "Hat_2". The ids
        // follow the order of the options, so reordering them changes what a saved choice refers
        // to.
        for (int number = 1; CharacterCustomizationOption & option : category.options) {
            option.description = option.name = Replace(option.model->Name(), "_", " ");
            option.id = category.name + "_" + std::to_string(number++);
        }
    }
}

void CharacterCustomizationManager::SetIcons(const std::function<Sprite(const std::string& path)>& loadSprite) {
    for (CharacterCustomizationCategory& category : categories) {
        // The path uses the model's raw name with its underscores, not the display name that
        // SetNames makes.
        for (CharacterCustomizationOption& option : category.options)
            option.icon = loadSprite("Sprites/" + option.model->Name());
    }
}

}  // namespace Character
