#include "game/management/NotEnoughResourceTextPopup.h"

#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace {

constexpr float kRepeatSeconds = 2;

}  // namespace

void NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText notEnoughResourceText) {
    if (NotEnoughResourceTextPopup* popup = Find()) popup->Show(notEnoughResourceText);
}

void NotEnoughResourceTextPopup::Show(ENotEnoughResourceText refusal) {
    if (refusal == m_CurrentNotEnoughResourceText || refusal == ENotEnoughResourceText::None) return;
    m_ResetTimer = 0;
    m_CurrentNotEnoughResourceText = refusal;
    for (size_t slot = 0; slot < m_ShowTextGameObjectList.size(); ++slot) {
        if (m_ShowTextGameObjectList[slot]->IsActive()) continue;
        m_ShowTextList[slot]->SetTerm(m_StringList.at(size_t(refusal)));
        m_ShowTextGameObjectList[slot]->SetActive(true);
        return;
    }
}

void NotEnoughResourceTextPopup::Update() {
    if (m_CurrentNotEnoughResourceText == ENotEnoughResourceText::None) return;
    m_ResetTimer += Time::Delta();
    if (m_ResetTimer > kRepeatSeconds) m_CurrentNotEnoughResourceText = ENotEnoughResourceText::None;
}
