#pragma once

#include "game/player/InteractableObject.h"

#include <vector>

class InteractablePackagingBox_Item;
class Item;
class ParticleEmitter;
struct AutoCleanserSaveData;

enum class EDispenseMethod { EveryCooldown, WhenSmelly };

/// Furniture that holds cans of deodorant and sprays the customers round it. A click switches it on and off.
class InteractableAutoCleanser : public InteractableObject {
public:
    void OnMouseButtonUp() override;
    void Spray();
    /// Throws out empty cans on the way, and takes from the emptiest of the rest.
    bool HasEnoughSprayMeter(bool depleteItemContent);

    // The cans.
    void DispenseItemFromBox(InteractablePackagingBox_Item* itemBox, bool isPlayer);
    /// There must be a free slot.
    void AddItem(Item* item, bool addToFront);
    void RemoveItem(Item* item);
    /// These three give null when there is no can.
    Item* TakeItemToHand(bool getLastItem);
    Item* GetFirstItem() const;
    Item* GetLastItem() const;
    const std::vector<Ref<Item>>& GetStoredItemList() const { return m_StoredItemList; }
    int GetItemCount() const { return int(m_StoredItemList.size()); }
    int GetCurrentSlotAvailable() const { return int(m_PosList.size()) - GetItemCount(); }
    bool HasEnoughSlot() const { return GetCurrentSlotAvailable() > 0; }
    Node* GetEmptySlotTransform() const { return m_PosList.at(GetItemCount()); }
    Node* GetLastEmptySlotTransform() const { return m_PosList.at(GetCurrentSlotAvailable() - 1); }

    float GetTimer() const { return m_Timer; }
    bool IsTurnedOn() const { return m_IsTurnedOn; }
    bool IsNeedRefill() const { return m_IsNeedRefill; }
    void LoadData(const AutoCleanserSaveData& saveData);

    void OnRaycasted() override;
    void OnRaycastEnded() override;
    void OnStartMoveObject() override;
    void OnPlacedMovedObject() override;
    void OnDestroyed() override;

    // Set by the template.
    std::vector<Ref<Node>> m_PosList;
    Ref<ParticleEmitter> m_DeodorantSprayVFX;
    /// Smell that one spray takes from a customer.
    int m_Potency = 5;
    EDispenseMethod m_DispenseMethod = EDispenseMethod::EveryCooldown;
    /// A full can holds 1.
    float m_ItemContentDepleteAmountPerSpray = 0.05f;
    float m_CleanserRange = 2.5f;
    float m_CooldownTime = 3;
    /// The status panel's height.
    float m_UIPosYOffset = 1;

    // For reading; the operations above keep them right.
    bool m_IsTurnedOn = false;
    bool m_IsNeedRefill = true;
    std::vector<Ref<Item>> m_StoredItemList;

protected:
    void WhenCreated() override;
    void Update() override;

private:
    void SprayWhenDue();
    void SprayWhenSmelly();
    bool IsSmellInRange() const;
    void RestartCooldown();
    void AskForRefill();
    void DiscardEmptyCans();
    void SeatCans();
    void ShowCanCount() const;

    bool m_IsSprayOnCooldown = true;
    float m_Timer = 0;
};
