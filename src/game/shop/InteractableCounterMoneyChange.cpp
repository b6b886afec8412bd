/*
 * Lays change on the counter and takes it back, one piece a click. Each click starts a piece on
 * its flight, reports the piece's value to the counter through OnGiveChange and keeps
 * m_GivenAmount in step; Update then moves the pieces between slot and pile. A piece that has
 * flown home is hidden, and a hidden piece is free for the next click. A change of currency gives
 * the slot a new value and look and drops its pieces.
 */
#include "game/shop/InteractableCounterMoneyChange.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/InteractableCashierCounter.h"

#include <ranges>

namespace {

// Limits m_GivenAmount, not m_Pieces: a piece flying back is no longer counted but cannot be
// reused yet, so the list may grow longer.
constexpr int kMostPieces = 100;
// A flight takes a third of a second.
constexpr float kFlightsPerSecond = 3;
constexpr float kPileSpacing = 0.04f;
// Multiplied by the square of m_Index: slots 1, 2 and 3 are lifted by 0.0005, 0.002 and 0.0045.
constexpr float kNotePileLift = 0.0005f;

}  // namespace

void InteractableCounterMoneyChange::WhenEnabled() {
    CEventManager::AddListener(this, &InteractableCounterMoneyChange::OnMoneyCurrencyUpdated);
    UpdateCurrency();
}

void InteractableCounterMoneyChange::WhenDisabled() {
    CEventManager::RemoveListener(this, &InteractableCounterMoneyChange::OnMoneyCurrencyUpdated);
}

void InteractableCounterMoneyChange::UpdateCurrency() {
    const EMoneyCurrencyType currency = CGameManager::Instance()->m_CurrencyType;
    const auto entry = std::ranges::find(m_CounterMoneyChangeCurrencyDataList, currency,
                                         &CounterMoneyChangeCurrencyData::currencyType);
    // A currency without an entry leaves the slot as it was, pieces included.
    if (entry == m_CounterMoneyChangeCurrencyDataList.end()) return;
    m_IsCoin = entry->isCoin;
    // Kept in the base currency, like the counter's amounts: a piece of 20 at a rate of 1.25 is
    // worth 16.
    m_Value = entry->value / GameInstance::GetCurrencyConversionRate();
    ShowLook();

    // The pieces are copies in the old look, so they are destroyed, not hidden for reuse.
    for (const Piece& piece : m_Pieces) piece.node->Destroy();
    m_Pieces.clear();
    m_GivenAmount = 0;
}

void InteractableCounterMoneyChange::ShowLook() {
    const MaterialPtr material = InventoryBase::GetCurrencyMaterial(CGameManager::Instance()->m_CurrencyType);
    const auto dress = [&](MeshRenderer* stock, MeshRenderer* piece, Node* outline, bool isShown) {
        // A slot may lack the note's parts or the coin's; where the stock is set, the piece and
        // the outline must be too.
        if (!stock) return;
        stock->SetMaterial(material);
        piece->SetMaterial(material);
        stock->GetNode().SetActive(isShown);
        outline->SetActive(isShown);
    };
    dress(m_MoneyMeshRenderer, m_MoneyInstanceMeshRenderer, m_BillMoneyOutline, !m_IsCoin);
    dress(m_CoinMoneyMeshRenderer, m_CoinMoneyInstanceMeshRenderer, m_CoinMoneyOutline, m_IsCoin);
}

std::string InteractableCounterMoneyChange::GetValueText() const {
    // Some rates give pieces such as 12.50, which must not read as 12.
    const float shown = GameInstance::GetConvertedCurrencyPrice(m_Value);
    return GameInstance::GetPriceString(m_Value, false, true, true, shown == std::floor(shown) ? "F0" : "F2");
}

