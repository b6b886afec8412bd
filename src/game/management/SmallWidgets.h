#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

#include <vector>

// Small components that screens put on their widgets.

/// Swells the widget on its node while it is pressed, also in the pause menu.
class Button_Animator : public Component {
public:
    float Scale = 1.2f;

private:
    void WhenCreated() override;
    void ScaleTo(float scale);

    Tween m_Tween;
};

/// Colours the chosen header of a tab bar and slides an underline to it.
class HighlightHeaders : public Component {
public:
    /// Bind each header's click to this.
    void HighlightSelection(Node* header);

    Ref<Node> UnderLine;
    Color SelectedColor;
    float Duration = 0.2f;
    /// Each has a label on or below it.
    std::vector<Ref<Node>> HeaderBtns;
    bool ResetToFirst = false;

private:
    void WhenEnabled() override;

    Tween m_Highlight;
};

/// The arrow that the tutorial hangs above things.
class ArrowIndicatorUI : public Component {
public:
    void SetPosY(float posYOffset);
    void SetScale(float scale) { m_ArrowTransformGrp->SetLocalScale(scale); }

    Ref<Node> m_ArrowTransformGrp;
};

// Markers without behaviour: the canvases fit themselves to the window.
class SafeArea : public Component {};
class ScreenRatioScaler : public Component {};
class TextIdentifier : public Component {};
