#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

/// On a promo's widget: lays it out for the way the screen is held, during its first two seconds.
class ScreenOrientation_Handler : public Component {
public:
    enum class InHouseType { AppOpen, Native };

    void SetOrientation();
    static void SetImageTransform(Widget& uiElement, Vec2 position, Vec2 size);

    InHouseType m_Inhouse = InHouseType::AppOpen;
    // The two places for a native promo.
    Ref<Widget> Landscape_Container;
    Ref<Widget> Potrait_Container;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { m_Coroutine.Stop(); }
    void PlaceNative(Widget& promo);
    static void PlaceAppOpen(Widget& promo);

    RoutineHandle m_Coroutine;
};
