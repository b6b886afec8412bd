/*
 * Carries the game from scene to scene and decides when the shop may be loaded or saved. A load
 * request records its choice and loads the scene; OnLevelFinishedLoading then starts a new game or
 * reads the slot, falling back to the backup and after that to a new game. Saves pass through
 * MaySave, which relies on flags in GameInstance that the loading steps set. m_InitLoaded tells
 * whether the shop's data is already in, and must be cleared before a scene load that should read
 * it again.
 */
#include "game/frame/CGameManager.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/frame/LoadingScreen.h"
#include "game/frame/SoundManager.h"
#include "game/frame/UnreadableSaveNotice.h"
#include "game/management/RestockManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/CSaveLoad.h"
#include "game/player/InputManager.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/WorkbenchUIScreen.h"

namespace {

constexpr float kOverlayLeadSeconds = 2;
constexpr float kSavedRecentlySeconds = 5;
constexpr int kCheckoutsBetweenAdverts = 5;
constexpr char kResetGameKey[] = "ResetGame";
constexpr char kTutorialKey[] = "HasFinishedTutorial";

void ResetGameIfAsked() {
    if (Preferences::GetInt(kResetGameKey) != 1) return;
    // The request is cleared only after the deletion, so one that is interrupted in between is
    // carried out again next time.
    CSaveLoad::Delete();
    Preferences::SetInt(kResetGameKey, 0);
}

// Compares the tutorial state in the loaded data with the one in the preferences, so it has to run
// after loading. A missing preference is written only once the tutorial is finished. A
// disagreement, such as a preference of 1 with an unfinished tutorial in the data, leaves the
// preference alone and permits a cloud load.
void ReconcileTutorialPreference() {
    const int finished = CPlayerData::m_HasFinishedTutorial ? 1 : 0;
    if (!Preferences::Has(kTutorialKey)) {
        if (finished) Preferences::SetInt(kTutorialKey, 1);
    } else if (Preferences::GetInt(kTutorialKey) != finished) {
        CPlayerData::m_CanCloudLoad = true;
    }
}

}  // namespace

void CGameManager::WhenCreated() {
    // A surplus instance must not carry out the reset or touch anything else.
    if (!KeepAsOnlyInstance()) return;
    ResetGameIfAsked();
    ResetLastPauseTime();
}

void CGameManager::WhenEnabled() {
    // A surplus instance can be enabled too, and would otherwise handle every scene load a second
    // time.
    if (Find() != this) return;
    Scenes::Loaded().Add(this, [this](const std::string& sceneName) { OnLevelFinishedLoading(sceneName); });
    CEventManager::AddListener(this, &CGameManager::CPlayer_OnChangeScene);
}

void CGameManager::WhenDisabled() {
    Scenes::Loaded().Remove(this);
    CEventManager::RemoveListener(this, &CGameManager::CPlayer_OnChangeScene);
}

void CGameManager::WhenStarted() {
    m_LockItemLabel = true;
    Init();
}

void CGameManager::Update() {
    const float delta = Time::Delta();
    m_TotalGameSceneTime += delta;
    m_TotalTimePassed += delta;
    m_TutorialManagerTimer += delta;
    m_TutorialSubGrpTimer += delta;
    m_ForceSyncCloudResetTimer += delta;

    if (m_EnableScreenshotTaking && (Input::KeyDown(KeyCode::Space) || Input::KeyDown(KeyCode::V))) TakeScreenshot();

    if (!m_HasSavedGame) return;
    m_HasSavedGameTimer += delta;
    // The flag stays up for 5 seconds after a successful save and then drops by itself.
    m_HasSavedGame = m_HasSavedGameTimer <= kSavedRecentlySeconds;
}

void CGameManager::WhenPaused(bool isPaused) {
    if (isPaused) m_HasSavedGame = false;
    ResetLastPauseTime();
}

// The base's handler is left out on purpose: whatever else hears of the quit can still reach the manager.
void CGameManager::WhenQuitting() {
    m_HasSavedGame = false;
    GameInstance::m_CurrentSceneIndex = 0;
    // Goes through the usual checks, so quitting from the title screen or in the middle of a load
    // writes nothing.
    SaveShop(CSaveLoad::kAutoSaveSlot);
}

void CGameManager::LoadMainLevelAsync(const std::string& sceneName, int loadGameIndex) {
    Log::Info("{}", sceneName);
    // This value only decides between a new game and a load. The slot that LoadData reads is
    // m_CurrentSaveLoadSlotSelectedIndex, which has to be set separately.
    m_LoadGameIndex = loadGameIndex;
    StartRoutine(LoadLobbySceneAsync(sceneName));
}

// A slot can be loaded from the pause menu, so this undoes the pause and lets the shop be initialised anew.
Routine CGameManager::LoadLobbySceneAsync(std::string sceneName) {
    // If this stayed true, OnLevelFinishedLoading would return before reading the slot.
    m_InitLoaded = false;
    Time::SetScale(1);
    SoundManager::UnMuteAllSound();
    LoadingScreen::OpenScreen();
    // The scene name is used after this wait, so the routine takes it by value and does not depend
    // on the caller's string.
    co_await Seconds(kOverlayLeadSeconds);

    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneName);
    while (!load->isDone) {
        // Progress is measured against kReady, not 1, so the display reaches 100 when the load
        // gets to kReady.
        const int percent = TruncateToInt(load->progress / SceneLoad::kReady * 100);
        LoadingScreen::SetPercentDone(percent);
        Log::Info("percentDone {}%", percent);
        co_await NextFrame();
    }
}

