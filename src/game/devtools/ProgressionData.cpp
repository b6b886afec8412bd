/*
 * Looks up arena and level entries by index, with a fallback for indices outside the lists, and
 * translates stored terms at the moment they are asked for.
 */
#include "game/devtools/ProgressionData.h"

#include "engine/core/Lists.h"
#include "engine/platform/Locale.h"

std::string ProgressionArenaData::GetArenaName() const { return Tr(m_ArenaTitle); }

std::string ProgressionArenaData::GetArenaNumberText(int index) const {
    // Indices count from zero and the text from one, so index 0 reads as the translated "Arena"
    // followed by 1.
    return index == -1 ? Tr("Beginner Arena") : Tr("Arena") + " " + std::to_string(index + 1);
}

std::string ProgressionDataAsset::GetTamerLevelUpUnlockText(int level) const {
    return IsIndexOf(m_TamerLevelUpUnlockedText, level) ? Tr(m_TamerLevelUpUnlockedText[level]) : std::string();
}

ProgressionArenaData ProgressionDataAsset::GetProgressionData(int playerRank, bool hasFinishTutorial) const {
    // An unfinished tutorial takes precedence over whatever rank is passed.
    if (!hasFinishTutorial) return m_TutorialArenaData;
    return IsIndexOf(m_ProgressionArenaDataList, playerRank) ? m_ProgressionArenaDataList[playerRank] : m_EmptyData;
}
