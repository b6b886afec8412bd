#pragma once

#include "engine/platform/Window.h"
#include "engine/scene/Node.h"
#include "game/ads/Adds.h"

/// Keeps another node active exactly while adverts are on. A button on the HUD also waits for the pointer to be free,
/// since a captured mouse cannot press it.
class WhileAdvertsOn : public Component {
public:
    explicit WhileAdvertsOn(Node& target, bool isPressedOnScreen = false)
        : m_Target(target), m_IsPressedOnScreen(isPressedOnScreen) {
        target.SetActive(false);
    }

private:
    void Update() override {
        const bool canBePressed = !m_IsPressedOnScreen || !Window::IsPointerCaptured();
        if (m_Target) m_Target->SetActive(Adds::AreOn() && canBePressed);
    }

    Ref<Node> m_Target;
    bool m_IsPressedOnScreen;
};
