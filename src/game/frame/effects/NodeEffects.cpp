/*
 * Each component here works alone on its own node, and most look up the renderer, camera or
 * animator they drive when they need it and do nothing without one. Some act once when started or
 * enabled, others recompute their result each frame from the clock or from other nodes.
 */
#include "game/frame/effects/NodeEffects.h"

#include "engine/anim/Animator.h"
#include "engine/anim/CameraRig.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

void DeactivateAfterTime::WhenEnabled() { m_CurrentRoutine = StartRoutine(Countdown()); }

void DeactivateAfterTime::WhenDisabled() {
    // The countdown must not outlive this enabling, or it would cut the next one short; each
    // enabling starts from the full time.
    m_CurrentRoutine.Stop();
    GetNode().SetActive(false);
}

Routine DeactivateAfterTime::Countdown() {
    co_await Seconds(m_Timer);
    GetNode().SetActive(false);
}

void ParentTo::WhenCreated() {
    if (m_AutoParent) StartParent();
}

void Rotate::WhenStarted() { angle = EulerAngles(GetNode().Rotation()); }

void Rotate::Update() {
    constexpr float kDegreesPerSecond = 100;
    // Wraps within a turn, so 359 plus 2 gives 1 and the angle never grows large enough to lose
    // precision.
    angle.y = Repeat(angle.y + Time::Delta() * kDegreesPerSecond, 360);
    GetNode().SetRotation(Euler(angle));
}

void RewardBoxAnimator::WhenStarted() {
    constexpr float kRise = 10;
    constexpr Vec3 kSwollen{1.1f, 1.1f, 1};
    Tween::MoveLocal(*rewardBox, rewardBox->LocalPosition() + kUp * kRise, 1)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    Tween::Scale(*rewardBox, kSwollen, 0.5f).SetEase(Ease::InOutQuad).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void scrolltex::Update() {
    MeshRenderer* renderer = GetNode().Get<MeshRenderer>();
    if (!renderer || !renderer->GetMaterial()) return;
    UvRect& uv = renderer->OwnMaterial()->uv;
    const Vec2 size = uv.bottomRight - uv.topLeft;
    // The corner comes from the clock and not from adding up steps; at 0.5 a second it stands at
    // 1.5 after three seconds. The size is carried over, so the tiling stays.
    uv.topLeft = Vec2(Scrollx, Scrolly) * static_cast<float>(Time::Now());
    uv.bottomRight = uv.topLeft + size;
}

void CameraAspectFitter::Update() {
    VirtualCamera* camera = GetNode().Get<VirtualCamera>();
    if (!camera) return;
    const Vec2 screen = Screen::Size();
    // At 16:9 and 60 degrees, a 4:3 screen gives a factor of 1.333 and so 80 degrees. Wider
    // screens stay at the base.
    camera->m_FieldOfView = baseFOV * std::max(1.0f, baseAspectRatio / (screen.x / screen.y));
}

void UpdateLineRendererPosition::WhenEnabled() {
    if (LineRenderer* line = GetNode().Get<LineRenderer>()) line->points = {Vec3(0), Vec3(0)};
}

void UpdateLineRendererPosition::Update() {
    constexpr float kLengthOfTwoDashes = 4;
    LineRenderer* line = GetNode().Get<LineRenderer>();
    if (!line || !m_StartPosObject || !m_MouseFollowObject) return;
    const Vec3 from = m_StartPosObject->Position();
    const Vec3 to = m_MouseFollowObject->Position();
    line->worldSpace = true;
    line->points = {from, to};
    // A flat length of 10 gives 2 * 3 = 6 dashes, each dash and each gap 10 / 6 / 2 = 0.83 long,
    // so the pairs fill the line exactly. Points that coincide in x and y give no dashes, and the
    // test below avoids dividing by zero.
    const int dashes = 2 * CeilToInt(glm::length(Vec2(to - from)) / kLengthOfTwoDashes);
    line->dashLength = line->gapLength = dashes > 0 ? Distance(from, to) / dashes / 2 : 0;
}

void poses::WhenStarted() {
    constexpr int kLastPose = 12;
    if (pose < 1 || pose > kLastPose) pose = Random::Int(1, kLastPose);
    if (Animator* animator = GetNode().Get<Animator>()) animator->SetInteger("pose", pose);
}

void RagDoll::WhenStarted() { time = Random::Float(1, 4); }

void RagDoll::Update() {
    counter += Time::Delta();
    // The counter is not reset, so past the limit the animator is switched off again each frame.
    if (counter <= time) return;
    if (Animator* animator = GetNode().Get<Animator>()) animator->SetEnabled(false);
}
