/*
 * Moves a real camera between virtual ones. Enabled virtual cameras list themselves; each late
 * update CameraBrain picks the best, starts a blend if the choice changed and writes the eased
 * view to its node. With none left it blends back to the stored home view and lets go.
 */
#include "engine/anim/CameraRig.h"

#include "engine/anim/Ease.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace {

/// In the order they were switched on.
std::vector<VirtualCamera*> activeCameras;

VirtualCamera* BestCamera() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : activeCameras) {
        if (!best || camera->m_Priority >= best->m_Priority) best = camera;
    }
    return best;
}

Ease EaseOf(BlendStyle style) {
    switch (style) {
        case BlendStyle::EaseInOut: return Ease::InOutSine;
        case BlendStyle::HardIn: return Ease::InQuad;
        case BlendStyle::HardOut: return Ease::OutQuad;
        default: return Ease::Linear;
    }
}

}  // namespace

void VirtualCamera::WhenEnabled() { activeCameras.push_back(this); }

void VirtualCamera::WhenDisabled() { std::erase(activeCameras, this); }

void CameraBrain::SwitchTo(VirtualCamera* next, const Camera& camera) {
    const Node& node = GetNode();
    // Home is stored only when control begins. A camera switched on during the way back must not
    // replace it with a half-blended view.
    if (!std::exchange(m_IsInControl, true)) {
        m_Home = {node.LocalPosition(), node.LocalRotation(), camera.fieldOfView};
        m_Shown = {node.Position(), node.Rotation(), camera.fieldOfView};
    }
    m_Live = next;
    m_HasLive = next;
    // Starting from the view last shown keeps an interrupted blend from jumping.
    m_BlendFrom = m_Shown;
    m_BlendElapsed = 0;
    m_Blend = m_DefaultBlend;
    // A scene opens on its first shot.
    if (m_Blend.style == BlendStyle::Cut || !m_HasRun) m_Blend.seconds = 0;
}

void CameraBrain::LateUpdate() {
    Node& node = GetNode();
    Camera* camera = node.Get<Camera>();
    if (!camera) return;
    VirtualCamera* best = BestCamera();
    // The flag catches a live camera that is gone, where m_Live and best may both be null.
    if (best != m_Live || m_HasLive != (best != nullptr)) SwitchTo(best, *camera);
    m_HasRun = true;
    if (!m_IsInControl) return;

    // With no virtual camera the node itself is the target, so it must stand at home before its
    // world position is read.
    node.SetLocalPose(m_Home.position, m_Home.rotation);
    const Node& target = best ? best->GetNode() : node;
    const float fieldOfView = best ? best->m_FieldOfView : m_Home.fieldOfView;
    m_BlendElapsed += Time::Delta();
    // Once blending is over t is 1, which also avoids dividing by the zero seconds of a cut.
    const float t = IsBlending() ? Eased(EaseOf(m_Blend.style), m_BlendElapsed / m_Blend.seconds) : 1;
    m_Shown = {Lerp(m_BlendFrom.position, target.Position(), t), Lerp(m_BlendFrom.rotation, target.Rotation(), t),
               Lerp(m_BlendFrom.fieldOfView, fieldOfView, t)};

    m_IsInControl = best || IsBlending();
    camera->fieldOfView = m_IsInControl ? m_Shown.fieldOfView : m_Home.fieldOfView;
    if (m_IsInControl) node.SetPose(m_Shown.position, m_Shown.rotation);
}
