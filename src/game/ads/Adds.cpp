/*
 * Keeps the advert switches and turns the texts of the remote configuration into them. Creation
 * loads the deployment settings and compares nothing yet; the setters may then change the
 * preferences at any time. They differ in how they take absent or unknown text: some keep the
 * current value, others fall back to a fixed one.
 */
#include "game/ads/Adds.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "game/ads/AddIds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/phone/DeviceTypeChecker.h"

namespace {

constexpr float kSecondsToFirstBanner = 7;
// Indexed by `Memory`, so the order must match that enum: `_2GB` is 2 and gives 2500.
constexpr int kMegabytesOfClass[] = {0, 1500, 2500, 3500, 4500};

// Case does not matter. Absent or empty text keeps the preference silently; an unknown word keeps
// it too, but logs the complaint.
void ChooseNetwork(Adds::AdPrefKey& preference, const Adds::Member& member, std::string_view complaint) {
    const std::string word = ToLower(member.value_or(""));
    if (word == "birch" || word == "b") {
        preference = Adds::AdPrefKey::Birch;
    } else if (word == "alder" || word == "a") {
        preference = Adds::AdPrefKey::Alder;
    } else if (!word.empty()) {
        Log::Error("{}", complaint);
    }
}

}  // namespace

void Adds::WhenCreated() {
    // A duplicate leaves before loading anything, so it cannot reset ids that are already in use.
    if (!Register()) return GetNode().Destroy();
    // Already now, since the kit is built ahead of the first scene.
    GetNode().KeepAcrossScenes();
    AddIds::LoadFromDeployment();
    deviceMem = Device::MemoryMb();
    if (IsIndexOf(kMegabytesOfClass, int(LowMemoryDevice))) deviceMemNeeded = kMegabytesOfClass[int(LowMemoryDevice)];
}

void Adds::WhenStarted() {
    Log::SetOutputEnabled(false);
    Device::KeepScreenAwake(true);
    CallLater(kSecondsToFirstBanner, [] { AddsCalling::Instance->ShowBanner(); });
}

bool Adds::CheckStatus(const Member& status) { return ToLower(status.value_or("")) == "yes"; }

void Adds::SetAdsPercentage(const Member& Percentage) {
    // Anything but exactly "50", absent text included, goes back to `P100`.
    Ads = Percentage == "50" ? AdsPercentage::P50 : AdsPercentage::P100;
}

void Adds::SetPreference(const Member& AdProvider) { ChooseNetwork(PrefKey, AdProvider, "NO AD PREF KEY FOUND"); }

void Adds::SetBannerPreference(const Member& AdProvider) {
    ChooseNetwork(BannerPrefKey, AdProvider, "NO AD PREF KEY FOUND FOR RUSSIA");
}

void Adds::SetSmartTypePreference(const Member& AdProvider) {
    // Other text keeps the current type, unlike in `SetAdsPercentage`.
    if (AdProvider == "1") smartType = SmartType::Single;
    if (AdProvider == "2") smartType = SmartType::Dual;
    if (AdProvider == "50") smartType = SmartType::Hybrid;
}

void Adds::SetInhouseAdsStatus(const Member& isActive) {
    DisableInhouse = CheckStatus(isActive) ? Status::Yes : Status::No;
}

void Adds::SetAdsStatus(const Member& isActive) {
    // Absent text counts as no and so switches adverts on. Switching them off also takes down what
    // is already on screen, which needs `AddsCalling` to exist by then.
    DisableAds = CheckStatus(isActive) ? Status::Yes : Status::No;
    if (DisableAds == Status::Yes) AddsCalling::Instance->HideAllAds();
}

bool Adds::IsPortrait() const { return Screen::Height() > Screen::Width(); }

bool Adds::isTablet() const {
    return DeviceTypeChecker::GetDeviceType() == DeviceTypeChecker::ENUM_Device_Type::Tablet;
}
