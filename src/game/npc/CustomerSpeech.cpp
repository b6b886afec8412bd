/*
 * Picks what a customer says and shows it as a popup above the head. For prices, the buy chance
 * selects an Opinion from a table, Texts turns its lines into translated strings with the price or
 * item name filled in, and PopupText rolls whether one of them appears. The complaints skip the
 * tables and hand their own lists to the same two steps.
 */
#include "engine/platform/Locale.h"
#include "game/frame/GameInstance.h"
#include "game/management/PricePopupSpawner.h"
#include "game/npc/Customer.h"
#include "game/npc/Dice.h"
#include "game/persistence/InventoryBase.h"

#include <algorithm>

namespace {

using Terms = std::vector<const char*>;

constexpr int kPriceRemarkPercent = 15;
constexpr int kBrokePercent = 70;
constexpr int kBlockedPercent = 50;
constexpr int kNotSoldHerePercent = 80;
constexpr int kAlways = 100;
constexpr float kLowestQuotedPrice = 2;

/// What is said of a price whose buy chance is at least `fromChance`.
struct Opinion {
    // The tables list these from high to low, because OpinionAt takes the first entry that the
    // chance reaches.
    int fromChance;
    /// Its "XXX" is the price. Small change is not worth quoting.
    const char* quote;
    /// Their "XXX" is the item's name.
    Terms remarks;
    /// Said instead by someone who cannot pay.
    Terms regrets = {};
};

const std::vector<Opinion> kGoodsOpinions = {
    {100, nullptr, {"Buy buy buy!!", "Wow this is the cheapest I've seen!", "What a steal!"}},
    {90, nullptr, {"Cheap XXX. What a bargain!", "This is tempting!", "Wow so cheap!"}},
    {70, "XXX bucks for this is fair.", {"Good price!", "Wow, gotta take one of these."}},
    {50, nullptr, {"Fair price for a XXX.", "Not a bad price really.", "Fair price I'd say.", "This is fine."}},
    {30,
     nullptr,
     {"XXX is a little expensive, hmm...", "Can't decide if I really want this.",
      "It's pricey, I need to think a little."}},
    {1, "This cost XXX bucks!?", {"Man, XXX sure is expensive!", "God, so expensive."}},
    {0, "Ridiculous. XXX bucks for this!?", {"Crazy. Who's gonna buy XXX at this price!?", "This is a scam!"}},
};

// Only the quotes carry "XXX" here, since BuyCardSpeechPopup passes no item name. From 30 down
// there are no regrets, so someone who cannot pay makes the ordinary remarks there.
const std::vector<Opinion> kCardOpinions = {
    {100,
     nullptr,
     {"Buy buy buy!!", "Wow this is the cheapest I've seen!", "What a steal!"},
     {"I want this, but I am broke.", "This is a steal, but I don't have enough money.",
      "I would so buy this if I have enough money", "This is the cheapest I've seen, but I am broke."}},
    {90,
     nullptr,
     {"Cheap card. What a bargain!", "This is tempting!", "Wow so cheap!"},
     {"So tempting, but I am broke.", "Tempting, but I don't have enough money.", "Wow, if only I have enough money."}},
    {70,
     "XXX bucks for this is fair.",
     {"Good price!", "Wow, gotta take one of these."},
     {"Good price, but I am broke.", "Seems fair, but I don't have enough money.",
      "Wow, if only I have enough money."}},
    {50,
     nullptr,
     {"Not a bad price really.", "Fair price I'd say.", "This is fine."},
     {"Not a bad price, but I am broke.", "Fair price, but I don't have enough money.",
      "Maybe if I have enough money."}},
    {30,
     nullptr,
     {"It's a little expensive, hmm...", "Can't decide if I really want this.",
      "It's pricey, I need to think a little."}},
    {1, "This cost XXX bucks!?", {"Man, this is expensive!", "God, so expensive."}},
    {0,
     "Ridiculous. XXX bucks!?",
     {"Crazy. Who's gonna buy at this price!?", "This is a scam!", "This card is way overpriced!"}},
};

// A chance of 69 fails 100, 90 and 70 and lands on the entry for 50. A chance below 0 matches
// nothing and gets the last entry, so the list must not be empty.
const Opinion& OpinionAt(const std::vector<Opinion>& opinions, int chance) {
    const auto found = std::ranges::find_if(opinions, [&](const Opinion& each) { return chance >= each.fromChance; });
    return found != opinions.end() ? *found : opinions.back();
}

std::vector<std::string> Texts(const Terms& terms, std::string_view value = "") {
    std::vector<std::string> texts;
    for (const char* term : terms) texts.push_back(Tr(term, value));
    return texts;
}

// The quote joins the remarks as one more candidate rather than replacing them. At a buy chance of
// 70 and a price of 5 there are three lines to pick from; at a price of 1.50 the quote is left out
// and two remain.
std::vector<std::string> Texts(const Opinion& opinion, float price, std::string_view itemName = "") {
    std::vector<std::string> texts = Texts(opinion.remarks, itemName);
    if (opinion.quote && price >= kLowestQuotedPrice) {
        texts.insert(texts.begin(), Tr(opinion.quote, GameInstance::GetPriceString(price)));
    }
    return texts;
}

}  // namespace

