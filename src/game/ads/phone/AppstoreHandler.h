#pragma once

#include "engine/platform/Device.h"
#include "game/frame/Singleton.h"

/// Puts the screen back to landscape after a visit to the store.
class AppstoreHandler : public Singleton<AppstoreHandler> {
public:
    void openAppInStore(const std::string& /*appID*/) {}
    void appstoreClosed() { Log::Info("AppstoreHandler:: Appstore closed."); }
    void ResetTheScreen() { Device::TurnToLandscape(); }
    /// A frame later.
    void ResetTheBanner() { CallLater(0, Device::TurnToLandscape); }
    void StopTheTime() {}
    void ResumeTheTime() {}
    void ResetBannerAndOrientation() {}
};
