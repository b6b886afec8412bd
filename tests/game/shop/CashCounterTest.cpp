/*
 * Runs sales at the checkout counter, in cash or by card, with a player or a worker serving, and
 * checks the balance, the refusals, the panels and the list of goods. BringCustomer restores a
 * customer from a save record and steps until its goods can be scanned; BeginPayment goes on to
 * scan one item and take the payment. Tests then lay out change or press keys, confirm, and read
 * the balance with Money. Much of this runs through global player data, queued events and the
 * input feed, so frames have to pass between cause and check.
 */
#include "engine/nav/NavSurface.h"
#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/Worker.h"
#include "game/npc/WorkerManager.h"
#include "game/player/CameraController.h"
#include "game/player/InputManager.h"
#include "game/shop/CurrenyManager.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableCounterMoneyChange.h"
#include "game/shop/InteractableCustomerCash.h"
#include "game/shop/InteractableScanItem.h"
#include "game/shop/Item.h"
#include "game/shop/UI_CashCounterScreen.h"
#include "game/shop/UI_CheckoutItemBar.h"
#include "game/shop/UI_CreditCardScreen.h"
#include "scenes/screens/CounterPanels.h"
#include "scenes/shop/Customers.h"
#include "scenes/shop/Staff.h"
#include "tests/support/ShopFloorTest.h"

namespace {

using enum ECashierCounterState;
using Currency = EMoneyCurrencyType;
using Refusal = ENotEnoughResourceText;

class CashCounterTest : public ShopFloorTest {
protected:
    CashCounterTest() {
        {
            // The inner block closes the scope before the managers are looked up and the first
            // frame runs.
            const BuildScope scope;
            Node& root = Node::Create("Checkout");
            root.Add<CPlayerData>();
            root.Add<NavSurface>(Vec2(-30, -5), Vec2(30, 14), Layers::Mask({"Ground"}));
            scenes::BuildCustomers(root);
            scenes::BuildStaff(root);
            scenes::BuildCounterPanels(root);
        }
        CustomerManager::Find()->m_IsPausing = true;
        CPlayerData::m_IsShopOpen = CPlayerData::m_IsShopOnceOpen = true;
        Step();
        // Zeroed only after a frame has run, so that Money gives the takings of the test alone,
        // whatever the start of the scene has set.
        CPlayerData::m_CoinAmount = 0;
    }

    /// Waits until a customer has laid out one pack at each price.
    void BringCustomer(const std::vector<float>& prices) {
        CustomerSaveData record;
        record.isInsideShop = true;
        // The customer is restored one step from the head of the queue and already inside the
        // shop, so hardly any time goes into walking.
        record.pos.SetData(m_Counter.m_QueueStartPos->Position() + kForward);
        // Both lists must have the same length, as entry i of one is the price of entry i of the
        // other.
        record.itemInBagList.assign(prices.size(), EItemType::BasicCardPack);
        record.itemInBagPriceList = prices;
        Customer& customer = *CustomerManager::Find()->GetNewCustomer(false);
        customer.LoadCustomerSaveData(record);
        customer.ThinkWantToPay();
        StepUntil(ScanningItem);
    }

    void StepUntil(ECashierCounterState state) {
        // Gives up after 1800 frames, which is 30 seconds at 60 frames a second. The assertion
        // below ends only this helper, so the calling test still runs on after a failure.
        for (int frame = 0; frame < 60 * 30 && m_Counter.m_CashierCounterState != state; ++frame) Step();
        ASSERT_EQ(m_Counter.m_CashierCounterState, state);
    }

    void Scan(int index) {
        m_Counter.m_CurrentCustomer->m_ItemInBagList[index]->m_InteractableScanItem->OnMouseButtonUp();
    }

    /// Up to the open drawer or, with nothing `paid`, the card entry.
    void BeginPayment(float total, float paid = 0) {
        BringCustomer({total});
        Scan(0);
        // A paid amount of 0 means a card. It is set before the click that takes the payment, so
        // the test and not the customer decides what is handed over.
        m_Counter.SetCustomerPaidAmount(paid == 0, paid);
        m_Counter.m_CurrentCustomer->m_CustomerCash->OnMouseButtonUp();
    }

    void LayOut(std::initializer_list<float> pieces) {
        // Each value has to be one of the counter's denominations, as the slot that is found gets
        // clicked straight away.
        for (const float value : pieces) m_Counter.FindMoneySlot(value)->OnMouseButtonUp();
    }