void CGameManager::OnLevelFinishedLoading(const std::string& sceneName) {
    m_IsGameLevel = sceneName == kShopScene;
    const bool isTitle = sceneName == kTitleScene;
    // Scenes other than the shop and the title only update m_IsGameLevel, which is enough to block
    // saving in them.
    if (!m_IsGameLevel && !isTitle) return;

    // Until this visit's data is in, a quit must not save what the last visit left behind.
    GameInstance::m_FinishedSavefileLoading = false;
    LoadingScreen::CloseScreen();
    if (isTitle) {
        // Returning to the title forgets the loaded shop, so the next visit initialises it again.
        m_InitLoaded = false;
        LoadingScreen::FinishLoading();
    }
    InputManager::OnLevelFinishedLoading();
    if (m_InitLoaded || isTitle) return;

    ResetGameIfAsked();
    if (m_LoadGameIndex == kNewGame) return StartNewGame();
    // The choice is used up here: unless another slot is requested, the next initialisation starts
    // a new game.
    m_LoadGameIndex = kNewGame;
    StartRoutine(LoadDelay());
}

// Sets up default data in place of a save. It clears the loading error, which makes saving
// possible again, so a caller that wants saving blocked must set the error afterwards.
// m_FinishedSavefileLoading comes last because MaySave lets a save through once it is true.
void CGameManager::StartNewGame() {
    // There are no saved objects to wait for, so the shelves are marked as finished straight away.
    if (ShelfManager* shelves = ShelfManager::Find()) shelves->m_FinishLoadingObjectData = true;
    GameInstance::m_HasLoadingError = false;
    GameInstance::m_SaveFileNotFound = true;
    CPlayerData::CreateDefaultData(false);
    m_InitLoaded = true;
    CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
    LoadingScreen::FinishLoading();
    GameInstance::m_FinishedSavefileLoading = true;
}

Routine CGameManager::LoadDelay() {
    co_await NextFrame();
    // Checked again after the wait, in case the shop's data was brought in during that frame.
    if (!m_InitLoaded) LoadData();
    co_await Seconds(0.1f);
    m_InitLoaded = true;
    ReconcileTutorialPreference();
}

void CGameManager::LoadData() {
    const int slot = m_CurrentSaveLoadSlotSelectedIndex;
    Log::Info("LoadData m_CurrentSaveLoadSlotSelectedIndex {}", slot);
    // Cleared for the attempt; StartNewGame sets it again if neither the save nor the backup can
    // be read.
    GameInstance::m_SaveFileNotFound = false;
    if (!CSaveLoad::Load(slot)) return LoadBackupData(slot);
    // m_SavedGame is read only after a successful load, here and in the backup path.
    CGameData::instance.PropagateLoadData(*CSaveLoad::m_SavedGame);
}

void CGameManager::LoadBackupData(int slotIndex) {
    if (!CSaveLoad::LoadBackup(slotIndex)) {
        Log::Info("No save found, start new data");
        // A slot with files that cannot be read differs from an empty one: the files are moved
        // aside before a new game starts.
        if (CSaveLoad::HasSaveFile(slotIndex)) return StartNewGameBesideUnreadable(slotIndex);
        return StartNewGame();
    }
    Log::Info("Load backup save data slotIndex {}", slotIndex);
    CGameData::instance.PropagateLoadData(*CSaveLoad::m_SavedGame);
}

// The new game would be saved over whatever files the slot still has, so they go first, and the player hears where.
// Files that cannot be moved keep the new game from being saved at all.
void CGameManager::StartNewGameBesideUnreadable(int slotIndex) {
    const std::optional<Files::Path> folder = CSaveLoad::SetAsideUnreadable(slotIndex);
    if (folder) {
        Log::Warning("No copy of save slot {} could be read; its files are kept in {}", slotIndex, folder->string());
    } else {
        Log::Error("No copy of save slot {} could be read, and its files could not be moved aside", slotIndex);
    }
    const auto start = [this, isKept = folder.has_value()] {
        StartNewGame();
        // StartNewGame clears the error, so this has to follow it. If the files could not be
        // moved, the error stays set and MaySave refuses to write over them.
        GameInstance::m_HasLoadingError = !isKept;
    };
    UnreadableSaveNotice* notice = UnreadableSaveNotice::Find();
    // With no notice to show, the new game starts at once; otherwise it waits until the notice
    // runs the callback.
    if (!notice) return start();
    // The shop stays covered until the new game is in; starting it lifts the cover.
    LoadingScreen::OpenScreen();
    notice->Open(folder, start);
}

