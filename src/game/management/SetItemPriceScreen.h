#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/ContentEnums.h"

// PENDING(SetItemPriceScreen): the screen.
class SetItemPriceScreen : public CSingleton<SetItemPriceScreen> {
public:
    void OpenScreen(EItemType /*itemType*/) {}
};