    /// Digits, "." and "<" for the back key.
    void Key(std::string_view keys) {
        for (const char key : keys) {
            if (key == '.') Keypad().OnPressDecimalBtn();
            if (key == '<') Keypad().OnPressBackBtn();
            if (std::isdigit(key)) Keypad().OnPressNumber(key - '0');
        }
    }

    /// One who does nothing by itself.
    Worker& StationWorker(EWorkerTask task) {
        // It stays in the pool, so it decides nothing by itself.
        Worker& worker = *WorkerManager::GetWorkerList().front();
        worker.m_WorkerTask = task;
        // At 0.49 seconds an action, a worker gets exactly one done in each half second that a
        // test steps.
        worker.m_ScanItemTime = worker.m_GiveChangeTime = 0.49f;
        m_Counter.NPCStartManCounter(&worker);
        return worker;
    }

    static void ChooseCurrency(Currency currency) {
        CGameManager::Instance()->m_CurrencyType = currency;
        // The event is queued, not delivered on the spot, so a frame has to pass before the
        // counter has taken up the new currency.
        CEventManager::QueueEvent(CEventPlayer_OnMoneyCurrencyUpdated());
        Step();
    }

    static float Money() {
        // Lets pending events and coin changes arrive first. Reading the balance therefore also
        // moves the game on by a frame.
        Step();
        return CPlayerData::m_CoinAmount;
    }
    static Refusal LastRefusal() { return NotEnoughResourceTextPopup::Find()->m_CurrentNotEnoughResourceText; }
    static CurrenyManager& Panels() { return *CurrenyManager::Find(); }
    UI_CreditCardScreen& Keypad() { return *m_Counter.m_UICreditCardScreen; }

