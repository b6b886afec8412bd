// The guided steps, and the callers that notice when each is done.

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/platform/Locale.h"
#include "engine/ui/Kit.h"
#include "game/cards/CardShelf.h"
#include "game/cards/InteractablePlayTable.h"
#include "game/frame/GameInstance.h"
#include "game/management/FurnitureShopUIScreen.h"
#include "game/management/Purchase.h"
#include "game/management/RestockItemAddToCartScreen.h"
#include "game/management/RestockItemCheckoutScreen.h"
#include "game/management/RestockItemScreen.h"
#include "game/management/SetItemPriceScreen.h"
#include "game/management/UI_PhoneScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/InputManager.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InputTooltipUI.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/HudsManager.h"
#include "game/tutorial/IntroHandler.h"
#include "game/tutorial/TutorialCaller.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSubGroup.h"
#include "game/tutorial/TutorialTask.h"
#include "scenes/tutorial/Tutorial.h"

namespace scenes {
namespace {

using Guide = TutorialHandler;
using Test = std::function<bool()>;
using Step = EGuidedStep;

// The usual pause handed to a caller; the laptop and the album have longer ones.
constexpr float kNextStepDelay = 0.15f;
/// The laptop takes a second to open.
constexpr float kLaptopDelay = 1.1f;
constexpr float kAlbumDelay = 0.7f;

// Read afresh on each call, so a test that uses it follows the player's progress. Some tests
// compare tasks with `>`, so the order of the enumerators matters.
ETutorialTask Task() { return ETutorialTask(CPlayerData::m_TutorialIndex); }

// Called from within the tests and texts and not while the steps are being built, so the player
// has to exist only once those run.
const InteractionPlayerController& Player() { return *InteractionPlayerController::Instance(); }

// Translates when the text is asked for, not when the step is built. Only the pointer is kept, so
// the term has to outlive the step, as a string literal does.
std::function<std::string()> Say(const char* term) {
    return [term] { return Tr(term); };
}

// The text depends on the device in use and on the current bindings, which is why the step keeps
// this function and not its result.
std::string HowToWalk() {
    using enum EGameAction;
    if (InputManager::GetHands() == EHands::Pad) return Tr("Walk with the left stick, look with the right");
    if (InputManager::GetHands() == EHands::Touch) return Tr("Walk with the stick, drag to look round");
    std::string keys;
    for (const EGameAction action : {MoveForward, MoveLeft, MoveBackward, MoveRight}) {
        // Only the first key of an action is named, and an action without a key is left out. With
        // W, A, S and D bound this gives "W A S D " and the trim drops the last space.
        const std::vector<KeyCode> bound = InputManager::GetActionBindedKeyList(action);
        if (!bound.empty()) keys += InputManager::GetKeycodeName(bound.front()) + " ";
    }
    return Tr("Walk with XXX, look with the mouse", Trim(keys));
}

/// Adds the steps in the order of `EGuidedStep`, under its names. Within a run, each leads up to the next.
class Script {
public:
    explicit Script(Guide& guide) : m_Guide(guide) {}

    /// What the steps that follow have in common.
    void BeginRun(TutorialStep common) {
        // Each later step starts as a copy of this, until the next run begins. Steps added before
        // the first run get the defaults.
        m_Common = std::move(common);
        // The index that the next step will get, from which the steps of the run count their way
        // back.
        m_RunStart = Count(m_Guide.tutorialSteps);
    }

    // Changes made through the returned reference affect this step alone and replace what the run
    // has in common. Finish with it before adding another step, as the list may move its contents
    // when it grows.
    TutorialStep& Add(Step name, std::string term, Node* target = nullptr) {
        // Code brings up a step by its name, and the preferences keep the current one by its place.
        if (Count(m_Guide.tutorialSteps) != int(name)) {
            // The step is added all the same, so one that is out of place shifts those after it
            // too and each of them is reported.
            Log::Error("The guided step {} is not in its place", EnumName(name));
        }
        TutorialStep& step = m_Guide.tutorialSteps.emplace_back(m_Common);
        step.interactionEventName = std::string(EnumName(name));
        step.instructionText = std::move(term);
        step.uiTarget = target;
        // The distance to the first step of the run: 0 for OpenLaptop, 1 for StockApp and so on up
        // to 5 for PayOrder. Last() already counts the new step here.
        step.wayBack = Last() - m_RunStart;
        return step;
    }

