#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

/// Lights the arrows round the touch stick on the side to which the player walks.
class JoystickImageFader : public Component {
public:
    Ref<WidgetGroup> topImage;
    Ref<WidgetGroup> bottomImage;
    Ref<WidgetGroup> leftImage;
    Ref<WidgetGroup> rightImage;
    float fadeSpeed = 5;
    float sensitivity = 0.5f;

private:
    void Update() override;
    void Fade(WidgetGroup& arrow, float deflection) const;
};
