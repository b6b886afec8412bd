/*
 * Builds a playable shop on a flat ground and offers helpers that place furniture and store boxes
 * in it. Default player data is created before the scene, and one frame runs before the manager is
 * told that loading is over. The tests built on this class share its static state, part of which
 * the destructor resets.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "game/frame/CGameManager.h"
#include "game/frame/GameInstance.h"
#include "game/management/RestockManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/WarehouseShelf.h"
#include "scenes/screens/Popups.h"
#include "scenes/shop/PlayerRig.h"
#include "scenes/shop/ShopFloor.h"
#include "tests/support/SceneTest.h"

/// A new game on bare ground: the player, the shop floor's managers and the starting furniture.
class ShopFloorTest : public SceneTest {
protected:
    ShopFloorTest() {
        Log::SetOutputEnabled(false);
        CPlayerData::CreateDefaultData();
        {
            const BuildScope scope;
            Node& root = Node::Create("Shop");
            root.AddChild("GameManager").Add<CGameManager>();
            Node& ground = root.AddChild("Ground", {0, -1, 0});
            ground.SetLayer("Ground");
            // The slab is 2 thick and centred at height -1, so its top lies at height 0, where the
            // furniture stands.
            ground.Add<BoxCollider>(Vec3(200, 2, 200));
            scenes::BuildPlayerRig(root);
            scenes::BuildPopups(root);
            scenes::BuildShopFloor(root);
        }
        Step();
        // No save is read here, so the flag that marks the end of object loading is set by hand.
        ShelfManager::Find()->m_FinishLoadingObjectData = true;
    }

    // Runs before the base destructor, so output is on again by the time the world is cleared and
    // the errors are counted.
    ~ShopFloorTest() override {
        GameInstance::m_FinishedSavefileLoading = false;
        Log::SetOutputEnabled(true);
    }

    static InteractionPlayerController& Player() { return *InteractionPlayerController::Find(); }

    template <class T = Shelf>
    static T& Place(EObjectType type, Vec3 position = {10, 0, 10}) {
        InteractableObject& object = *ShelfManager::SpawnInteractableObject(type);
        object.GetNode().SetPosition(position);
        object.Init();
        // The cast is to a reference, so asking for a T that does not match the object type throws
        // std::bad_cast instead of giving a null pointer.
        return dynamic_cast<T&>(object);
    }

    /// Gives the box, which has stayed loose if the compartment refused it.
    static InteractablePackagingBox_Item& Store(ItemTypeAmount goods, bool isBig, ShelfCompartment* compartment) {
        auto& box = *RestockManager::SpawnPackageBoxItem(goods.itemType, goods.amount, isBig);
        box.DispenseItem(false, compartment);
        // A stored box must not fall or be pushed, while a refused one has to behave like any box
        // on the floor.
        box.SetPhysicsEnabled(!box.m_IsStored);
        return box;
    }
};