// Returns whether a popup was shown. A chatty customer counts as having rolled 0, which passes for
// any chance above zero. The test for an empty list must come before Random::Pick, which needs
// something to pick from.
bool Customer::PopupText(const std::vector<std::string>& textList, int appearChance) {
    const int roll = Random::Int(0, 100);
    if ((m_IsChattyCustomer ? 0 : roll) >= appearChance || textList.empty()) return false;
    PricePopupSpawner::ShowTextPopup(Random::Pick(textList), kPopupHeight, &GetNode());
    return true;
}

bool Customer::BuyItemSpeechPopup(int randomBuyItemChance, float currentPrice, const std::string& itemName) {
    return PopupText(Texts(OpinionAt(kGoodsOpinions, randomBuyItemChance), currentPrice, itemName),
                     kPriceRemarkPercent);
}

bool Customer::BuyCardSpeechPopup(int randomBuyItemChance, float cardPrice, bool hasEnoughMoney) {
    const Opinion& opinion = OpinionAt(kCardOpinions, randomBuyItemChance);
    // Regrets are shown far more often than remarks, at 70 percent against 15, and they mention no
    // price.
    if (!hasEnoughMoney && !opinion.regrets.empty()) return PopupText(Texts(opinion.regrets), kBrokePercent);
    return PopupText(Texts(opinion, cardPrice), kPriceRemarkPercent);
}

void Customer::AskForWantedItem() {
    const std::string name = InventoryBase::GetItemData(Random::Pick(m_TargetBuyItemList)).GetName();
    // "No XXX here." stands in the list twice, so it takes two of the seven places in the draw.
    const Terms terms = {
        "I can't find XXX.",     "Where is XXX?", "No XXX here.", "I need XXX.", "Why can't I get XXX in this shop!?",
        "I am looking for XXX.", "No XXX here."};
    PopupText(Texts(terms, name), kNotSoldHerePercent);
}

void Customer::ComplainOfEntrance() {
    PopupText(Texts({"The door is blocked!!", "I can't fit in the entrance!", "How do I get in!?",
                     "Wait, how do I get in!?", "Let me in!"}),
              kBlockedPercent);
}

void Customer::ComplainOfExit() {
    PopupText(Texts({"The door is blocked!!", "I can't fit in the exit!", "How do I get out!?",
                     "Wait, how do I get out!?", "Let me out!"}),
              kBlockedPercent);
}

// With kAlways the highest roll, 99, still passes, so this complaint appears every time.
void Customer::ComplainOfFee() {
    PopupText(Texts({"Too expensive to play...", "Fee is too high here!", "I will play somewhere else!"}), kAlways);
}

void Customer::ComplainOfStench() {
    PopupText(Texts({"Ugh, the stench...", "It's too smelly!", "Omg this place stinks!"}), kAlways);
}
