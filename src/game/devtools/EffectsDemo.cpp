/*
 * Turns clicks and keys into two actions: stepping through the effect list and spawning the
 * current effect. Update reads the input; a click is first projected onto the plane z = 0 and then
 * matched to an object by name. Both routes end in Step or Play, which share index_fx.
 */
#include "game/devtools/EffectsDemo.h"

#include <fmt/core.h>

#include "engine/anim/Tween.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"

namespace EffectsDemo {
namespace {

constexpr float kPlaneThickness = 0.5f;

// Where the pointer's ray meets the plane z = 0.
std::optional<Vec3> PointedAt() {
    if (!Camera::Main()) return {};
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    // A ray parallel to the plane would divide by zero below, and one heading towards negative z
    // is not accepted. With origin z -10 and direction z 0.5 the factor is -20, so the point lies
    // 20 directions ahead.
    if (ray.direction.z <= 0) return {};
    return Vec3(Vec2(ray.origin - ray.direction * (ray.origin.z / ray.direction.z)), 0);
}

}  // namespace

void Arrow::Go() {
    Tween::KillAll(GetNode());
    // A bounce cut short leaves the scale wherever it was, so it is reset before the next one
    // starts.
    GetNode().SetLocalScale(1);
    Tween::PunchScale(GetNode(), {0.25f, 0.25f, 0}, 0.3f);
}

void GameManager::Update() {
    // Step takes a remainder by the list's size and Play indexes into the list, so neither may run
    // while it is empty.
    if (fx_templates.empty()) return;
    if (Input::KeyDown(KeyCode::MouseLeft) && !Ui::IsPointerOverControl()) Click();
    if (Input::KeyDown(KeyCode::Z) || Input::KeyDown(KeyCode::Left)) Step(kLeftArrow, -1);
    if (Input::KeyDown(KeyCode::X) || Input::KeyDown(KeyCode::Right)) Step(kRightArrow, 1);
    if (Input::KeyDown(KeyCode::Space)) Play(Vec3(0));
}

void GameManager::Click() {
    const std::optional<Vec3> point = PointedAt();
    if (!point) return;
    // The short ray starts 0.25 before the point and runs 0.5, passing through the plane in which
    // the colliders lie.
    const auto hit = Physics::Raycast(*point - kForward * (kPlaneThickness / 2), kForward, kPlaneThickness,
                                      Layers::Mask({"Default"}));
    if (!hit) return;

    const std::string& name = hit->node->Name();
    if (name == kBackground) Play(*point);
    if (name == kLeftArrow) Step(kLeftArrow, -1);
    if (name == kRightArrow) Step(kRightArrow, 1);
    if (name == kInstructions) hit->node->Destroy();
}

void GameManager::Step(const char* arrowName, int step) {
    const Node* node = WorldRoot().Find(arrowName);
    if (Arrow* arrow = node ? node->Get<Arrow>() : nullptr) arrow->Go();
    // Adding the count keeps the sum from going negative: with 5 effects, stepping back from 0
    // gives (0 - 1 + 5) % 5 = 4.
    index_fx = (index_fx + step + Count(fx_templates)) % Count(fx_templates);
    ShowName();
}

void GameManager::Play(Vec3 position) { Spawn(fx_templates.at(index_fx).build, nullptr, position); }

void GameManager::ShowName() {
    if (!IsIndexOf(fx_templates, index_fx)) return;
    text_fx_name->SetText(fmt::format("[{}] {}", index_fx + 1, fx_templates[index_fx].name));
}

}  // namespace EffectsDemo
