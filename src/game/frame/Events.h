/*
 * Defines the messages that parts of the game send one another over the event bus, one struct per
 * kind of news. An event is filled by its constructor and holds its data by value, so it does not
 * depend on the sender's variables after it is built. Constructors that can be called with one
 * argument are explicit, which keeps a bare number or string from silently turning into an event.
 * Events without fields are pure signals, and a listener looks up the details elsewhere.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "game/frame/CEventManager.h"
#include "game/persistence/CardData.h"
#include "game/persistence/ContentEnums.h"
#include "game/persistence/StateEnums.h"

// Money and progress. `noLerp` makes the HUD show the new total at once instead of counting up to it.

struct CEventPlayer_AddCoin : CEvent {
    explicit CEventPlayer_AddCoin(float coinValue, bool noLerp = false) : m_CoinValue(coinValue), m_NoLerp(noLerp) {}
    float m_CoinValue;
    bool m_NoLerp;
};

// The sign lies in the type, not in the amount: spending 5 is posted as 5, not as -5.
struct CEventPlayer_ReduceCoin : CEvent {
    explicit CEventPlayer_ReduceCoin(float coinValue, bool noLerp = false) : m_CoinValue(coinValue), m_NoLerp(noLerp) {}
    float m_CoinValue;  // the positive amount spent
    bool m_NoLerp;
};

// Has no `m_NoLerp`, unlike the add and reduce events, so a listener cannot learn from it whether
// to count up.
struct CEventPlayer_SetCoin : CEvent {
    explicit CEventPlayer_SetCoin(float coinValue) : m_CoinValue(coinValue) {}
    float m_CoinValue;
};

struct CEventPlayer_AddFame : CEvent {
    explicit CEventPlayer_AddFame(int fameValue, bool noLerp = false) : m_FameValue(fameValue), m_NoLerp(noLerp) {}
    int m_FameValue;
    bool m_NoLerp;
};

struct CEventPlayer_SetFame : CEvent {
    explicit CEventPlayer_SetFame(int fameValue) : m_FameValue(fameValue) {}
    int m_FameValue;
};

struct CEventPlayer_AddShopExp : CEvent {
    explicit CEventPlayer_AddShopExp(int expValue, bool noLerp = false) : m_ExpValue(expValue), m_NoLerp(noLerp) {}
    int m_ExpValue;
    bool m_NoLerp;
};

struct CEventPlayer_SetShopExp : CEvent {
    explicit CEventPlayer_SetShopExp(int expValue) : m_ExpValue(expValue) {}
    int m_ExpValue;
};

// One event for however many levels were gained.
struct CEventPlayer_ShopLeveledUp : CEvent {
    // Carries a level but no count of levels gained; a listener that needs the difference must
    // remember the former level itself.
    explicit CEventPlayer_ShopLeveledUp(int shopLevel) : m_ShopLevel(shopLevel) {}
    int m_ShopLevel;
};

// The shop.

struct CEventPlayer_ItemPriceChanged : CEvent {
    CEventPlayer_ItemPriceChanged(EItemType itemType, float price) : m_ItemType(itemType), m_Price(price) {}
    EItemType m_ItemType;
    float m_Price;
};

struct CEventPlayer_CardPriceChanged : CEvent {
    CEventPlayer_CardPriceChanged(const CardData& cardData, float price) : m_CardData(cardData), m_Price(price) {}
    // A copy, so the event stays usable after the sender's own `CardData` is gone.
    CardData m_CardData;
    float m_Price;
};

struct CEventPlayer_OnDayStarted : CEvent {};
struct CEventPlayer_OnDayEnded : CEvent {};
struct CEventPlayer_NewRoomUnlocked : CEvent {};

// Loading and saving.

// The player state and the shop layout are ready; play begins.
struct CEventPlayer_GameDataFinishLoaded : CEvent {};
// `LoadingScreen::DelayHide` queues this one second after it starts the fade-out clip, just before
// it switches the screen off and sets `GameInstance::m_HasFinishHideLoadingScreen`.
struct CEventPlayer_FinishHideLoadingScreen : CEvent {};

// Names the scene by enum, while the loaders of `CGameManager` and `DoLoading` take a string. The
// manager's own handler for this event has an empty body, so it loads nothing in response.
struct CEventPlayer_ChangeScene : CEvent {
    explicit CEventPlayer_ChangeScene(ELevelName sceneName) : m_SceneName(sceneName) {}
    ELevelName m_SceneName;
};

// A save found files in its slot that no copy could be read from, and kept them in `m_Folder` before saving.
struct CEventPlayer_OnUnreadableSaveKept : CEvent {
    // Taken by value and moved, so a temporary string is handed over without a copy.
    explicit CEventPlayer_OnUnreadableSaveKept(std::string folder) : m_Folder(std::move(folder)) {}
    std::string m_Folder;
};

// A game is being saved: what was said of the save before it no longer holds.
struct CEventPlayer_OnSaveStarted : CEvent {};

// With both flags clear, a file could not be written.
struct CEventPlayer_OnSaveStatusUpdated : CEvent {
    // Two bools in a row compile in either order: (true, false) reports a success with the
    // autosave flag clear, (false, true) the reverse.
    CEventPlayer_OnSaveStatusUpdated(bool isSuccess, bool isAutosaving)
        : m_IsSuccess(isSuccess), m_IsAutosaving(isAutosaving) {}
    bool m_IsSuccess;
    bool m_IsAutosaving;
};

// The result travels with its file name, so a listener waiting for one texture can pass over the
// results of others.
struct CEventPlayer_LoadStreamTextureCompleted : CEvent {
    CEventPlayer_LoadStreamTextureCompleted(bool isSuccess, std::string fileName)
        : m_IsSuccess(isSuccess), m_FileName(std::move(fileName)) {}
    bool m_IsSuccess;
    std::string m_FileName;
};

// Settings.

struct CEventPlayer_OnMoneyCurrencyUpdated : CEvent {};
// Does not say which setting changed, so a listener has to read again each one it uses, such as
// those kept in `CGameManager`.
struct CEventPlayer_OnSettingUpdated : CEvent {};
struct CEventPlayer_OnLanguageChanged : CEvent {};
struct CEventPlayer_OnKeybindChanged : CEvent {};
struct CEventPlayer_VolumeChanged : CEvent {};

// Screens and input.

struct CEventPlayer_OnCardExpansionSelectScreenUpdated : CEvent {
    // The index is a plain int and is not checked here; keeping it within the range of expansions
    // is up to the sender.
    explicit CEventPlayer_OnCardExpansionSelectScreenUpdated(int cardExpansionTypeIndex)
        : m_CardExpansionTypeIndex(cardExpansionTypeIndex) {}
    int m_CardExpansionTypeIndex;
};

// As with the expansion event, the index arrives unchecked and without an enum type.
struct CEventPlayer_OnCardRaritySelectScreenUpdated : CEvent {
    explicit CEventPlayer_OnCardRaritySelectScreenUpdated(int cardRarityIndex) : m_CardRarityIndex(cardRarityIndex) {}
    int m_CardRarityIndex;
};

struct CEventPlayer_SetCanvasGroupVisibility : CEvent {
    explicit CEventPlayer_SetCanvasGroupVisibility(bool isVisible) : m_IsVisible(isVisible) {}
    bool m_IsVisible;
};

struct CEventPlayer_WaitForKeyboardInput : CEvent {
    explicit CEventPlayer_WaitForKeyboardInput(std::string text) : m_Text(std::move(text)) {}
    std::string m_Text;
};

struct CEventPlayer_TouchScreen : CEvent {};

struct CEventPlayer_TouchReleased : CEvent {
    explicit CEventPlayer_TouchReleased(Vec3 releaseVector) : m_ReleaseVector(releaseVector) {}
    Vec3 m_ReleaseVector;
};

// Nothing in the game posts or hears these; they complete the vocabulary of the bus.

enum class ECurrencyType { Gold, Gem, FamePoint };

struct CEventPlayer_ForceCloudSave : CEvent {};
struct CEventPlayer_OpenLoadingScreen : CEvent {};
struct CEventPlayer_PlayerQuiting : CEvent {};

struct CEventPlayer_GhostCardEffectUpdated : CEvent {
    explicit CEventPlayer_GhostCardEffectUpdated(bool getNewCard) : m_GetNewCard(getNewCard) {}
    bool m_GetNewCard;
};

struct CEventPlayer_NotEnoughCurrency : CEvent {
    // A plain int, unlike the `ECurrencyType` of the particle event; nothing here ties its values
    // to the order of that enum.
    explicit CEventPlayer_NotEnoughCurrency(int resourceIndex) : m_ResourceIndex(resourceIndex) {}
    int m_ResourceIndex;
};

struct CEventPlayer_NotEnoughItem : CEvent {
    explicit CEventPlayer_NotEnoughItem(EItemType itemType) : m_ItemType(itemType) {}
    EItemType m_ItemType;
};

struct CEventPlayer_OnGameServiceLoginSuccess : CEvent {
    explicit CEventPlayer_OnGameServiceLoginSuccess(bool loginSuccess) : m_LoginSuccess(loginSuccess) {}
    bool m_LoginSuccess;
};

struct CEventPlayer_OnOpenCardPack : CEvent {
    CEventPlayer_OnOpenCardPack(int packIndex, int amount) : m_PackIndex(packIndex), m_Amount(amount) {}
    int m_PackIndex;
    int m_Amount;
};

struct CEventPlayer_OnPressBackButton : CEvent {
    explicit CEventPlayer_OnPressBackButton(bool isAtMainMenu) : m_IsAtMainMenu(isAtMainMenu) {}
    bool m_IsAtMainMenu;
};

struct CEventPlayer_ParticleSpawnerReachedDestination : CEvent {
    explicit CEventPlayer_ParticleSpawnerReachedDestination(ECurrencyType currencyType)
        : m_CurrencyType(currencyType) {}
    ECurrencyType m_CurrencyType;
};

struct CEventPlayer_SetGamePaused : CEvent {
    explicit CEventPlayer_SetGamePaused(bool isPaused) : m_IsPaused(isPaused) {}
    bool m_IsPaused;
};

struct CEventPlayer_TutorialFinished : CEvent {
    explicit CEventPlayer_TutorialFinished(bool isFinished) : m_IsFinished(isFinished) {}
    bool m_IsFinished;
};

struct CEventUI_GameVersionNotLatest : CEvent {
    // The current version comes before the latest, and since both are floats a swapped call still
    // compiles. The string can hold what a float cannot, such as a version in three parts like
    // 1.2.3.
    CEventUI_GameVersionNotLatest(float currentVersion, float latestVersion, std::string latestVersionString)
        : m_CurrentVersion(currentVersion),
          m_LatestVersion(latestVersion),
          m_LatestVersionString(std::move(latestVersionString)) {}
    float m_CurrentVersion;
    float m_LatestVersion;
    std::string m_LatestVersionString;
};
