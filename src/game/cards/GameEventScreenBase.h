#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/UIScreenBase.h"
#include "game/persistence/ContentEnums.h"

#include <string>
#include <vector>

/// The format that the event screens work on: the pending one if there is one, or else today's.
EGameEventFormat PlannedGameEventFormat();

/// A screen that describes one format of the play tables' event.
class GameEventScreenBase : public UIScreenBase {
public:
    Ref<Label> m_FeeText;
    Ref<Label> m_FormatText;
    Ref<Label> m_CostText;
    Ref<Label> m_PositiveEffectText;
    Ref<Label> m_NegativeEffectText;
    /// One for each format.
    std::vector<Ref<Node>> m_EmblemList;

protected:
    /// Fills in everything but the format's name.
    void Describe(EGameEventFormat format, const std::string& feeTerm);
};
