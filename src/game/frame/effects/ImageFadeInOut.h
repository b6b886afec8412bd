#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Image;

// Fades an image between nothing and the opacity it was built with. A speed of 1 takes a second.
class ImageFadeInOut : public Component {
public:
    Ref<Image> m_Image;
    bool m_FadeOutOnStart = true;

    void SetFadeIn(float fadeSpeed, float delay = 0) { StartFade(Fade::In, fadeSpeed, delay); }
    void SetFadeOut(float fadeSpeed, float delay = 0) { StartFade(Fade::Out, fadeSpeed, delay); }

private:
    enum class Fade { Rest, In, Out };

    void WhenCreated() override;
    void Update() override;
    void StartFade(Fade fade, float fadeSpeed, float delay);

    Fade m_Fade = Fade::Rest;
    float m_Timer = 0;
    float m_FadeSpeed = 1;
    float m_Delay = 0;
    Color m_Color;
};
