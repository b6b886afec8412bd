/*
 * Connects the customizer's elements, characters and tabs. A character's screen passes its core to
 * the elements below it, and they keep it for later refreshes. The manager is a single shared
 * instance through which screens switch character and sounds are played. Tabs and pages are paired
 * by their order among their parents' children.
 */
#include "game/customization/LookUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace Customizer {

void LookUI_Util::Initialize(CharacterCustomization* customizerScript) {
    customizer = customizerScript;
    for (ICustomizerUI* element : GetNode().GetAllInChildren<ICustomizerUI>())
        element->InitializeUIElement(customizerScript, this);
}

void LookUI_Util::refreshUI() {
    for (ICustomizerUI* element : GetNode().GetAllInChildren<ICustomizerUI>()) element->RefreshUIElement();
}

void LookUI_Util::characterNext() { LookUI_Manager::instance->characterNext(); }

void LookUI_Util::characterPrev() { LookUI_Manager::instance->characterPrev(); }

void LookUI_Util::loadCharacter() {
    customizer->LoadFromJSON();
    // Elements show copies of the core's data, so they are refreshed after the load.
    refreshUI();
}

void LookElement::InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parent) {
    // The core is stored before the refresh, because overrides of RefreshUIElement read it.
    customizer = customizerScript;
    parentUI = parent;
    RefreshUIElement();
}

void LookUI_Manager::WhenCreated() {
    // The first manager stays the instance; a later one destroys its own node.
    if (instance) return GetNode().Destroy();
    instance = this;
}

// An index that matches no child hides them all.
void LookUI_Manager::SetActiveCharacter(int i) {
    characterIndex = i;
    for (int j = 0; j < CharacterParent->ChildCount(); ++j) {
        Node& character = CharacterParent->Child(j);
        character.SetActive(j == i);
        const auto* core = character.Get<CharacterCustomization>();
        if (core && core->UI) core->UI->SetActive(j == i);
    }
}

void LookUI_Manager::StepCharacter(int step) {
    const int count = CharacterParent->ChildCount();
    // Adding the count keeps the remainder from going negative: with three characters, stepping
    // back from 0 gives (0 - 1 + 3) % 3 = 2.
    if (count > 0) SetActiveCharacter((characterIndex + step + count) % count);
}

void LookUI_Manager::playUIAudio(int Index) {
    AudioSource* source = GetNode().Get<AudioSource>();
    if (!source) return;
    if (IsIndexOf(UISounds, Index)) source->SetClip(UISounds[Index]);
    source->Play();
}

void Tab_Manager::WhenStarted() {
    for (Node* tab : GetNode().Children()) {
        // The index is the tab's place among all children, since one without a button is still
        // added to the list. That keeps later tabs matched to their pages.
        if (Button* button = tab->Get<Button>()) button->OnClick(*this, &Tab_Manager::switchTab, Count(tabs));
        tabs.push_back(tab);
    }
    tabMenus.assign(TabParent->Children().begin(), TabParent->Children().end());
    switchTab(0);
}

void Tab_Manager::switchTab(int tab) {
    for (int k = 0; k < Count(tabs); ++k) {
        if (Button* button = tabs[k]->Get<Button>()) button->SetColor(k == tab ? TabColorActive : TabColorInactive);
        // There may be fewer pages than tabs; a tab without a page only changes colour.
        if (IsIndexOf(tabMenus, k)) tabMenus[k]->SetActive(k == tab);
    }
}

void LookInputField::InitializeUIElement(CharacterCustomization* customizerScript, LookUI_Util* parent) {
    // The base call fills in the current name before the listener is added, so this first text is
    // not reported as a rename.
    LookElement::InitializeUIElement(customizerScript, parent);
    GetNode().Get<TextField>()->onChanged.Add(this,
                                              [this](const std::string& name) { customizer->setCharacterName(name); });
}

void LookInputField::RefreshUIElement() { GetNode().Get<TextField>()->SetText(customizer->CharacterName); }

}  // namespace Customizer
