#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;

/// A point of view that the `CameraBrain` takes while it is the active one of highest priority;
/// among equals, the one switched on last.
class VirtualCamera : public Component {
public:
    explicit VirtualCamera(float fieldOfView = 60, int priority = 10)
        : m_FieldOfView(fieldOfView), m_Priority(priority) {}

    float m_FieldOfView;
    int m_Priority;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

enum class BlendStyle { Cut, EaseInOut, HardIn, HardOut, Linear };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float seconds = 1;
};

/// Goes on the node of the `Camera`, and moves it from one virtual camera to the next. When none is
/// active it brings the camera back to the local pose and field of view it had, and leaves it alone.
class CameraBrain : public Component {
public:
    CameraBlend m_DefaultBlend;

    VirtualCamera* LiveCamera() const { return m_Live.Get(); }
    bool IsBlending() const { return m_BlendElapsed < m_Blend.seconds; }
    /// Whether the camera is anywhere but at home.
    bool IsInControl() const { return m_IsInControl; }

    void LateUpdate() override;

private:
    struct View {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 60;
    };

    void SwitchTo(VirtualCamera* next, const Camera& camera);

    Ref<VirtualCamera> m_Live;
    View m_Home;  ///< Local to the camera's parent.
    View m_Shown;
    View m_BlendFrom;
    CameraBlend m_Blend{BlendStyle::Cut, 0};
    float m_BlendElapsed = 0;
    bool m_HasLive = false;
    bool m_IsInControl = false;
    bool m_HasRun = false;
};
