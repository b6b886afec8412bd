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
    /// The shared frame's corner shows the button that presses the selection.
    Ref<Image> m_ConfirmPicture;
    /// At the corner of the screen's close button, the button that closes it; on the frame's canvas.
    Ref<Image> m_BackPicture;

private:
    void WhenCreated() override { SetActive(false); }
    void LateUpdate() override;
    void ShowBackPicture(const Canvas& canvas);

    Ref<ControllerButton> m_Button;
    float m_Margin = 0;
    /// Empty while there is nowhere to glide from.
    Rect m_Frame{Vec2(0), Vec2(0)};
};
