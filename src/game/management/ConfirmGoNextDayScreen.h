#pragma once

#include "game/frame/UIScreenBase.h"

struct CEventPlayer_OnDayStarted;

/// Asks before the day is closed on customers who still queue.
class ConfirmGoNextDayScreen : public UIScreenBase {
public:
    void OnPressConfirmBtn();
    void OnPressCancelBtn();
    bool CanOpenScreen() const { return m_CanOpenScreen; }

    /// False from a "yes" until the next day.
    bool m_CanOpenScreen = true;

protected:
    void OnOpenScreen() override;
    void OnCloseScreen() override;

private:
    void OnDayStarted(const CEventPlayer_OnDayStarted&);
};
