#pragma once

#include "engine/scene/Node.h"
#include "game/ads/Adds.h"

/// Keeps another node active exactly while adverts are on.
class WhileAdvertsOn : public Component {
public:
    explicit WhileAdvertsOn(Node& target) : m_Target(target) { target.SetActive(false); }

private:
    void Update() override {
        if (m_Target) m_Target->SetActive(Adds::AreOn());
    }

    Ref<Node> m_Target;
};
