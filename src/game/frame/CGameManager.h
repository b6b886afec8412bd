#pragma once

#include <string>

#include "game/frame/CSingleton.h"
#include "game/persistence/ContentEnums.h"
#include "game/persistence/DateTime.h"

struct CEventPlayer_ChangeScene;
struct TextDataAsset;

inline constexpr char kSplashScene[] = "Splash";
inline constexpr char kTitleScene[] = "Title";
inline constexpr char kShopScene[] = "Start";

// Leads from scene to scene, starts or loads the game on arrival in the shop, guards saving, and keeps the settings
// that the rest of the game reads.
class CGameManager : public CSingleton<CGameManager> {
public:
    static constexpr int kNewGame = -1;

    const TextDataAsset* m_TextSO = nullptr;
    bool m_IsGameLevel = false;
    bool m_ForceNoCloudSaveLoad = false;
    bool m_EnableScreenshotTaking = false;
    int m_ScreenshotScaling = 2;
    bool m_IsManualSaveLoad = false;
    int m_CurrentSaveLoadSlotSelectedIndex = 0;
    int m_LoadGameIndex = kNewGame;  // anything else: the next arrival in the shop loads the selected slot
    bool m_LockItemLabel = false;
    int customerCounter = 0;

    // The player's settings.
    int m_KeyboardTypeIndex = 0;
    int m_QualitySettingIndex = 0;  // 0 is the highest
    int m_CenterDotColorIndex = 0;
    int m_CenterDotSpriteTypeIndex = 0;
    EMoneyCurrencyType m_CurrencyType = EMoneyCurrencyType::USD;
    float m_MouseSensitivity = 0.5f;
    float m_MouseSensitivityLerp = 0.5f;
    float m_CameraFOVSlider = 0.5f;
    float m_CenterDotSizeSlider = 0.3f;
    bool m_EnableTooltip = true;
    bool m_InvertedMouse = false;
    bool m_CashierLockMovement = false;
    bool m_CenterDotHasOutline = false;
    bool m_OpenPackShowNewCard = false;
    bool m_OpenPacAutoNextCard = false;
    bool m_DisableController = false;

    static inline bool m_InitLoaded = false;  // this visit to the shop has its game data
    static inline Ref<Node> m_Player;
    static inline float m_TotalGameSceneTime = 0;
    static inline double m_TotalTimePassed = 0;
    static inline float m_TutorialManagerTimer = 0;
    static inline float m_TutorialSubGrpTimer = 0;
    static inline float m_ForceSyncCloudResetTimer = 0;
    static inline bool m_HasSavedGame = false;  // in the last few seconds

    void LoadMainLevelAsync(const std::string& sceneName, int loadGameIndex);
    void OnLevelFinishedLoading(const std::string& sceneName);
    // Writes the layout as it was last captured. False when saving is refused or fails.
    bool SaveGameData(int saveSlotIndex);
    // Captures the shop's layout, then saves.
    bool SaveShop(int saveSlotIndex);
    void LoadData();
    void LoadBackupData(int slotIndex);

    // Every fifth checkout by the player opens the advert panel.
    void CheckOutComplete();

    static Ref<Node>& Player() { return m_Player; }
    static float& TotalGameSceneTime() { return m_TotalGameSceneTime; }
    static double& TotalTimePassed() { return m_TotalTimePassed; }
    static double TimePassed() { return 0; }  // the game keeps no clock while it is closed

    void Init();
    void ResetLastPauseTime();
    static void RestartGame();
    static bool CanChangeScene();
    static double DateTimeToUnixTimestamp(DateTime dateTime);
    static void SaveGameToCloud();
    static void LoadGameFromCloud();
    static int GetSaveLoadSlotSelectedIndex();
    Routine DelayLoadScene(std::string sceneName);
    Routine DelayLoadLobbyScene(std::string sceneName);
    Routine changeFramerate();

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void Update() override;
    void WhenDisabled() override;
    void WhenPaused(bool isPaused) override;
    void WhenQuitting() override;
    int QuitOrder() const override { return -1; }

private:
    Routine LoadLobbySceneAsync(std::string sceneName);
    Routine LoadDelay();
    void StartNewGame();
    void StartNewGameBesideUnreadable(int slotIndex);
    bool MaySave() const;
    void TakeScreenshot() const;
    void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene&) {}

    static inline float m_HasSavedGameTimer = 0;
    DateTime m_LastPauseDateTime;
};
