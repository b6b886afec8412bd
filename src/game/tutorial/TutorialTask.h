#pragma once

/// The tasks of the task list, in its order. Each one's value is its position counted from 1, which is how
/// `CPlayerData::m_TutorialIndex` names the task shown: 0 is before the shop has a name, and one past the last is when
/// every task is done.
enum class ETutorialTask {
    Naming,
    OrderStock,
    PickUpBox,
    StockShelf,
    SetPrice,
    OpenShop,
    StepBehindCounter,
    ServeCustomers,
    OpenPack,
    RaiseLevel,
    BuyPlayTable,
    HaveCustomersPlay,
    RaiseLevelAgain,
    BuyCardShelf,
    ShowCard,
    SellCard,
    BuyLicence,
    ServeFiftyCustomers,
};

constexpr int kTutorialTaskCount = int(ETutorialTask::ServeFiftyCustomers);

/// Its card's place in the list, counted from 0.
constexpr int CardOf(ETutorialTask task) { return int(task) - 1; }