    // Member initialisers run before the constructor's body, so this counter must come from the
    // base fixture and not from the checkout scene built there.
    InteractableCashierCounter& m_Counter = *FindComponent<InteractableCashierCounter>();
};

TEST_F(CashCounterTest, TheQueueTurnsRoundWhatIsInItsWayAndMovesUp) {
    const Node& start = *m_Counter.m_QueueStartPos;
    // One wall stands a step behind the head of the queue and one a step to its left. That leaves
    // the right, where the second spot must lie, turned to face the first.
    for (const Vec3& blocked : {-start.Forward(), -start.Right()}) {
        Node& wall = Node::Create("Wall");
        wall.SetLayer("ShopModel");
        wall.Add<BoxCollider>(Vec3(0.2f), start.Position() + blocked + kUp);
    }
    // Asking for a position also takes it, so the order of these calls decides who is first and
    // who is second.
    EXPECT_TRUE(m_Counter.IsCustomerAtPayingPosition(m_Counter.GetQueuePosition()->Position()));
    const Node& second = *m_Counter.GetQueuePosition();
    EXPECT_LT(Distance(second.Position(), start.Position() + start.Right()), 1e-4f);
    EXPECT_LT(Distance(second.Forward(), -start.Right()), 1e-4f);

    m_Counter.StartMoveObject();
    EXPECT_FALSE(m_Counter.GetIsMovingObject());
    EXPECT_EQ(LastRefusal(), Refusal::CannotMoveCounterCustomerInQueue);

    m_Counter.RemoveCurrentCustomerFromQueue();
    // The reference is read anew here: with the first customer gone, the node that was second must
    // now count as the paying position.
    EXPECT_TRUE(m_Counter.IsCustomerAtPayingPosition(second.Position()));
    // More requests than the queue has room for. A refused one returns null and must not put the
    // two counts out of step.
    for (int i = 0; i < 20; ++i) m_Counter.GetQueuePosition();
    EXPECT_EQ(m_Counter.GetQueuePosition(), nullptr);
    EXPECT_EQ(m_Counter.GetCurrentQueingCustomerCount(), m_Counter.GetCustomerInQueueCount());
}

TEST_F(CashCounterTest, ChangeMayBeUpToTwoTooMuchButNeverShort) {
    m_Counter.OnMouseButtonUp();
    BeginPayment(8, 10);
    // The change due is 10 - 8 = 2, and these pieces make 1.99, so a single cent is missing.
    LayOut({1, 0.5f, 0.25f, 0.1f, 0.1f, 0.01f, 0.01f, 0.01f, 0.01f});
    m_Counter.OnPressSpaceBar();
    EXPECT_EQ(LastRefusal(), Refusal::WrongCounterChangeAmount);
    LayOut({0.01f});
    EXPECT_TRUE(m_Counter.m_IsChangeReady);
    // Now 4.00 lies out, which is 2 too much and refused. Taking back one cent leaves 3.99, or
    // 1.99 too much, which passes, and the till keeps 10 - 3.99 = 6.01.
    LayOut({1, 1});
    m_Counter.OnPressSpaceBar();
    EXPECT_EQ(LastRefusal(), Refusal::TooMuchCounterChangeAmount);
    EXPECT_EQ(Money(), 0);

    m_Counter.FindMoneySlot(0.01f)->OnRightMouseButtonUp();
    m_Counter.OnPressSpaceBar();
    EXPECT_FLOAT_EQ(Money(), 6.01f);
    EXPECT_EQ(CPlayerData::m_GameReportDataCollect.manualCheckoutCount, 1);
}

TEST_F(CashCounterTest, MoreChangeThanWasHandedOverIsACost) {
    BeginPayment(0.75f, 1);
    // Only 0.25 is due but 1.50 is given. That is within the allowed excess, so the sale goes
    // through at 1 - 1.50 = -0.50, and the loss is also booked as a supply cost.
    LayOut({1, 0.5f});
    m_Counter.OnPressSpaceBar();
    EXPECT_EQ(Money(), -0.5f);
    EXPECT_EQ(CPlayerData::m_GameReportDataCollect.supplyCost, -0.5f);
}

TEST_F(CashCounterTest, EveryCurrencyHasEveryPiece) {
    for (const Currency currency : EnumValues<Currency>()) {
        if (currency == Currency::None) continue;
        ChooseCurrency(currency);
        for (const float value : kDenominations) EXPECT_TRUE(m_Counter.FindMoneySlot(value)) << EnumName(currency);
    }
    ChooseCurrency(Currency::CNY);
    // Slots are found by the same values in each currency and only the text is converted: the
    // piece of 5 reads 12.50 here.
    EXPECT_EQ(m_Counter.FindMoneySlot(5)->GetValueText(), "¥12.50");
}

TEST_F(CashCounterTest, ACurrencyChangeClearsTheChangeAndNeverReadiesAScan) {
    BeginPayment(4, 5);
    LayOut({1});
    ChooseCurrency(Currency::Euro);
    EXPECT_EQ(m_Counter.m_CurrentMoneyChangeValue, 0);
    EXPECT_EQ(m_Counter.FindMoneySlot(1)->m_GivenAmount, 0);
    // The change has to be counted out again after the switch, since the piece laid out before it
    // no longer counts.
    LayOut({1});
    m_Counter.OnPressSpaceBar();

    BringCustomer({5, 30});
    // One of the two items is still unscanned, so neither the currency event nor the space bar may
    // move the sale on. The balance of 4 comes from the first sale alone.
    Scan(0);
    ChooseCurrency(Currency::GBP);
    m_Counter.OnPressSpaceBar();
    EXPECT_EQ(m_Counter.m_CashierCounterState, ScanningItem);
    EXPECT_EQ(Money(), 4);
}

TEST_F(CashCounterTest, AWorkerTakesBackTooMuchChangeAndCountsOutTheFewestPieces) {
    BeginPayment(2.65f, 10);
    LayOut({20, 20});
    StationWorker(EWorkerTask::ManCounter);
    // The change due is 10 - 2.65 = 7.35. The first half second takes back the 40 that lies out,
    // then each adds the largest piece that still fits: 5, 1, 1, 0.25 and 0.10.
    for (const float given : {0.f, 5.f, 6.f, 7.f, 7.25f, 7.35f}) {
        StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(m_Counter.m_CurrentMoneyChangeValue, given);
    }
    StepUntil(Idle);
    EXPECT_FLOAT_EQ(Money(), 2.65f);
    // A sale completed by a worker does not count as a manual checkout.
    EXPECT_EQ(CPlayerData::m_GameReportDataCollect.manualCheckoutCount, 0);
}

TEST_F(CashCounterTest, AWorkerWithAnotherTaskFinishesTheSaleAndGoes) {
    BringCustomer({400, 200.5f});
    // The task is Rest while goods still wait to be scanned. The worker must see the sale through
    // to Idle and be gone from the counter by then.
    StationWorker(EWorkerTask::Rest);
    StepUntil(Idle);
    EXPECT_EQ(Money(), 600.5f);
    EXPECT_FALSE(m_Counter.GetCurrentWorker());
}

TEST_F(CashCounterTest, TheKeypadShowsWhatItHolds) {
    // A third decimal is ignored, so 12.057 stays at 12.05. One back press on 12.05 leaves a held
    // decimal 0 that is not shown: the text reads 12, yet typing 0 after 10.05< gives 10.00. The
    // second press removes that hidden digit, and only the third reaches the 2.
    const struct {
        const char* keys;
        const char* shown;
        float amount;
    } kCases[] = {{"12.", "12.", 12},    {"12.0", "12.0", 12},          {"12.057", "12.05", 12.05f},
                  {"12.05<", "12", 12},  {"12.05<<", "12", 12},         {"12.05<<<", "1", 1},
                  {"10.05<<", "10", 10}, {"10.05<0", "10.00", 10},      {"7.29<", "7.2", 7.2f},
                  {".50", "0.50", 0.5f}, {"12345678", "123456", 123456}};
    m_Counter.OnMouseButtonUp();
    BeginPayment(1200);
    for (const auto& [keys, shown, amount] : kCases) {
        Key(keys);
        EXPECT_EQ(Keypad().TotalPrice(), shown) << keys;
        // Compared exactly: the amount has to be the float nearest to the keyed decimal, with no
        // rounding left over from adding up digits.
        EXPECT_EQ(Keypad().GetKeyedAmount(), amount) << keys;
        Keypad().ClearAllAmount();
        Step(12);
    }
    // The entry was cleared at the end of the loop, so nothing keyed is confirmed against a total
    // of 1200.
    Keypad().OnPressConfirmBtn();
    EXPECT_EQ(LastRefusal(), Refusal::WrongCounterCardAmount);
}

TEST_F(CashCounterTest, KeysTypedWithinAFrameAreTakenInTheirOrder) {
    using enum KeyCode;
    const std::pair<std::vector<KeyCode>, const char*> kCases[] = {
        {{Digit8, Period, Digit6, Digit0}, "8.60"},
        {{Digit1, Digit1, Digit0, Digit0}, "1100"},
        {{Keypad9, Backspace, Keypad4, KeypadPeriod, Keypad5}, "4.5"},
    };
    m_Counter.OnMouseButtonUp();
    BeginPayment(1200);
    for (const auto& [keys, shown] : kCases) {
        for (const KeyCode key : keys) {
            // Press and release both arrive before the one step below, so looking at which keys
            // are down in that frame would find none. In the second case the same key comes twice
            // in a row and must count twice.
            InputFeed::Key(key, true);
            InputFeed::Key(key, false);
        }
        Step();
        EXPECT_EQ(Keypad().TotalPrice(), shown);
        Keypad().ClearAllAmount();
        Step(12);
    }
}

TEST_F(CashCounterTest, ALargeTotalCanBeKeyedInYen) {
    ChooseCurrency(Currency::Yen);
    m_Counter.OnMouseButtonUp();
    BeginPayment(25000);
    // Seven digits with a point among them have to settle the 25000, although the table of keypad
    // cases stops at six digits and two decimals.
    Key("25.00000");
    Keypad().OnPressConfirmBtn();
    EXPECT_EQ(Money(), 25000);
}

TEST_F(CashCounterTest, LeavingACardPaymentPutsTheTerminalAwayUntilThePlayerIsBack) {
    const Node& terminal = *m_Counter.m_CreditCardMachineModel;
    // A copy, because the terminal is a live node whose position changes as the payment is opened
    // and left.
    const Vec3 rest = terminal.Position();
    m_Counter.OnMouseButtonUp();
    BeginPayment(12.5f);
    Key("12.");
    m_Counter.OnPressEsc();
    EXPECT_LT(Distance(terminal.Position(), rest), 1e-4f);
    EXPECT_FALSE(Panels().IsCardPanelOpen());
    // Pressed while the player is away, so it must be lost. The 12. is kept, and the 5 typed later
    // completes 12.5; with the 9 let in, the entry would be 12.95 and refused.
    Key("9");

    m_Counter.OnMouseButtonUp();
    EXPECT_GT(Distance(terminal.Position(), rest), 0.5f);
    EXPECT_TRUE(Panels().IsCardPanelOpen());
    Key("5");
    Keypad().OnPressConfirmBtn();
    EXPECT_EQ(Money(), 12.5f);
    EXPECT_EQ(Keypad().GetKeyedAmount(), 0);
    EXPECT_LT(Distance(terminal.Position(), rest), 1e-4f);
    // The end of a sale does not release the player from the counter, so the free camera has to
    // stay off.
    EXPECT_FALSE(Player().m_CameraController->IsEnabled());
}

TEST_F(CashCounterTest, TheNewDayClearsACashPaymentAndFreesThePlayer) {
    m_Counter.OnMouseButtonUp();
    BeginPayment(3, 5);
    LayOut({1});
    // Leaves and returns in the middle of the payment, so the change panel is open again when the
    // new day comes.
    m_Counter.OnPressEsc();
    EXPECT_FALSE(Panels().IsChangePanelOpen());
    m_Counter.OnMouseButtonUp();
    EXPECT_TRUE(Panels().IsChangePanelOpen());

    CEventManager::QueueEvent(CEventPlayer_OnDayStarted());
    // Money steps the frame in which the queued event is delivered, so it has to come before the
    // checks below. The unfinished sale pays nothing.
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(Panels().IsChangePanelOpen());
    EXPECT_FALSE(m_Counter.VirtualCamera->IsActive());
    EXPECT_FALSE(Player().m_IsCashCounterMode);
    EXPECT_EQ(m_Counter.m_CashierCounterState, Idle);
    EXPECT_EQ(m_Counter.GetCurrentQueingCustomerCount(), 0);
    EXPECT_EQ(m_Counter.FindMoneySlot(1)->m_GivenAmount, 0);
}

// They are the touch screen's: the pad counts out change on its panel as on a menu but keys a card on the terminal
// itself, and a mouse player has the drawer and the terminal alone. The device may change during a payment.
TEST_F(CashCounterTest, ThePanelsShowToTheHandsThatUseThem) {
    const auto isShown = [](const Ref<Node>& panel) {
        Step();
        return panel->IsActive();
    };
    m_Counter.OnMouseButtonUp();
    for (const bool isCash : {true, false}) {
        SCOPED_TRACE(isCash ? "cash" : "card");
        // The cash round ends with touch as the current device. Without the reset the card round
        // would not begin with the mouse.
        InputFeed::Reset();
        BeginPayment(3, isCash ? 5 : 0);
        const Ref<Node>& panel = isCash ? Panels().CurrencyChangePanel : Panels().CreditcardPanel;
        EXPECT_FALSE(isShown(panel)) << "by mouse";
        InputManager::SetGamepadControllerActive(true);
        EXPECT_EQ(isShown(panel), isCash) << "by pad";
        InputManager::SetGamepadControllerActive(false);
        // The tap only serves to make touch the current device.
        InputFeed::FingerDown(1, {1, 1});
        InputFeed::FingerUp(1, {1, 1});
        EXPECT_TRUE(isShown(panel)) << "by touch";

        if (isCash) {
            LayOut({1, 1});
            m_Counter.OnPressSpaceBar();
        } else {
            Key("3");
            Keypad().OnPressConfirmBtn();
        }
        EXPECT_FALSE(isShown(panel)) << "after the payment";
    }
}

TEST_F(CashCounterTest, TheListGroupsGoodsAndOutlastsItsLines) {
    UI_CashCounterScreen& screen = *m_Counter.m_UICashCounterScreen;
    const auto& lines = screen.m_CheckoutItemBarList;
    const CardData card = CPlayerData::GetCardData(0, ECardExpansionType::Dedazive, false);
    m_Counter.AddScannedCardCostTotal(1, card);
    for (const float price : {2.f, 3.f}) m_Counter.AddScannedItemCostTotal(price, EItemType::BasicCardPack);
    EXPECT_EQ(lines[0]->m_UnitText->Text(), "1");
    EXPECT_EQ(lines[1]->m_UnitText->Text(), "2");
    EXPECT_EQ(lines[1]->m_TotalText->Text(), "4.00");

    // Cards are not grouped, so this loop fills the lines that are left. The two deodorants then
    // find none, and the last line must still show its single card.
    for (size_t i = 2; i < lines.size(); ++i) m_Counter.AddScannedCardCostTotal(1, card);
    for (int i = 0; i < 2; ++i) m_Counter.AddScannedItemCostTotal(10, EItemType::Deodorant);
    EXPECT_EQ(lines.back()->m_UnitText->Text(), "1");
    EXPECT_EQ(screen.m_TotalItemListCostText->Text(), "64.00");

    // Scrolls far past the end. The list must come to rest with its last lines in view, so the
    // offset in line heights equals the number of lines less those visible at once.
    InputFeed::Wheel(-1000);
    StepSeconds(3);
    EXPECT_NEAR(screen.m_CheckoutBarSliderGrp->AnchoredPosition().y / screen.m_LineHeight,
                float(lines.size() - screen.kVisibleLines), 0.01f);
}

}  // namespace
