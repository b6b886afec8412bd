#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

#include <vector>

class ControllerButton;

/// The frame round the pad's selection. The shared one has a canvas of its own and glides from button to button; a
/// button's own one stays where it was built.
class ControllerSelectorUIGrp : public Component {
public:
    void SetActive(bool isActive);
    bool IsShown() const;
    void SetSpriteGrpScale(float scale);
    /// A multiplier of 1 fits the button; smaller ones stand further out.
    void Follow(ControllerButton* button, float offsetMultiplier);

    Ref<Widget> m_Rect;
    Ref<Node> m_TopUIGrp;
    std::vector<Ref<Node>> m_SpriteGrp;

private:
    void WhenCreated() override { SetActive(false); }
    void LateUpdate() override;

    Ref<ControllerButton> m_Button;
    float m_Margin = 0;
    /// Empty while there is nowhere to glide from.
    Rect m_Frame{Vec2(0), Vec2(0)};
};
