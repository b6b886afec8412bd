#pragma once

#include "game/player/InteractableObject.h"

#include <array>
#include <string>

class InteractableCashierCounter;
struct CEventPlayer_OnMoneyCurrencyUpdated;

/// What the drawer's pieces are worth in the base currency. Slots are found by these exact values.
inline constexpr std::array<float, 10> kDenominations{50, 20, 10, 5, 1, 0.5f, 0.25f, 0.1f, 0.05f, 0.01f};

/// A slot's piece in one currency.
struct CounterMoneyChangeCurrencyData {
    EMoneyCurrencyType currencyType;
    bool isCoin;
    float value;
};

/// One slot of the till's drawer. A click lays a note or coin on the counter, and a right click takes one back.
class InteractableCounterMoneyChange : public InteractableObject {
public:
    void OnMouseButtonUp() override;
    void OnRightMouseButtonUp() override;
    /// Puts all pieces away at once, without telling the counter.
    void ResetAmountGiven();
    /// Takes the pieces back, one a frame.
    void ResetAllGivenAmount();
    void UpdateCurrency();
    /// As printed on the piece: "$20" or "25¢".
    std::string GetValueText() const;

    // Set by the template. A slot has the note's parts, the coin's, or both.
    std::vector<CounterMoneyChangeCurrencyData> m_CounterMoneyChangeCurrencyDataList;
    /// The place along the row in which change is laid out.
    int m_Index = 0;
    Ref<MeshRenderer> m_MoneyMeshRenderer;
    /// The hidden note that pieces are copies of.
    Ref<MeshRenderer> m_MoneyInstanceMeshRenderer;
    Ref<Node> m_BillMoneyOutline;
    Ref<MeshRenderer> m_CoinMoneyMeshRenderer;
    Ref<MeshRenderer> m_CoinMoneyInstanceMeshRenderer;
    Ref<Node> m_CoinMoneyOutline;
    Ref<InteractableCashierCounter> m_CashierCounter;

    bool m_IsCoin = false;
    float m_Value = 1;
    int m_GivenAmount = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

private:
    /// Hidden while it is in the drawer.
    struct Piece {
        Ref<Node> node;
        /// From the slot, 0, to the counter, 1.
        float progress = 0;
        bool isFlyingBack = false;
        Vec3 pileOffset{0};
    };

    void OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&) { UpdateCurrency(); }
    void ShowLook();
    Piece& TakeIdlePiece();
    Vec3 GetPilePosition() const;
    Routine TakeBackOneByOne();

    std::vector<Piece> m_Pieces;
};
