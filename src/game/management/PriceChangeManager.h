#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/CardEnums.h"
#include "game/persistence/ContentEnums.h"

struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnDayStarted;

/// Moves the market prices at the start of each day, the way the running event leans, and keeps the events' fees.
/// All its state is in `CPlayerData`, so the static operations need no instance.
class PriceChangeManager : public CSingleton<PriceChangeManager> {
public:
    // Fees for an hour of play; 0 without a format.
    static float GetGameEventMarketPrice(EGameEventFormat format);
    static float GetGameEventPrice(EGameEventFormat format, bool preventZero = false);
    static void SetGameEventPrice(EGameEventFormat format, float price);

    /// Picks a concrete group for a type that stands for several.
    static EPriceChangeType GetRandomPriceChangeType(EPriceChangeType type);

    /// The event's change, then the crashes; then today goes into the histories.
    void MovePricesForNewDay() const;
    void EvaluatePriceChange() const;
    /// Prices that have run far from their base tend to fall or spring back.
    void EvaluatePriceCrash() const;
    void UpdateCardMarketPrice(ECardExpansionType expansion, EPriceChangeType type, bool isIncrease) const;

    // In percentage points.
    float m_PriceChangeMin = 0.2f;
    float m_PriceChangeMax = 5;
    float m_PriceCrashMin = 5;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void OnDayStarted(const CEventPlayer_OnDayStarted&) { MovePricesForNewDay(); }
    float DrawMove() const;
    float DrawCrash(float percent) const;
};
