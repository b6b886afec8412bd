#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

// Tables of ranked arenas, which the shop does not use.
struct ProgressionArenaData {
    std::string GetArenaName() const;
    // -1 is the beginners' arena.
    std::string GetArenaNumberText(int index) const;

    int m_UnlockMMR = 0;
    Sprite m_ArenaImage;
    std::string m_ArenaTitle;  // a term
};

struct ProgressionDataAsset {
    // Empty for a level that is not listed.
    std::string GetTamerLevelUpUnlockText(int level) const;
    ProgressionArenaData GetProgressionData(int playerRank, bool hasFinishTutorial) const;

    ProgressionArenaData m_EmptyData;
    ProgressionArenaData m_TutorialArenaData;
    std::vector<ProgressionArenaData> m_ProgressionArenaDataList;
    std::vector<int> m_TamerLevelUpExpRequiredList;
    std::vector<std::string> m_TamerLevelUpUnlockedText;  // terms
};
