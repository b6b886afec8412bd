#pragma once

#include "engine/ui/UiFwd.h"
#include "game/customization/CharacterCustomization.h"

struct AudioClip;

// The frame of the customizer's screen: what holds its elements, pages and characters together.
namespace Customizer {

class LookUI_Util;

class ICustomizerUI {
public:
    virtual void InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parentUI) = 0;
    virtual void RefreshUIElement() = 0;

protected:
    ~ICustomizerUI() = default;
};

// On the root of one character's screen.
class LookUI_Util : public Component {
public:
    // Both reach every element below, shown or not.
    void Initialize(CharacterCustomization* customizerScript);
    void refreshUI();

    void characterNext();
    void characterPrev();
    void saveCharacter() { customizer->SaveToJSON(); }
    void loadCharacter();
    void setCharacterName(const std::string& newName) { customizer->setCharacterName(newName); }

    Ref<CharacterCustomization> customizer;
};

// Base of the elements: initialising remembers the core and refreshes.
class LookElement : public Component, public ICustomizerUI {
public:
    void InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parent) override;
    void RefreshUIElement() override {}

    Ref<CharacterCustomization> customizer;
    Ref<LookUI_Util> parentUI;

protected:
    const LookCharacterData& Stored() const { return customizer->StoredCharacterData; }
};

// Shows one character, and its screen, at a time.
class LookUI_Manager : public Component {
public:
    static inline Ref<LookUI_Manager> instance;

    void SetActiveCharacter(int i);
    void characterNext() { StepCharacter(1); }
    void characterPrev() { StepCharacter(-1); }
    // An index beyond the list plays the last sound again.
    void playUIAudio(int Index);

    Ref<Node> CharacterParent;
    std::vector<const AudioClip*> UISounds;
    int characterIndex = 0;

private:
    void WhenCreated() override;
    void WhenStarted() override { SetActiveCharacter(0); }
    void StepCharacter(int step);
};

class UISound : public Component {
public:
    void playUISound(int index) { LookUI_Manager::instance->playUIAudio(index); }
};

// Its children are the tab buttons, and those of `TabParent` the pages.
class Tab_Manager : public Component {
public:
    void switchTab(int tab);

    Color TabColorActive;
    Color TabColorInactive;
    Ref<Node> TabParent;
    std::vector<Ref<Node>> tabs;
    std::vector<Ref<Node>> tabMenus;

private:
    void WhenStarted() override;
};

// On a text field.
class LookInputField : public LookElement {
public:
    void InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parent) override;
    void RefreshUIElement() override;
};

}  // namespace Customizer
