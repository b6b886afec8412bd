/*
 * Bundles the checks, payment and experience that purchases share. The checks only report and
 * charge nothing, so callers run them before `Pay`.
 */
#include "game/management/Purchase.h"

#include "engine/platform/Locale.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/ShelfManager.h"

namespace Purchase {
namespace {

constexpr float kPricePerExp = 100;
constexpr int kLeastExp = 5;
constexpr int kMostExp = 100;

bool Check(bool isMet, ENotEnoughResourceText refusal) {
    if (!isMet) NotEnoughResourceTextPopup::ShowText(refusal);
    return isMet;
}

}  // namespace

// `m_ShopLevel` counts from 0 and `level` from 1: level 5 is reached when the field holds 4.
bool HasLevel(int level) { return CPlayerData::m_ShopLevel >= level - 1; }
std::string LevelRequirementText(int level) { return Tr("Needs shop level XXX", level); }

bool CheckLevel(int level) { return Check(HasLevel(level), ENotEnoughResourceText::ShopLevelNotEnough); }
bool CheckMoney(float price) { return Check(CPlayerData::m_CoinAmount >= price, ENotEnoughResourceText::Money); }

void Pay(float price, ReportCounter counter) {
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(price));
    // Costs are booked as negative amounts.
    CPlayerData::Book(counter, -price);
    PlaySound();
}

void PlaySound() { SoundManager::PlayAudio("SFX_CustomerBuy", 0.6f); }

void PayForUpgrade(float price) {
    Pay(price, &GameReportDataCollect::upgradeCost);
    // One point per 100 spent, kept between 5 and 100: 2500 earns 25, 300 earns 5 and 20000 earns
    // 100.
    CEventManager::QueueEvent(CEventPlayer_AddShopExp(ClampInt(RoundToInt(price / kPricePerExp), kLeastExp, kMostExp)));
}

Routine DelaySaveShelfData() {
    co_await Seconds(1);
    ShelfManager::SaveInteractableObjectData();
}

}  // namespace Purchase
