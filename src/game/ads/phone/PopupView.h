#pragma once

#include "engine/platform/PhoneServices.h"
#include "game/ads/FirstInstance.h"

enum class MessageState { OK, YES, NO, RATED, REMIND, DECLINED, CLOSED };

/// The phone's own dialogs: the request for a rating, and the word that there is no network.
class PopupView : public FirstInstance<PopupView> {
public:
    /// The no-internet message has not been shown yet.
    static inline bool internet = true;

    /// Not without a store to rate in.
    void ShowNativeRating();
    /// At every start but the first.
    void ShowRNow();
    void OnRatePopUp();
    void OnMessagePopUp();

    Ref<PhoneServices> m_Phone;

private:
    void WhenStarted() override;
    void Update() override;
};