void InteractableCounterMoneyChange::OnMouseButtonUp() {
    if (m_GivenAmount >= kMostPieces || !m_CashierCounter->IsGivingChange() || m_CashierCounter->m_IsUsingCard) return;
    Piece& piece = TakeIdlePiece();
    piece.progress = 0;
    piece.isFlyingBack = false;
    // Uses the count before this piece is added, so the first of a pile gets 0.
    piece.pileOffset = m_CashierCounter->GetChangeMoneyPosYOffset(m_IsCoin, m_GivenAmount);
    piece.node->SetLocalPosition({});
    piece.node->SetActive(true);
    m_CashierCounter->OnGiveChange(m_Value, false);
    ++m_GivenAmount;
}

// Prefers a hidden piece and makes a new one only when all are out. The reference holds until
// m_Pieces next grows, so don't keep it.
InteractableCounterMoneyChange::Piece& InteractableCounterMoneyChange::TakeIdlePiece() {
    for (Piece& piece : m_Pieces) {
        if (!piece.node->IsActive()) return piece;
    }
    const MeshRenderer& model = m_IsCoin ? *m_CoinMoneyInstanceMeshRenderer : *m_MoneyInstanceMeshRenderer;
    // Each lies a little askew, so that a pile can be counted.
    Node& node = GetNode().AddChild("Change", {}, Yaw(Repeat(11 * float(m_Pieces.size()) + 20, 45) - 20));
    node.Add<MeshRenderer>(model.mesh, model.materials).castShadow = false;
    return m_Pieces.emplace_back(Piece{node});
}

void InteractableCounterMoneyChange::OnRightMouseButtonUp() {
    if (m_GivenAmount <= 0 || !m_CashierCounter->IsGivingChange()) return;
    // Searches from the end of the list and passes over pieces already on their way, so that quick
    // clicks each send back a different one.
    for (Piece& piece : m_Pieces | std::views::reverse) {
        if (!piece.node->IsActive() || piece.isFlyingBack) continue;
        piece.isFlyingBack = true;
        break;
    }
    m_CashierCounter->OnGiveChange(m_Value, true);
    --m_GivenAmount;
}

void InteractableCounterMoneyChange::Update() {
    // The pointer's ray passes through the till, and must not find what is shut inside it.
    const bool isOpen = m_CashierCounter->IsGivingChange() && !m_CashierCounter->m_IsUsingCard;
    m_BoxCollider->SetEnabled(isOpen);
    if (!isOpen) return;

    const float step = kFlightsPerSecond * Time::Delta();
    for (Piece& piece : m_Pieces) {
        if (!piece.node->IsActive()) continue;
        // At 60 frames a second the step is 0.05, so a flight lasts 20 frames. A piece called back
        // halfway returns from where it is.
        piece.progress = Clamp01(piece.progress + (piece.isFlyingBack ? -step : step));
        piece.node->SetPosition(Lerp(GetNode().Position(), GetPilePosition() + piece.pileOffset, piece.progress));
        if (piece.isFlyingBack && piece.progress == 0) piece.node->SetActive(false);
    }
}

Vec3 InteractableCounterMoneyChange::GetPilePosition() const {
    const Node& notes = *m_CashierCounter->m_PlaceMoneyLocation;
    // Coins follow the direction of the notes' row too. Slot 3 lies 0.12 along it.
    const Vec3 alongRow = notes.Forward() * (float(m_Index) * kPileSpacing);
    if (m_IsCoin) return m_CashierCounter->m_PlaceCoinLocation->Position() + alongRow;
    // Neighbouring piles of notes overlap, so no two lie at one height.
    return notes.Position() + alongRow + kUp * (kNotePileLift * float(m_Index * m_Index));
}

void InteractableCounterMoneyChange::ResetAmountGiven() {
    m_GivenAmount = 0;
    for (const Piece& piece : m_Pieces) piece.node->SetActive(false);
    if (m_IsRaycasted) OnRaycastEnded();
}

void InteractableCounterMoneyChange::ResetAllGivenAmount() { StartRoutine(TakeBackOneByOne()); }

// Ends when the count reaches zero, also if ResetAmountGiven clears it meanwhile. When a take-back
// is refused the count stays, and the next frame tries again.
Routine InteractableCounterMoneyChange::TakeBackOneByOne() {
    while (m_GivenAmount > 0) {
        OnRightMouseButtonUp();
        co_await NextFrame();
    }
}