    // One caller may serve several steps, as the laptop's does. The id names both the caller and
    // its node, so it is moved only after the node has been added.
    TutorialCaller& AddCaller(std::string id, std::vector<Step> steps, float delay = kNextStepDelay) {
        auto& caller = m_Guide.GetNode().AddChild(id + "Caller").Add<TutorialCaller>();
        caller.CallerId = std::move(id);
        caller.steps = std::move(steps);
        caller.TutorialCallDelay = delay;
        return caller;
    }

    /// A caller for the step that was added last.
    TutorialCaller& AddCaller() { return AddCaller(m_Guide.tutorialSteps.back().interactionEventName, {Step(Last())}); }

    // Steps go by what has happened and not by clicks, since keys and the pad have other ways to the same end.
    void MoveOnWhen(Test isDone) { Watch(AddCaller(), std::move(isDone), &TutorialCaller::SetTutorialStatus); }
    // Differs from MoveOnWhen in what it calls: the current tutorial is marked as completed
    // instead of its status being set.
    void EndRunWhen(Test isDone) {
        Watch(AddCaller(), std::move(isDone), &TutorialCaller::MarkCurrentTutorialAsCompleted);
    }

    // The test runs each time the caller watches, and `then` says which method of the caller
    // follows when it holds. The handler keeps no record of earlier calls.
    static void Watch(TutorialCaller& caller, Test isDone, void (TutorialCaller::*then)()) {
        caller.OnWatch.Add([&caller, isDone, then] {
            if (isDone()) (caller.*then)();
        });
    }

private:
    // The index of the newest step, which is also its EGuidedStep value as long as the steps are
    // in place. It is -1 while there are none.
    int Last() const { return Count(m_Guide.tutorialSteps) - 1; }

