/*
 * Answers questions about the running game as Json. kFields maps each field name to a reader;
 * GameState runs them all, while GameStateAt runs just the one that its path starts with and lets
 * Child walk down the rest. Readers look their objects up at each call, since scenes come and go,
 * and where a scene lacks the object they give null or an empty value. Screen points pass through
 * devices::FlipY, so they count from the window's top left, as the positions in devices do.
 */
#include "tools/drive/GameState.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetGroup.h"
#include "game/frame/DoLoading.h"
#include "game/frame/GameInstance.h"
#include "game/frame/LoadingScreen.h"
#include "game/management/EndOfDayReportScreen.h"
#include "game/management/LightManager.h"
#include "game/management/PricePopupSpawner.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/CameraController.h"
#include "game/player/InputManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"
#include "game/shop/Item.h"
#include "game/shop/ShelfCompartment.h"
#include "game/tutorial/IntroHandler.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/cutscene/Fading.h"
#include "tools/drive/AdvertState.h"
#include "tools/drive/CardFloorState.h"
#include "tools/drive/CardState.h"
#include "tools/drive/CheckoutState.h"
#include "tools/drive/DeveloperState.h"
#include "tools/drive/Devices.h"
#include "tools/drive/Journal.h"
#include "tools/drive/LaptopState.h"
#include "tools/drive/Lookup.h"
#include "tools/drive/MenuState.h"
#include "tools/drive/Pilot.h"
#include "tools/drive/ShopState.h"
#include "tools/drive/StaffState.h"

