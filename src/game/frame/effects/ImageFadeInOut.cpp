/*
 * Moves a factor between 0 and 1 and scales the built alpha by it, so a fade turned round midway
 * continues from there.
 */
#include "game/frame/effects/ImageFadeInOut.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

void ImageFadeInOut::WhenCreated() {
    // Read before the alpha is cleared below, or the fades would scale zero.
    m_Color = m_Image->GetColor();
    if (m_FadeOutOnStart) m_Image->SetAlpha(0);
    m_Image->SetEnabled(true);
}

void ImageFadeInOut::StartFade(Fade fade, float fadeSpeed, float delay) {
    m_Fade = fade;
    m_FadeSpeed = fadeSpeed;
    m_Delay = delay;
}

void ImageFadeInOut::Update() {
    if (m_Delay > 0) {
        m_Delay -= Time::Delta();
        return;
    }
    if (m_Fade == Fade::Rest) return;
    const float goal = m_Fade == Fade::In ? 1 : 0;
    m_Timer = MoveTowards(m_Timer, goal, Time::Delta() * m_FadeSpeed);
    if (m_Timer == goal) m_Fade = Fade::Rest;
    m_Image->SetColor(m_Color.WithAlpha(m_Color.a * m_Timer));
}