    Guide& m_Guide;
    TutorialStep m_Common;
    int m_RunStart = 0;
};

// Holds a reference, so the screen has to outlive the test.
Test IsOpen(const UIScreenBase& screen) {
    return [&screen] { return screen.IsScreenOpen(); };
}

// Finds a laptop button by the name of its node. MarkLaptopButtons dereferences the result, so the
// names it uses must exist.
Node* InMenu(std::string_view button) { return FindComponent<UI_PhoneScreen>()->GetNode().Find(button); }

// Points at the key hint and not at a button. No caller is added here, because AddLaptopCallers
// makes one for the three laptop steps together.
TutorialStep& AddLaptopStep(Script& script, Step name) {
    Node& hint = FindComponent<InputTooltipListDisplay>()->m_PhoneTooltipUI->GetNode();
    TutorialStep& step = script.Add(name, "Open your laptop", &hint);
    step.action = EGameAction::OpenLaptop;
    return step;
}

void AddArrival(Script& script) {
    // These two steps come before the first run, so each brings its own condition.
    script.Add(Step::Intro, "This little shop is yours now").isDue = [] { return !IntroHandler::HasBeenPlayed(); };
    TutorialStep& walk = script.Add(Step::WalkToSign, "Walk into the golden ring");
    walk.detail = HowToWalk;
    // The step is not due while the player is in UI mode, even if the shop has no name yet.
    walk.isDue = [] { return Task() == ETutorialTask::Naming && !Player().IsInUIMode(); };
}

void AddFirstOrder(Script& script) {
    const auto& menu = *FindComponent<UI_PhoneScreen>();
    const auto& app = *FindComponent<RestockItemScreen>();
    const auto& amount = *app.m_RestockItemAddToCartScreen;
    const auto& checkout = *app.m_RestockItemCheckoutScreen;
    // Judged by the total, so it turns false again when the cart is emptied.
    const Test hasCart = [&checkout] { return checkout.TotalCost() > 0; };
    // A total equal to the coins in hand can still be paid: 50 coins cover a cart of 50, but not
    // one of 51.
    const Test canPay = [&checkout, hasCart] { return hasCart() && checkout.TotalCost() <= CPlayerData::m_CoinAmount; };
    // Covers the task before and the one after payment, since paying moves the task on while the
    // laptop is still open.
    const Test isJustOrdered = [] { return Task() == ETutorialTask::OrderStock || Task() == ETutorialTask::PickUpBox; };

    script.BeginRun({.isDue = [] { return Task() == ETutorialTask::OrderStock; }});
    AddLaptopStep(script, Step::OpenLaptop).detail = Say("Your shelves are bare: time to order some cards");
    // The index refers to the marks made in MarkLaptopButtons, where Order Stock comes first and
    // Furniture second.
    script.Add(Step::StockApp, "Choose Order Stock", InMenu("Order Stock")).indicatorIndex = 0;

    Node* offer = app.GetNode().Find("Order");
    TutorialStep& choose = script.Add(Step::ChoosePacks, "Choose the card packs", offer);
    choose.uiTargetParent = offer->Parent();
    // A cart that already has something in it counts too, so nobody has to open the amount screen
    // again.
    script.MoveOnWhen([&amount, hasCart] { return amount.IsScreenOpen() || hasCart(); });

    script.Add(Step::AddToCart, "Add one box to your cart", amount.GetNode().Find("Add to Cart"));
    script.MoveOnWhen(hasCart);

    script.Add(Step::OpenCart, "Open your cart", app.GetNode().Find("Cart")).isPossible = hasCart;
    // The checkout alone is not enough: with an empty cart there would be nothing to pay for in
    // the next step.
    script.MoveOnWhen([&checkout, hasCart] { return checkout.IsScreenOpen() && hasCart(); });

    TutorialStep& pay = script.Add(Step::PayOrder, "Pay for your order", checkout.GetNode().Find("Pay"));
    pay.isPossible = canPay;
    // The run's own condition fails as soon as the order is paid, but the caller moves on only
    // after its delay. The wider one keeps the step due in between.
    pay.isDue = isJustOrdered;
    // Any later task will do, so the step also passes if the box has been picked up by then.
    script.MoveOnWhen([] { return Task() > ETutorialTask::OrderStock; });

    // A run of its own, so that the way back from here no longer reaches the ordering steps:
    // CloseApp counts from 0 again.
    script.BeginRun({.isDue = isJustOrdered});
    script.Add(Step::CloseApp, "Go back to the menu", app.GetNode().Find("Back")).detail =
        Say("Your box is on its way!");
    script.MoveOnWhen([&app] { return !app.IsScreenOpen(); });

    script.Add(Step::CloseLaptop, "Close your laptop", InMenu("Close laptop"));
    script.EndRunWhen([&menu] { return !menu.IsScreenOpen(); });
}

// Needs both the level and the money, and a price equal to the coins in hand is enough. The type
// must have purchase data, as the result of the lookup is dereferenced.
bool CanAfford(EObjectType type) {
    const FurniturePurchaseData& piece = *InventoryBase::GetFurniturePurchaseData(type);
    return Purchase::HasLevel(piece.levelRequirement) && piece.price <= CPlayerData::m_CoinAmount;
}

// Compares the exact type, so another piece in the same list does not count. An empty list gives
// false.
template <class T>
bool Owns(const std::vector<Ref<T>>& furniture, EObjectType type) {
    return std::ranges::any_of(furniture, [type](const T* piece) { return piece->m_ObjectType == type; });
}

/// The laptop's step and the app's that follows it.
void AddWayToFurniture(Script& script, Step laptop, const char* reason) {
    // Only the reason differs between the two pieces of furniture; the instruction is the same.
    AddLaptopStep(script, laptop).detail = Say(reason);
    // Relies on the app's step coming directly after the laptop's in EGuidedStep, as PlayTableApp
    // does after PlayTableLaptop.
    script.Add(Step(int(laptop) + 1), "Choose Furniture", InMenu("Furniture")).indicatorIndex = 1;
}

void AddPlayTable(Script& script) {
    const auto& app = *FindComponent<FurnitureShopUIScreen>();
    const auto& question = *app.m_ConfirmPurchaseScreen;
    // Looks at what stands in the shop and not at the screens, so it holds however the table was
    // bought.
    const Test isBought = [] { return Owns(ShelfManager::Instance()->m_PlayTableList, EObjectType::PlayTable); };
    const Test isAffordable = [] { return CanAfford(EObjectType::PlayTable); };
    const Test isOffered = [&question] { return question.IsOffering(EObjectType::PlayTable); };

    // The three settings go to each step of the run: due until a table is owned, possible while it
    // can be afforded, and the line to show while it cannot.
    script.BeginRun({.isDue = [isBought] { return Task() == ETutorialTask::BuyPlayTable && !isBought(); },
                     .isPossible = isAffordable,
                     .waitingText = "Save up for a play table"});
    AddWayToFurniture(script, Step::PlayTableLaptop, "Customers will pay to play at your shop");
    script.Add(Step::ChoosePlayTable, "Choose the play table", app.GetNode().Find("PlayTable"));
    script.MoveOnWhen(isOffered);

    // The same button buys whichever piece was chosen last.
    TutorialStep& buy = script.Add(Step::BuyPlayTable, "Buy the play table", question.GetNode().Find("Buy"));
    // With another piece on offer the step is not possible, even if there is money enough for the
    // table.
    buy.isPossible = [=] { return isAffordable() && isOffered(); };
    // The step can now be impossible for a reason other than money, and then a line about saving
    // up would be wrong.
    buy.waitingText.clear();
    script.EndRunWhen(isBought);
}

void AddCardShelf(Script& script) {
    const auto& app = *FindComponent<FurnitureShopUIScreen>();
    // The piece itself ends the need for the run: once a card shelf is owned, none of its steps is
    // due.
    const auto isDue = [] {
        return Task() == ETutorialTask::BuyCardShelf &&
               !Owns(ShelfManager::Instance()->m_CardShelfList, EObjectType::CardShelf);
    };
    script.BeginRun({.isDue = isDue,
                     .isPossible = [] { return CanAfford(EObjectType::CardShelf); },
                     .waitingText = "Save up for a card table"});
    AddWayToFurniture(script, Step::CardShelfLaptop, "Single cards can be worth far more than a pack");
    script.Add(Step::ChooseCardShelf, "Choose the card table, and buy it", app.GetNode().Find("CardShelf"));
    // Ends when the shelf is offered for purchase, not when it is bought. The last instruction
    // therefore asks for both.
    script.EndRunWhen([&app] { return app.m_ConfirmPurchaseScreen->IsOffering(EObjectType::CardShelf); });
}

bool HoldsCard() { return !Player().m_CurrentHoldingCard3dList.empty(); }

void AddFirstCard(Script& script) {
    // Stays true when the album is closed with a card in hand, so the steps below remain possible
    // on the way to the table.
    const Test hasCardInReach = [] { return Player().m_IsViewCardAlbumMode || HoldsCard(); };
    Node& hint = FindComponent<InputTooltipListDisplay>()->m_AlbumTooltipUI->GetNode();

    // Nothing in common this time, but the call still makes the way back count from OpenAlbum.
    script.BeginRun({});
    TutorialStep& open = script.Add(Step::OpenAlbum, "Open your album", &hint);
    open.detail = Say("Every card from your packs is in there");
    open.action = EGameAction::OpenCardAlbum;
    open.isDue = [] { return Task() == ETutorialTask::ShowCard; };
    // Made by hand because the album needs a longer delay than the usual one, and a key to watch.
    TutorialCaller& album = script.AddCaller("Album", {Step::OpenAlbum}, kAlbumDelay);
    album.watchedKey = TutorialCaller::Key::Album;
    Script::Watch(album, hasCardInReach, &TutorialCaller::SetTutorialStatus);

    TutorialStep& carry = script.Add(Step::CarryCard, "Take a card to your card table");
    // Goes through three texts: no card in hand, a card in hand with the album still open, and a
    // card in hand with the album closed.
    carry.detail = [] {
        if (!HoldsCard()) return Tr("Look at a card, and take it");
        return Tr(Player().m_IsViewCardAlbumMode ? "Now close the album" : "Look at a free place on the table");
    };
    carry.isPossible = hasCardInReach;
    script.Add(Step::ShowCard, "Put the card on display").isPossible = hasCardInReach;

    // One caller for both steps, because the task can change while either of them is showing.
    TutorialCaller& last = script.AddCaller("ShowCard", {Step::CarryCard, Step::ShowCard});
    Script::Watch(
        last, [] { return Task() != ETutorialTask::ShowCard; }, &TutorialCaller::MarkCurrentTutorialAsCompleted);
    // The count is taken when the event fires, so it includes the price steps added later. With 22
    // steps, numbered 0 to 21, this proceeds to 22, one past the last.
    last.OnEnd.Add([] { Guide::Instance()->ProceedToStep(Count(Guide::Instance()->tutorialSteps), false); });
}

/// All that guides the first price on its screen: its steps, and the price card's line while the screen is up. The
/// price starts at the lowest there is, at which every sale would lose money.
void AddFirstPrice(Script& script) {
    const auto& screen = *FindComponent<SetItemPriceScreen>();
    TutorialSubGroup& card = *TutorialManager::Instance()->m_TutorialSubGroupList.at(CardOf(ETutorialTask::SetPrice));
    // Takes over the line the card had and falls back on it while no item is being priced. That
    // line must be set before this runs, or setting it later would replace this one.
    card.m_Detail = [&screen, wayThere = std::move(card.m_Detail)] {
        if (screen.IsPricingItem()) return Tr("Choose Market, then Done");
        return wayThere ? wayThere() : std::string();
    };
    // The market can fall below the cost, and then its price is the best there is.
    const Test isPricedWell = [&screen] {
        // With a cost of 4 and a market price of 3, a price of 3 passes by the second half. With a
        // cost of 2 and a market price of 5, 2 fails and 2.5 passes by the first.
        return screen.PriceSet() > screen.AverageCost() || screen.PriceSet() >= screen.MarketPrice();
    };

    // Tied to the screen as well as the task, so the steps stop being due when pricing ends.
    script.BeginRun({.isDue = [&screen] { return Task() == ETutorialTask::SetPrice && screen.IsPricingItem(); }});
    TutorialStep& market = script.Add(Step::PriceAtMarket, "Choose Market", screen.GetNode().Find("Market"));
    market.detail = [&screen] {
        // The cost is looked up when the text is asked for, as it depends on the item on the
        // screen.
        return Tr("Each one cost you XXX: price it above that", GameInstance::GetPriceString(screen.AverageCost()));
    };
    // Without the blocker, so that the price can still be changed.
    Script::Watch(script.AddCaller(), isPricedWell, &TutorialCaller::SetTutorialStatusWithoutBlocker);
    script.Add(Step::ConfirmPrice, "Choose Done", screen.GetNode().Find("Done")).detail =
        Say("Customers will see this price on the label");
}

void AddLaptopCallers(Script& script) {
    auto& huds = *FindComponent<HudsManager>();
    // The three steps ask for the same thing at different times, so they share this caller and its
    // longer delay.
    TutorialCaller& laptop =
        script.AddCaller("PhoneButton", {Step::OpenLaptop, Step::PlayTableLaptop, Step::CardShelfLaptop}, kLaptopDelay);
    laptop.watchedKey = TutorialCaller::Key::Laptop;
    // It may be open already when the step comes up.
    Script::Watch(laptop, IsOpen(*FindComponent<UI_PhoneScreen>()), &TutorialCaller::SetTutorialStatusWithoutBlocker);
    huds.laptopTutorialCaller = laptop;
    // No test is attached here; the caller is handed to the HudsManager, like the laptop's above.
    huds.furnitureTutorialCaller = script.AddCaller("Furniture", {Step::PlayTableApp, Step::CardShelfApp});
}

void MarkLaptopButtons(Guide& guide) {
    // Takes in each button of the laptop, not just the two that are marked below.
    for (Button* app : FindComponent<UI_PhoneScreen>()->m_PhoneButtonList) {
        guide.ButtonsInteraction.push_back(*app);
    }
    // The order matters: indicatorIndex is 0 for the first and 1 for the second.
    for (const char* app : {"Order Stock", "Furniture"}) {
        Image& mark = kit::Icon(*InMenu(app), "hand", 40, Theme::kGold).At(Anchor::Right, {-2, -4}).Hidden();
        guide.laptopButtonsIndicator.push_back(mark);
    }
    Node& tile = *FindComponent<FurnitureShopUIScreen>()->GetNode().Find("CardShelf");
    guide.CardShelfButton = kit::IconTile(tile, "star", Theme::kGold, 34).At(Anchor::TopRight, {-16, -16}).Hidden();
}

}  // namespace

// The first six calls must follow the order of EGuidedStep. The guide, the manager and the screens
// have to exist already, as they are looked up and used without a check.
void BuildGuidedSteps(Node&) {
    Guide& guide = *FindComponent<Guide>();
    Script script(guide);
    AddArrival(script);
    AddFirstOrder(script);
    AddPlayTable(script);
    AddCardShelf(script);
    AddFirstCard(script);
    AddFirstPrice(script);
    AddLaptopCallers(script);
    MarkLaptopButtons(guide);

    // A run starts over when the game was left in the middle of it, so a caller may be needed a second time.
    guide.onStepShown.Add([&guide](int) {
        // Goes through all callers for each step shown, so those that are not in charge stop
        // looking for input.
        for (TutorialCaller* caller : guide.GetNode().GetAllInChildren<TutorialCaller>()) {
            caller->lookForInput = caller->IsInCharge();
            // Forgets the id of an earlier call. PhoneButton, for one, serves three steps and
            // would otherwise have been used up by the first.
            if (caller->IsInCharge()) guide.DeleteCallerId(caller->CallerId);
        }
    });
}

}  // namespace scenes
