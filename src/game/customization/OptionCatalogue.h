#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class Animator;

// The option catalogue: categories of ready-made parts on a character, one of each category shown at a time.
namespace Character {

struct Data {
    std::string name;
    std::string id;
    std::string description;
};

struct CharacterCustomizationOption : Data {
    Sprite icon;
    Ref<Node> model;
};

struct CharacterCustomizationCategory : Data {
    std::vector<CharacterCustomizationOption> options;
};

struct CharacterCustomization {
    // In the preferences.
    void Save() const;
    void Load();
    // Writes to the log.
    void ToJson() const;
    // Empty or broken text changes nothing.
    void FromJson(const std::string& json);

    std::map<std::string, std::string> selectedOptions;  // option id by category id
};

// On the character. It starts from each category's first option, and stores the choices when it is disabled.
class CharacterCustomizationManager : public Component {
public:
    void SelectOption(const std::string& categoryID, const std::string& optionID);
    void SetDefault();
    void ApplyCustomization();
    void PlayAnimation();

    // For preparing a catalogue: both go by the names of the options' models.
    void SetNames();
    void SetIcons(const std::function<Sprite(const std::string& path)>& loadSprite);

    std::vector<CharacterCustomizationCategory> categories;
    CharacterCustomization customization;
    Ref<Animator> animator;

private:
    void WhenStarted() override;
    void WhenDisabled() override { customization.Save(); }
    // At a quit the preferences are written before anything is disabled.
    void WhenQuitting() override { customization.Save(); }
};

}  // namespace Character
