#pragma once

#include "game/frame/CSingleton.h"

// The list of save slots, for saving or for loading.
// PENDING(SaveLoadGameSlotSelectScreen): only what the title calls; it does not open yet.
class SaveLoadGameSlotSelectScreen : public CSingleton<SaveLoadGameSlotSelectScreen> {
public:
    static void OpenScreen(bool /*isSaveState*/) {}
};
