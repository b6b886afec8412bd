/*
 * Runs the life of an object that the player can aim at: registration, hover feedback and the
 * flight to a target. Update gives a flight precedence over carrying, so an object that is lifted
 * in mid-flight follows the aim only once it has landed. Aiming is kept as a state in
 * m_IsRaycasted, which makes repeated OnRaycasted calls harmless.
 */
#include "game/player/InteractableObject.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"

void InteractableObject::Init() {
    // The guarded part runs once however often Init is called; the highlight below is set anew on
    // each call.
    if (!m_HasInit) {
        m_HasInit = true;
        SetOutline(0);
        if (!m_Mesh) HideHighlight();
        // Furniture that is lifted before its first frame is on another layer by now.
        if (!m_IsMovingObject) m_OriginalLayer = GetNode().Layer();
        m_TargetMoveObjectPosition = GetNode().Position();
        if (m_IsGenericObject && m_ObjectType != EObjectType::None) ShelfManager::InitInteractableObject(this);
    }
    if (m_HighlightGameObj)
        m_HighlightGameObj->SetActive(m_ObjectType == EObjectType::CashCounter && m_CanScanByCounter);
}

bool InteractableObject::IsValidObject() const { return !m_IsMovingObject && !m_IsBoxedUp && !m_IsBeingHold; }

void InteractableObject::OnDestroyed() {
    for (ShelfCompartment* compartment : m_ItemCompartmentList) {
        if (compartment) compartment->DisableAllItem();
    }
    // The same condition as in Init, so only objects of a kind that was registered are removed.
    if (m_IsGenericObject && m_ObjectType != EObjectType::None) ShelfManager::RemoveInteractableObject(this);
    if (m_Shelf_WorldUIGrp) m_Shelf_WorldUIGrp->Destroy();
    GetNode().Destroy();
}

void InteractableObject::Update() {
    if (m_IsLerpingToPos) {
        UpdateLerp();
    } else if (m_IsMovingObject) {
        UpdateCarrying();
    }
}

void InteractableObject::OnRaycasted() {
    if (m_IsRaycasted) return;
    SetOutline(m_HighlightOutlineWidth);
    if (m_HighlightGameObj) m_HighlightGameObj->SetActive(true);
    m_IsRaycasted = true;
    ShowToolTip();
}

void InteractableObject::OnRaycastEnded() {
    if (m_IsRaycasted) {
        SetOutline(0);
        HideHighlight();
        m_IsRaycasted = false;
    }
    // Outside the check above, so the hints go even when the object was not being aimed at.
    for (const EGameAction action : m_GameActionInputDisplayList) InteractionPlayerController::RemoveToolTip(action);
}

void InteractableObject::ShowToolTip() {
    for (const EGameAction action : m_GameActionInputDisplayList) InteractionPlayerController::AddToolTip(action);
}

// On the renderer and not its material, which stays shared so that like objects are drawn together.
void InteractableObject::SetOutline(float width) {
    if (m_Mesh) m_Mesh->outline = width;
}

void InteractableObject::HideHighlight() {
    if (!m_HighlightGameObj) return;
    m_HighlightGameObj->SetActive(false);
    DeHighlightObjects();
}

void InteractableObject::LerpToTransform(Node* targetTransform, Node* targetParent) {
    Node& node = GetNode();
    // Parented first, because the local scale read below has to be the one under the new parent.
    node.SetParent(targetParent);
    m_StartLerpPos = node.Position();
    m_StartLerpRot = node.Rotation();
    m_StartLerpScale = node.LocalScale();
    m_TargetLerpTransform = targetTransform;
    m_LerpPosTimer = 0;
    m_IsLerpingToPos = true;
    m_IsHideAfterFinishLerp = false;
}

void InteractableObject::StopLerpToTransform() {
    m_LerpPosTimer = 0;
    m_IsLerpingToPos = false;
    m_IsHideAfterFinishLerp = false;
}

void InteractableObject::UpdateLerp() {
    Node& node = GetNode();
    m_LerpPosTimer += Time::Delta() * m_LerpPosSpeed;
    // The target is read anew each frame, so a moving one is followed. Without a target the node
    // stays put, but the timer still runs out and the flight finishes.
    if (const Node* target = m_TargetLerpTransform) {
        node.SetPose(Lerp(m_StartLerpPos, target->Position(), m_LerpPosTimer),
                     Lerp(m_StartLerpRot, target->Rotation(), m_LerpPosTimer));
        node.SetLocalScale(Lerp(m_StartLerpScale, target->LocalScale(), m_LerpPosTimer));
    }
    // At the default speed of 3 the timer reaches 1 after a third of a second.
    if (m_LerpPosTimer < 1) return;

    m_LerpPosTimer = 0;
    // Cleared before OnFinishLerp, so that an override can start another flight from there.
    // LerpToTransform also clears the hide flag, and the node then stays visible for the new
    // flight.
    m_IsLerpingToPos = false;
    OnFinishLerp();
    if (std::exchange(m_IsHideAfterFinishLerp, false)) node.SetActive(false);
}
