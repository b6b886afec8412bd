#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/ENotEnoughResourceText.h"

#include <string>
#include <vector>

class Label;

/// The short message that says why an action was refused.
class NotEnoughResourceTextPopup : public CSingleton<NotEnoughResourceTextPopup> {
public:
    /// The same refusal shows at most once in two seconds.
    static void ShowText(ENotEnoughResourceText notEnoughResourceText);

    /// One term for each refusal.
    std::vector<std::string> m_StringList;
    /// Each slot hides itself again.
    std::vector<Ref<Node>> m_ShowTextGameObjectList;
    std::vector<Ref<Label>> m_ShowTextList;
    ENotEnoughResourceText m_CurrentNotEnoughResourceText = ENotEnoughResourceText::None;

private:
    void Update() override;
    void Show(ENotEnoughResourceText refusal);

    float m_ResetTimer = 0;
};
