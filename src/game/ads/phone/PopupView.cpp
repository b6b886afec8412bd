/*
 * Shows two native dialogs. Three seconds after the start the rating request passes through
 * `ShowRNow` and `ShowNativeRating`, either of which can end it, before `OnRatePopUp` opens the
 * dialog. Separately, `Update` polls the network and reports the first loss of it.
 */
#include "game/ads/phone/PopupView.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Preferences.h"
#include "game/ads/phone/StoreLinks.h"

namespace {

// Whatever its text suggests, the key is set at the first start and marks that one has taken
// place.
constexpr char kHasStartedBefore[] = "CanShowRate";
constexpr float kSecondsToRatingRequest = 3;

void LogAnswer(MessageState state) {
    switch (state) {
        case MessageState::OK: return Log::Info("Ok button Clicked");
        case MessageState::YES: return Log::Info("Yes button pressed");
        case MessageState::NO: return Log::Info("No button pressed");
        case MessageState::RATED: return Log::Info("Rate Button pressed");
        case MessageState::REMIND: return Log::Info("Remind Button pressed");
        case MessageState::DECLINED: return Log::Info("Declined Button pressed");
        case MessageState::CLOSED: return;
    }
}

void OnRatingAnswer(int button) {
    if (button == 0) Device::OpenAddress(StoreLinks::RatingPage());
    // Buttons 0, 1 and 2 stand for `RATED`, `REMIND` and `DECLINED`, so these must stay neighbours
    // in this order in the enum: button 1 gives 3 + 1 = 4, `REMIND`.
    LogAnswer(MessageState(int(MessageState::RATED) + button));
}

}  // namespace

void PopupView::WhenStarted() {
    CallLater(kSecondsToRatingRequest, [this] { ShowRNow(); });
}

void PopupView::ShowRNow() {
    if (Preferences::GetInt(kHasStartedBefore) != 0) return ShowNativeRating();
    Preferences::SetInt(kHasStartedBefore, 1);
}

void PopupView::ShowNativeRating() {
    if (!StoreLinks::RatingPage().empty()) OnRatePopUp();
}

void PopupView::OnRatePopUp() {
    m_Phone->ShowDialog({Tr("Like this game?"),
                         Tr("Please take a moment to rate it. Thanks for your support!"),
                         {Tr("Rate Now"), Tr("Later"), ""},
                         OnRatingAnswer});
}

void PopupView::OnMessagePopUp() {
    m_Phone->ShowDialog({Tr("No Internet!"), Tr("Please connect to internet and try again."), {Tr("Retry")}, [](int) {
                             LogAnswer(MessageState::OK);
                         }});
}

void PopupView::Update() {
    // The flag is spent only while offline, because the left side is tested first; a connection
    // lost late in the run is still reported. Being static, the flag also outlives this component,
    // so a new one does not repeat the message.
    if (!m_Phone->IsOnline() && std::exchange(internet, false)) OnMessagePopUp();
}
