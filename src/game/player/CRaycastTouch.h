#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

struct CEventPlayer_TouchReleased;
struct CEventPlayer_TouchScreen;

/// Marks a thing that hears when it is touched through a `CRaycastTouch`.
class TouchTarget : public Component {
public:
    enum class Tag {
        Prop,       // once for each touch, also through its children
        PetFollow,  // once for each touch
        Coin,       // on every frame in which the finger is over it
    };

    Tag tag = Tag::Prop;
    Signal<> RaycastHit;
};

/// Follows a touch that began on a full-screen widget: it announces its start and end on the bus, and tells the things
/// under the finger.
class CRaycastTouch : public Component {
public:
    /// Bind it to the widget's press.
    void TouchScreenButton();
    void EvaluateRaycast(float x, float y);
    static void TouchedProp(Node& object);
    Vec3 CalculateMouseSpeed() const;
    /// Sideways, since the last call.
    bool IsMouseMove();

    Ref<Node> m_ObjectRootHit;

private:
    void Update() override;
    void TouchFirst(Node& hit);

    bool m_MouseDown = false;
    bool m_FirstRayCast = false;
    Vec2 m_MouseStartPos{0};
    Vec2 m_MouseCurrentPos{0};
    Vec2 m_LastMouseCoordinate{0};
};

/// Shows where a touch began, for as long as it lasts.
class TouchDragUI : public Component {
public:
    Ref<Node> m_StartDragIconGrp;
    Ref<Node> m_CurrentDragIconImage;
    Ref<Node> m_LineRendererIcon;

private:
    void WhenCreated() override { ShowMarks(false); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnTouchScreen(const CEventPlayer_TouchScreen&);
    void OnTouchReleased(const CEventPlayer_TouchReleased&) { ShowMarks(false); }
    void ShowMarks(bool isShown);
};