// Allows a save only in the shop, without a loading error, with shelf data present and after
// loading has finished. The shelf list must already be filled when this runs, which is why
// SaveShop gathers it first.
bool CGameManager::MaySave() const {
    if (!m_IsGameLevel) {
        Log::Info("Skip save at title screen");
        return false;
    }
    if (GameInstance::m_HasLoadingError) {
        Log::Info("Cant save due to loading error");
        return false;
    }
    if (CPlayerData::m_InteractableObjectSaveDataList.empty()) {
        Log::Info("Cant save, no shelf data");
        return false;
    }
    return GameInstance::m_FinishedSavefileLoading;
}

bool CGameManager::SaveGameData(int saveSlotIndex) {
    // A refused save leaves the selected slot, the exit time and the saved flag as they were.
    if (!MaySave()) return false;
    // Stamped before the write.
    CPlayerData::m_LastLocalExitTime = DateTime::UtcNow();
    // This and the slot are remembered for GetSaveLoadSlotSelectedIndex, and are set even if the
    // write below fails.
    m_IsManualSaveLoad = true;
    m_CurrentSaveLoadSlotSelectedIndex = saveSlotIndex;
    m_HasSavedGame = CGameData::instance.SaveGameData(saveSlotIndex);
    m_HasSavedGameTimer = 0;
    Device::ReleaseUnusedMemory();
    if (saveSlotIndex == CSaveLoad::kAutoSaveSlot)
        CEventManager::QueueEvent(CEventPlayer_OnSaveStatusUpdated(false, true));
    return m_HasSavedGame;
}

// Brings the shop into a state that can be stored and then saves it. Waiting boxes and the running
// workbench task are settled before the shelves record their objects, so that the record can
// include the results.
bool CGameManager::SaveShop(int saveSlotIndex) {
    RestockManager::SpawnWaitingBoxes();
    WorkbenchUIScreen::FinishRunningTask();
    if (ShelfManager* shelves = ShelfManager::Find()) shelves->SaveInteractableObjectData(false);
    return SaveGameData(saveSlotIndex);
}

void CGameManager::CheckOutComplete() {
    // The first four checkouts return here; the fifth resets the count and shows the panel.
    if (++customerCounter < kCheckoutsBetweenAdverts) return;
    customerCounter = 0;
    if (InputTooltipListDisplay* hints = InputTooltipListDisplay::Find()) hints->ShowAdsPanel();
}

void CGameManager::TakeScreenshot() const {
    // The time is written with hyphens because Windows does not allow colons in file names.
    const std::string name = fmt::format("{:%Y-%m-%d %H-%M-%S}.png", fmt::localtime(std::time(nullptr)));
    const std::optional<Files::Path> documents = Files::DocumentsFolder();
    if (!documents) {
        Log::Error("The screenshot {} has nowhere to go: no documents folder is known for this account.", name);
        return;
    }
    const std::string picture = Renderer::Capture(static_cast<float>(m_ScreenshotScaling)).EncodePng();
    if (picture.empty() || !Files::Write(*documents / "Screenshots" / name, picture))
        Log::Error("Cannot write the screenshot {}", name);
}

void CGameManager::Init() { m_TotalGameSceneTime = 0; }

void CGameManager::ResetLastPauseTime() { m_LastPauseDateTime = DateTime::UtcNow(); }

void CGameManager::RestartGame() {
    GameInstance::m_CurrentSceneIndex = 0;
    // The change is queued, so the scene stays as it is until the bus delivers the event to
    // CPlayer_OnChangeScene.
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

// True once more than half a second has been counted since Init set the timer to zero.
bool CGameManager::CanChangeScene() { return m_TotalGameSceneTime > 0.5f; }

double CGameManager::DateTimeToUnixTimestamp(DateTime dateTime) { return dateTime.ToUnixSeconds(); }

void CGameManager::SaveGameToCloud() {
    if (!Instance()->m_ForceNoCloudSaveLoad) CGameData::IsCloudVersionNewerThanLocal();
}

void CGameManager::LoadGameFromCloud() { Instance(); }

int CGameManager::GetSaveLoadSlotSelectedIndex() {
    CGameManager& manager = *Instance();
    // Reading the flag also clears it. After a save to slot 2 the first call returns 2, and later
    // calls return the autosave slot until another save is made.
    return std::exchange(manager.m_IsManualSaveLoad, false) ? manager.m_CurrentSaveLoadSlotSelectedIndex
                                                            : CSaveLoad::kAutoSaveSlot;
}

Routine CGameManager::DelayLoadScene(std::string sceneName) {
    co_await Seconds(1);
    Scenes::Load(sceneName);
}

Routine CGameManager::DelayLoadLobbyScene(std::string sceneName) {
    // Cleared before the wait, only when heading for the title. A shop reached this way with the
    // flag still set is not read from its slot again.
    if (sceneName == kTitleScene) m_InitLoaded = false;
    Log::Info("DelayLoadLobbyScene");
    LoadingScreen::OpenScreen();
    co_await Seconds(kOverlayLeadSeconds);
    Scenes::Load(sceneName);
}

Routine CGameManager::changeFramerate() {
    co_await Seconds(1);
    Application::SetTargetFrameRate(30);
}