namespace {

// Both kinds of loading page have to be gone. DoLoading::Instance may be null, which counts as not
// shown.
bool IsReady() { return !LoadingScreen::IsBusy() && !(DoLoading::Instance && DoLoading::Instance->IsShown()); }

// The point is a list of two numbers, which Child can take apart: "guide.ring.x" is the first of
// them.
Json CentreOf(const Widget& widget) {
    const Vec2 point = devices::FlipY(widget.ScreenRect().Center());
    return {point.x, point.y};
}

/// As `ui` gives them: x, y, width and height from the window's top left.
Json RectOf(const Widget& widget) {
    const Rect rect = widget.ScreenRect();
    // The game's points count upwards, so the top edge is max.y. Flipping min.y would give the
    // bottom left corner instead.
    const Vec2 topLeft = devices::FlipY({rect.min.x, rect.max.y});
    return {topLeft.x, topLeft.y, rect.Size().x, rect.Size().y};
}

Json Pointer() {
    const Vec2 point = devices::FlipY(Input::PointerPosition());
    return {point.x, point.y};
}

Json Guide() {
    const TutorialHandler* guide = TutorialHandler::Find();
    if (!guide) return {};
    // The step's index is looked up in tutorialSteps only behind this test, because at() throws on
    // an index outside the list.
    const bool isShowing = guide->IsShowing(guide->currentStepIndex);
    // A step's target counts only while the ring is active too; otherwise "target" is null even
    // though a step is showing.
    const Node* target = isShowing && guide->highlightEffectInstance->IsActive()
                             ? guide->tutorialSteps.at(guide->currentStepIndex).uiTarget.Get()
                             : nullptr;
    // "step", "name" and "target" are null when no step is showing. "blocker", "ring" and "bubble"
    // are read from the panels themselves, so they tell what is on the screen whatever the step
    // says.
    return {{"step", isShowing ? Json(guide->currentStepIndex) : Json()},
            {"name", isShowing ? Json(guide->GetCurrentStepID()) : Json()},
            {"blocker", guide->blockerPanel->IsActive()},
            {"ring", guide->highlightEffectInstance->IsActive() ? CentreOf(*guide->highlightEffectInstance) : Json()},
            {"bubble",
             guide->instructionPanel->GetNode().IsActiveInHierarchy() ? RectOf(*guide->instructionPanel) : Json()},
            {"target", target && target->Get<Widget>() ? RectOf(*target->Get<Widget>()) : Json()}};
}

/// The flight at the first start: where its camera is, what of the welcome line can be read, and whether a curtain or
/// the loading page lies over it.
Json Intro() {
    const IntroHandler* intro = FindComponent<IntroHandler>();
    if (!intro) return {};
    const std::string& line = intro->welcomeText->Text();
    // Either cover is enough. A curtain that is active but has an opacity of 0 hides nothing, so
    // it does not count.
    const bool isCovered = (DoLoading::Instance && DoLoading::Instance->IsShown()) ||
                           (Cutscene::Fading::Find() && Cutscene::Fading::Find()->Fader->GetNode().IsActive() &&
                            Cutscene::Fading::Find()->Fader->opacity > 0);
    // The text is cut at the first '<': "Welc<i>ome" gives "Welc". Without a '<', find gives npos
    // and substr keeps the whole line.
    return {{"camera", intro->shopCam->IsActive() ? ToJson(intro->shopCam->Position()) : Json()},
            {"typed", intro->welcomeText->GetNode().IsActive() ? Json(line.substr(0, line.find('<'))) : Json()},
            {"covered", isCovered}};
}

using Player = InteractionPlayerController;

/// A field that is null in a scene without a player.
std::function<Json()> OfPlayer(Json (*read)(const Player&)) {
    // The player is looked up when the field is read, not when the table is built, so the reader
    // still works after a change of scene. `read` is a plain function pointer, so a lambda passed
    // here cannot capture anything.
    return [read] { return Player::Find() ? read(*Player::Find()) : Json(); };
}

Json Aimed(const Player& player) {
    // An empty text means that the player aims at nothing; null, which comes from OfPlayer, means
    // that there is no player.
    const Node* node = player.GetAimedNode();
    return node ? Json(node->Name()) : Json("");
}

/// The view's turn in degrees: yaw to the right, pitch down.
Json Look(const Player& player) {
    const CameraController& camera = *player.m_CameraController;
    return {{"yaw", camera.GetCurrentYAngle()}, {"pitch", camera.GetCurrentXAngle()}};
}

Json Hand(const Player& player) {
    // The four keys are there whatever is held, so empty hands read as two empty lists and two
    // nulls.
    Json hand{{"items", Json::array()}, {"cards", Json::array()}, {"box", nullptr}, {"spray", nullptr}};
    for (const Item* item : player.m_HoldItemList) hand["items"].push_back(EnumName(item->GetItemType()));
    // The cards come from CPlayerData, unlike the rest, which hangs on the player.
    for (const CardData& card : CPlayerData::m_HoldCardDataList) hand["cards"].push_back(EnumName(card.monsterType));
    if (const Item* can = player.m_CurrentHoldSprayItem) hand["spray"] = can->GetContentFill();
    // One key serves both kinds of box, and the item box goes first. A shelf's crate gives only
    // its type, so "hand.box.amount" is null for it.
    if (const InteractablePackagingBox_Item* box = player.m_CurrentHoldingItemBox) {
        hand["box"] = {{"type", EnumName(box->m_ItemType)},
                       {"amount", box->m_ItemCompartment->GetItemCount()},
                       {"open", box->IsBoxOpened()}};
    } else if (const InteractablePackagingBox_Shelf* crate = player.m_CurrentHoldingBoxShelf) {
        hand["box"] = {{"type", EnumName(crate->GetBoxedObjectType())}};
    }
    return hand;
}

Json Carried(const Player& player) {
    const InteractableObject* object = player.m_CurrentRaycastObject;
    // Looking at an object is not enough: it must be on the move, or the field is null.
    if (!object || !object->GetIsMovingObject()) return {};
    // The yaw is rounded before the remainder is taken, so 359.6 becomes 360 and then 0. The
    // remainder keeps the sign: -90 stays -90.
    return {{"position", ToJson(object->GetNode().Position())},
            {"yaw", RoundToInt(EulerAngles(object->GetNode().Rotation()).y) % 360},
            {"valid", object->CanBePlaced()},
            {"snapped", object->IsSnapped()}};
}

/// Those who are out of the pool, in its order.
Json Customers() {
    Json list = Json::array();
    // An empty list rather than null, so that "customers.count" is 0 in a scene without a manager.
    if (!CustomerManager::Find()) return list;
    for (const Customer* customer : CustomerManager::Find()->GetCustomerList()) {
        // Skipping these closes the gaps, so "customers.0" is the first active customer, and may
        // be somebody else once another enters or leaves the pool.
        if (!customer->IsActive()) continue;
        // "owes" is rounded to hundredths: 12.3399 becomes 1233.99, then 1234, then 12.34. This
        // keeps the noise of floating point out of comparisons.
        list.push_back({{"name", customer->GetNode().Name()},
                        {"state", EnumName(customer->m_CurrentState)},
                        {"position", ToJson(customer->GetNode().Position())},
                        {"inside", customer->IsInsideShop()},
                        {"items", customer->m_ItemInBagList.size()},
                        {"cards", customer->m_CardInBagList.size()},
                        {"owes", Round(customer->m_CurrentCostTotal * 100.0) / 100},
                        {"paid", customer->HasCheckedOut()},
                        {"smelly", customer->IsSmelly()}});
    }
    return list;
}

/// The bubbles above people, in view or not.
Json Speech() {
    Json texts = Json::array();
    if (!PricePopupSpawner::Find()) return texts;
    for (const PricePopupUI* popup : PricePopupSpawner::Find()->m_PricePopupList) {
        // Popups at rest are left out, so a text's index says nothing about its place in the
        // spawner's list.
        if (popup->GetNode().IsActive()) texts.push_back(popup->m_Text->Text());
    }
    return texts;
}

/// Each field is worked out only when asked for, so that `until` costs little.
const std::map<std::string, std::function<Json()>, std::less<>> kFields{
    // The engine.
    {"scene", [] { return Json(Scenes::Current()); }},
    {"errors", [] { return Json(Log::ErrorCount()); }},
    {"errorLog", [] { return Json(journal::Errors()); }},
    {"opened", [] { return Json(journal::OpenedAddresses()); }},
    {"timeScale", [] { return Json(Time::Scale()); }},
    {"pointerCaptured", [] { return Json(Window::IsPointerCaptured()); }},
    {"pointer", Pointer},
    {"position", [] { return ToJson(pilot::Feet()); }},

    // The game.
    {"ready", [] { return Json(IsReady()); }},
    {"loadedSave", [] { return Json(GameInstance::m_FinishedSavefileLoading && !GameInstance::m_SaveFileNotFound); }},
    {"loadingError", [] { return Json(GameInstance::m_HasLoadingError); }},
    {"money", [] { return Json(Round(CPlayerData::m_CoinAmount * 100.0) / 100); }},
    {"level", [] { return Json(CPlayerData::m_ShopLevel + 1); }},
    {"experience", [] { return Json(CPlayerData::m_ShopExpPoint); }},
    {"day", [] { return Json(CPlayerData::m_CurrentDay + 1); }},
    {"settings", SettingsState},
    {"selected", SelectedControl},
    {"highlight", HighlightState},
    {"advertPanel", [] { return Json(IsAdvertPanelUp()); }},
    {"ads", AdvertsState},

    // The developer scenes.
    {"customizer", CustomizerState},
    {"options", OptionsState},
    {"effects", EffectsState},
    // The player.
    {"mode", OfPlayer([](const Player& player) { return Json(EnumName(player.m_CurrentGameState)); })},
    {"uiMode", OfPlayer([](const Player& player) { return Json(player.IsInUIMode()); })},
    {"aimed", OfPlayer(Aimed)},
    {"look", OfPlayer(Look)},
    {"hand", OfPlayer(Hand)},
    {"carried", OfPlayer(Carried)},
    {"task", [] { return Json(CPlayerData::m_TutorialIndex); }},
    {"shopName", [] { return Json(CPlayerData::m_PlayerName); }},
    {"guide", Guide},
    {"intro", Intro},
    {"gamepadMode", [] { return Json(InputManager::GetHands() == EHands::Pad); }},
    {"hands", [] { return Json(EnumName(InputManager::GetHands())); }},

    // The shop.
    {"shelves", ShelvesState},
    {"drawnGoods", DrawnGoodsState},
    {"racks", RacksState},
    {"furniture", FurnitureState},
    {"boxes", BoxesState},
    {"cardShelves", CardShelvesState},
    {"tables", TablesState},
    {"event", EventState},
    {"catalogue", CatalogueState},
    {"bills", BillsState},
    {"rooms", RoomsState},

    // The day and its people.
    {"customers", Customers},
    {"clock", [] { return LightManager::Find() ? Json(LightManager::Find()->GetMinutesSinceMidnight()) : Json(); }},
    {"shopOpen", [] { return Json(CPlayerData::m_IsShopOpen); }},
    {"dayEnded", [] { return Json(LightManager::GetHasDayEnded()); }},
    {"lightsOn", [] { return Json(LightManager::Find() && LightManager::Find()->IsShopLightOn()); }},
    {"report", DayReport},
    {"reportShown", [] { return Json(EndOfDayReportScreen::IsActive()); }},
    {"counters", Counters},
    {"speech", Speech},
    {"workers", WorkersState},
    {"cleansers", CleansersState},

    // Cards.
    {"collection", CollectionState},
    {"album", AlbumState},
    {"opening", OpeningState},
};

// Takes one step down a path. What is not found gives null, and as null is neither an object nor a
// list, the steps after it give null too.
Json Child(const Json& parent, std::string_view key) {
    if (parent.is_object()) return parent.value(std::string(key), Json());
    if (!parent.is_array()) return {};
    // Only a list has a count; in an object "count" is looked up as a key like any other.
    if (key == "count") return parent.size();
    // Makes "position.y" mean element 1. The test of the length is needed because find gives 0 for
    // an empty key and for "xy" as well, which would then pass for x.
    const size_t axis = key.size() == 1 ? std::string_view("xyz").find(key) : std::string_view::npos;
    // A key that is no number becomes -1, and size_t turns a negative number into a huge one,
    // which the test below rejects. So "customers.first" gives null instead of reading outside the
    // list.
    const size_t index = axis != std::string_view::npos ? axis : size_t(ParseInt(key).value_or(-1));
    return index < parent.size() ? parent[index] : Json();
}

}  // namespace

// Every reader runs, the costly ones too, and an exception from one of them ends the whole answer.
// GameStateAt suits a question that is asked each frame.
Json GameState() {
    Json state;
    for (const auto& [name, read] : kFields) state[name] = read();
    return state;
}

Json GameStateAt(const std::string& path) {
    // The keys are views into `path`, so they hold only as long as it does.
    const std::vector<std::string_view> keys = Split(path, '.');
    // The map's std::less<> lets find take the view without making a string of it.
    const auto field = kFields.find(keys.front());
    // Only the first name is checked like this, which tells a misspelt field from a value that is
    // absent just now. A wrong name further down gives null.
    if (field == kFields.end()) throw Failure("the state has no '" + std::string(keys.front()) + "'");
    Json value = field->second();
    // For "customers.0.position.y" the field gives the list, and Child then takes element 0, its
    // "position" and element 1 of that.
    for (size_t i = 1; i < keys.size(); ++i) value = Child(value, keys[i]);
    return value;
}
