#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/ENotEnoughResourceText.h"

#include <string>
#include <vector>

class Label;
class Widget;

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
    /// Holds the slots. At the till it stands beside the drawer, so that the pieces of money stay in sight.
    Ref<Widget> m_Column;
    ENotEnoughResourceText m_CurrentNotEnoughResourceText = ENotEnoughResourceText::None;

private:
    void WhenCreated() override;
    void Update() override;
    void LateUpdate() override;
    void Show(ENotEnoughResourceText refusal);

    Vec2 m_Home{0};
    float m_ResetTimer = 0;
};
