#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "game/persistence/ArtSlot.h"
#include "game/persistence/ContentEnums.h"

class InteractableObject;

// One kind of placeable object.
struct ObjectData {
    std::string name;
    EObjectType objectType = EObjectType::None;
    Template<InteractableObject> spawnTemplate;

    std::string GetName() const;
};

// One entry of the furniture shop.
struct FurniturePurchaseData {
    std::string name;
    std::string description;
    int levelRequirement = 0;  // the level as shown to the player
    float price = 0;
    EObjectType objectType = EObjectType::None;
    ArtSlot<Sprite> icon;

    std::string GetName() const;
    std::string GetDescription() const;
};

struct ShelfDataAsset {
    std::vector<ObjectData> m_ObjectDataList;
    std::vector<FurniturePurchaseData> m_FurniturePurchaseDataList;  // in the order shown
};
