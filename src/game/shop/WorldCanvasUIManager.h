#pragma once

#include "game/frame/CSingleton.h"

class UI_CashCounterScreen;
class UI_CreditCardScreen;

/// Makes the two screens that stand on each cash counter.
class WorldCanvasUIManager : public CSingleton<WorldCanvasUIManager> {
public:
    Template<UI_CashCounterScreen> m_UICashCounterScreenTemplate;
    Template<UI_CreditCardScreen> m_UICreditCardScreenTemplate;
    Ref<Node> m_UIParentGrp;

    static UI_CashCounterScreen* SpawnCashCounterScreenUI(Node* followTarget);
    static UI_CreditCardScreen* SpawnCreditCardScreenUI(Node* followTarget);
};
