#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

// The base of the rows in the list screens.
class UIElementBase : public Component {
public:
    Ref<Node> m_TopUIGrp;
    Ref<Node> m_UIGrp;

    void SetActive(bool isActive) {
        m_IsActive = isActive;
        m_TopUIGrp->SetActive(isActive);
    }
    bool IsActive() const { return m_IsActive; }
    virtual void OnPressButton() {}

protected:
    bool m_IsActive = true;
};
