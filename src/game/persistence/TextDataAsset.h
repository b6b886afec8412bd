#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderFwd.h"
#include "engine/render/Sprite.h"
#include "game/persistence/ArtSlot.h"
#include "game/persistence/ContentEnums.h"

struct PriceChangeTypeText {
    std::string name;  // a term with "XXX" in the place of "increase" or "decrease"
    EPriceChangeType priceChangeType = EPriceChangeType::None;

    std::string GetName(bool isIncrease) const;
};

struct TextDataAsset {
    std::vector<std::string> m_RandomName1, m_RandomName2, m_RandomName3;
    std::vector<std::string> m_CardExpansionNameList;          // by ECardExpansionType
    std::vector<ArtSlot<MaterialPtr>> m_CurrencyMaterialList;  // by EMoneyCurrencyType
    std::vector<PriceChangeTypeText> m_PriceChangeTypeTextList;
    std::vector<ArtSlot<Sprite>> m_PadCtrlBtnSpriteList;  // by EGamepadControlBtn
    ArtSlot<Sprite> m_PadPointerSprite;                   // the stick that steers the pad's pointer at a counter
    ArtSlot<Sprite> m_QuestionMarkImage;

    std::string GetRandomName() const;
};
