/*
 * Runs the main menu, from which the player continues, loads or starts a game. Starting and
 * continuing both end in OpenShop, which leaves the slot or kNewGame in the game manager and then
 * requests the shop scene. If an auto-save exists, a new game first asks, and the old files are
 * moved to another slot or set aside before it begins. Once m_IsOpeningLevel is up, further
 * presses to start, continue or open the slot list are ignored.
 */
#include "game/frame/TitleScreen.h"

#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/ads/phone/StoreLinks.h"
#include "game/frame/CGameManager.h"
#include "game/frame/DoLoading.h"
#include "game/frame/Events.h"
#include "game/frame/SaveLoadGameSlotSelectScreen.h"
#include "game/frame/SoundManager.h"
#include "game/frame/UnreadableSaveNotice.h"
#include "game/management/SettingScreen.h"
#include "game/persistence/CSaveLoad.h"
#include "game/player/ControllerScreenUIExtManager.h"

namespace {

constexpr int kMiddlingMemoryMb = 2500;
constexpr int kAmpleMemoryMb = 3200;

void SlowTheLook() {
    CGameManager::Instance()->m_MouseSensitivity = 0.15f;
    CGameManager::Instance()->m_MouseSensitivityLerp = 0.44f;
}

}  // namespace

void TitleScreen::WhenStarted() {
    if (CSaveLoad::HasSaveFile(CSaveLoad::kAutoSaveSlot)) {
        m_ContinueButton->SetActive(true);
        m_LoadGameButton->SetActive(true);
    } else {
        m_ContinueButton->SetInteractable(false);
    }
    if (Preferences::GetInt("BannerTutorial") == 0) {
        StartRoutine(ShowBannerTutorial());
        SlowTheLook();
    }
    StartRoutine(ApplySettings());
    AdsManager::Analytics("In MainMenu");
}

Routine TitleScreen::ShowBannerTutorial() { co_await Seconds(1); }

int TitleScreen::QualityTier(int memoryMb) {
    // Each limit belongs to the tier above it: 2499 MB gives 0, 2500 gives 1 and 3200 gives 2. The
    // result indexes m_RenderingAsset, which therefore needs three entries.
    return memoryMb < kMiddlingMemoryMb ? 0 : memoryMb < kAmpleMemoryMb ? 1 : 2;
}

Routine TitleScreen::ApplySettings() {
    const int tier = QualityTier(Device::MemoryMb());
    co_await Seconds(2);
    Renderer::Quality().detailRange = m_RenderingAsset[tier];
}

void TitleScreen::OnPressStartGame() {
    if (m_IsOpeningLevel) return;
    SoundManager::GenericLightTap();
    // Files alone are enough to ask, readable or not. Which of the two it is gets decided in
    // OnPressConfirmOverwrite.
    if (CSaveLoad::HasSaveFile(CSaveLoad::kAutoSaveSlot)) {
        m_ConfirmOverwriteSaveScreen->SetActive(true);
        ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension_OverwriteSaveScreen);
        Log::Info("Has save file, prompt if want to overwrite");
        return;
    }
    OpenShop(CGameManager::kNewGame);
    ShowAds();
}

void TitleScreen::OnPressConfirmOverwrite() {
    if (m_IsOpeningLevel) return;
    // The question has promised to keep the old game.
    if (!CSaveLoad::HasReadableGame(CSaveLoad::kAutoSaveSlot)) return KeepUnreadableAutoSave();
    // The old game must be in its new slot before another may begin. If the move fails, no scene
    // is opened and the question stays up.
    if (!CSaveLoad::AutoSaveMoveToEmptySaveSlot()) return SoundManager::GenericCancel();
    SoundManager::GenericLightTap();
    OpenShop(CGameManager::kNewGame);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension_OverwriteSaveScreen);
}

// No slot can take an auto-save that no copy can read, so its files go aside, where the new game cannot save over them.
void TitleScreen::KeepUnreadableAutoSave() {
    const std::optional<std::filesystem::path> folder = CSaveLoad::SetAsideUnreadable(CSaveLoad::kAutoSaveSlot);
    if (!folder) {
        // With both flags false the event counts as a failed save that is not an auto-save, which
        // SaveFailureNotice shows. The question stays open and no game starts.
        CEventManager::QueueEvent(CEventPlayer_OnSaveStatusUpdated(false, false));
        return SoundManager::GenericCancel();
    }
    SoundManager::GenericLightTap();
    // Raised before OpenShop does it, because that call now waits for the notice, and the menu
    // must not start another load in the meantime.
    m_IsOpeningLevel = true;
    m_ConfirmOverwriteSaveScreen->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension_OverwriteSaveScreen);
    UnreadableSaveNotice* notice = UnreadableSaveNotice::Find();
    // The files are already aside at this point, so a scene without the notice can go straight on.
    if (!notice) return OpenShop(CGameManager::kNewGame);
    // The callback captures this, so the title screen has to live until the notice has called it.
    notice->Open(folder, [this] { OpenShop(CGameManager::kNewGame); });
}

void TitleScreen::OnPressCloseOverwrite() {
    SoundManager::GenericLightTap();
    m_ConfirmOverwriteSaveScreen->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension_OverwriteSaveScreen);
}

// Continues from the auto-save without showing a list; OpenLoadGameSlotScreen leads to the other
// slots. The manager gets the slot twice, as the selected index here and as the load index in
// OpenShop.
void TitleScreen::OnPressLoadGame() {
    if (m_IsOpeningLevel) return;
    SoundManager::GenericLightTap();
    CGameManager::Instance()->m_CurrentSaveLoadSlotSelectedIndex = CSaveLoad::kAutoSaveSlot;
    OpenShop(CSaveLoad::kAutoSaveSlot);
    ShowAds();
    AdsManager::Analytics("Load Game Selected");
}

void TitleScreen::OpenShop(int loadGameIndex) {
    m_IsOpeningLevel = true;
    // Set before the scene is requested, so that the index is in place whenever the load looks for
    // it.
    CGameManager::Instance()->m_LoadGameIndex = loadGameIndex;
    DoLoading::Instance->BeforeGameplayLoadScene(kShopScene);
}

void TitleScreen::OpenLoadGameSlotScreen() {
    if (m_IsOpeningLevel) return;
    SoundManager::GenericLightTap();
    SaveLoadGameSlotSelectScreen::OpenScreen(false);
}

void TitleScreen::OnPressSetting() {
    SoundManager::GenericLightTap();
    SettingScreen::OpenScreen(true);
}

void TitleScreen::Privacy_Policy_Btn() {
    SoundManager::GenericLightTap();
    Device::OpenAddress(Deployment::Text(kPrivacyPolicyLink));
}

void TitleScreen::RateUs() {
    SoundManager::GenericLightTap();
    Device::OpenAddress(StoreLinks::OwnPage());
}

void TitleScreen::ShowAds() {
    Device::ReleaseUnusedMemory();
    AdsManager::Interstitial_Ad();
}

Routine TitleScreen::ShowLanguageSelection() {
    OnPressSetting();
    // Leaves the settings screen a moment to open before its language page is requested. FirstRun
    // is written even if no settings screen is found.
    co_await Seconds(0.2f);
    if (SettingScreen* settings = SettingScreen::Find()) settings->OnPressLanguage();
    Preferences::SetInt("FirstRun", 1);
}
