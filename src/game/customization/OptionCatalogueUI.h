/*
 * Declares the buttons and the two singletons they talk through. Each singleton publishes itself
 * in WhenCreated, so both must exist before the first click, and UI_CusomizationManager must be
 * initialized with a character's manager before anything is selected or played.
 */
#pragma once

#include "engine/ui/UiFwd.h"
#include "game/customization/OptionCatalogue.h"

// The option catalogue's category bar and option panel.
namespace UI {

class UI_CategoryButton : public Component {
public:
    void Initialize(const Character::CharacterCustomizationCategory& shown);
    void SelectCategory();

    // A copy taken in Initialize: later changes to the manager's categories do not show until the
    // button is initialized again.
    Character::CharacterCustomizationCategory category;
    Ref<Label> categoryName;
    Ref<Button> selectButton;
};

class UI_OptionButton : public Component {
public:
    void Initialize(const Character::CharacterCustomizationOption& shown);
    void SelectOption();

    Character::CharacterCustomizationOption option;
    Ref<Image> icon;
    Ref<Button> selectButton;
};

class UI_CusomizationManager : public Component {
public:
    static inline Ref<UI_CusomizationManager> Instance;

    void Initialize(Character::CharacterCustomizationManager* manager);
    void SelectCategory(const Character::CharacterCustomizationCategory& category) { selectedCategory = category; }
    // Within the selected category.
    void SelectOption(const std::string& optionID);

    Template<UI_CategoryButton> categoryButtonPrefab;
    Ref<Node> categoryButtonContainer;
    Ref<Character::CharacterCustomizationManager> customizationManager;
    // Empty until the first category click. Also a copy, of which only the id is used when an
    // option is chosen.
    std::optional<Character::CharacterCustomizationCategory> selectedCategory;

private:
    void WhenCreated() override { Instance = this; }
};

class UI_OptionsPanel : public Component {
public:
    static inline Ref<UI_OptionsPanel> Instance;

    void Initialize(const Character::CharacterCustomizationCategory& category);

    Template<UI_OptionButton> optionButtonPrefab;
    Ref<Node> optionButtonContainer;

private:
    void WhenCreated() override { Instance = this; }
};

class UI_PlayAnimationButton : public Component {
public:
    // Goes through the manager held by the singleton, so Initialize must have run before the
    // button is pressed.
    void PlayAnimation() { UI_CusomizationManager::Instance->customizationManager->PlayAnimation(); }
};

}  // namespace UI
