/*
 * Draws the price history of an item or a card as a line graph. A MarketListing supplies the name,
 * the current price and the past prices; PriceAxis picks a range from them, and dots, lines and
 * labels are placed by it. All lines start out empty, and RunUpdate then fills them one after
 * another, showing each dot when the line reaches it.
 */
#include "game/management/ItemPriceGraphScreen.h"

#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/cards/CardUI.h"
#include "game/frame/GameInstance.h"
#include "game/management/ArtImage.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/PriceHistory.h"

namespace {

constexpr float kStepsAboveLowest = 10;
constexpr float kStepsBelowLowest = 2;
constexpr float kLargestStep = 1000;
constexpr float kHighestFoot = 10000;
constexpr float kTooCheapForRoomBelow = 0.02f;

// The bands run from dear to cheap, and the first one the price exceeds wins: 14 gives 0.5, while
// exactly 10 gives 0.2. Each step is 4 or 5 percent of its threshold, so a small change in price
// does not fill the whole plot.
float SmallestStep(float highestPrice) {
    struct Band {
        float above, step;
    };
    static constexpr Band kBands[] = {{20000, 1000}, {18000, 900}, {16000, 800}, {14000, 700}, {12000, 600},
                                      {10000, 500},  {8000, 400},  {6000, 300},  {4000, 200},  {2000, 100},
                                      {1000, 50},    {500, 25},    {100, 5},     {80, 4},      {60, 3},
                                      {50, 2.5f},    {40, 2},      {30, 1.5f},   {20, 1},      {10, 0.5f},
                                      {5, 0.2f},     {2, 0.1f},    {1, 0.05f},   {0.5f, 0.02f}};
    for (const Band& band : kBands) {
        if (highestPrice > band.above) return band.step;
    }
    return 0.01f;
}

void MoveAlong(Node& node, int axis, float place) {
    Vec3 position = node.LocalPosition();
    position[axis] = place;
    node.SetLocalPosition(position);
}

}  // namespace

// Prices from 10 to 14 would need steps of 0.4, but the smallest step for 14 is 0.5, so the axis
// runs from 9 to 15. Without prices it runs from 0 to 0.1. The step is at least 0.01, which keeps
// ShareOf from dividing by zero.
PriceAxis PriceAxis::For(const std::vector<float>& prices) {
    const float cheapest = prices.empty() ? 0 : std::min(std::ranges::min(prices), kHighestFoot);
    const float dearest = prices.empty() ? 0 : std::ranges::max(prices);
    const float step = Clamp((dearest - cheapest) / kStepsAboveLowest, SmallestStep(dearest), kLargestStep);
    const float roomBelow = cheapest > kTooCheapForRoomBelow ? kStepsBelowLowest * step : 0;
    return {cheapest - roomBelow, cheapest + kStepsAboveLowest * step, step};
}

void ItemPriceLineGrp::SetActive(bool isActive) {
    m_IsActive = isActive;
    GetNode().SetActive(isActive);
}

void ItemPriceLineGrp::SetColor(Color color) { m_Line->SetColor(color); }

void ItemPriceLineGrp::SetScaleLerp(float lerp) {
    m_Lerp = lerp;
    m_Line->SetFillAmount(lerp);
}

void ItemPriceLineGrp::Span(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // The node is turned so that its x axis points at the end. From (0, 0) to (30, 40) the angle
    // is about 53 degrees and the width 50.
    GetNode().SetLocalPose({from, 0}, Euler(0, 0, Degrees(std::atan2(way.y, way.x))));
    m_Line->Width(glm::length(way));
}

void ItemPriceGraphScreen::ShowItemPriceChart(EItemType itemType) {
    const MarketListing listing = MarketListing::OfItem(itemType);
    ShowListing(listing);
    m_ItemImage->Show(*listing.icon);
    m_ItemName->SetText(listing.name);
}

void ItemPriceGraphScreen::ShowCardPriceChart(int cardIndex, ECardExpansionType expansionType, bool isDestiny) {
    const MarketListing listing = MarketListing::OfCard(cardIndex, expansionType, isDestiny);
    ShowListing(listing);
    m_CardUI->SetCardUI(listing.card);
    m_CardName->SetText(listing.name);
}

void ItemPriceGraphScreen::ShowListing(const MarketListing& listing) {
    // A listing without an icon is a card; this alone decides which group is shown.
    m_ItemGrp->SetActive(listing.icon != nullptr);
    m_CardGrp->SetActive(listing.icon == nullptr);
    m_PriceText->SetText(GameInstance::GetPriceString(listing.price));
    EvaluatePriceChart(listing.pastPrices);
}

// Day 0 stands on the left edge, and the width is split into kDays stretches, so the last of kDays
// points stands one stretch short of the right edge.
float ItemPriceGraphScreen::DayX(int day) const { return m_GraphDimension.x / PriceHistory::kDays * float(day); }

void ItemPriceGraphScreen::EvaluatePriceChart(const std::vector<float>& data) {
    const int days = std::min(Count(data), Count(m_DotSpriteList));
    const PriceAxis axis = PriceAxis::For(data);
    const auto pointOf = [&](int day) {
        // A price above the axis is drawn at its top, which can happen since the foot and the step
        // are both capped.
        return Vec2(DayX(day), m_GraphDimension.y * Clamp01(axis.ShareOf(data[day])));
    };

    for (int day = 0; day < Count(m_DotSpriteList); ++day) {
        if (day < days) m_DotSpriteList[day]->SetLocalPosition({pointOf(day), 0});
        // Only the first dot is shown at once; RunUpdate shows the others.
        m_DotSpriteList[day]->SetActive(day == 0 && days > 0);
    }
    for (int day = 0; day < Count(m_ItemPriceLineGrpList); ++day) {
        ItemPriceLineGrp& line = *m_ItemPriceLineGrpList[day];
        // Five prices have four lines between them, so the last point starts none.
        line.SetActive(day + 1 < days);
        if (!line.m_IsActive) continue;
        line.Span(pointOf(day), pointOf(day + 1));
        line.SetColor(m_Colors.Of(MarketListing::Trend(data[day + 1] - data[day])));
        line.SetScaleLerp(0);
    }
    m_CurrentScaleLineIndex = 0;
    PlaceValueLabels(axis);
    PlaceDayLabels(days);
}

void ItemPriceGraphScreen::PlaceValueLabels(const PriceAxis& axis) {
    constexpr float kTop = 1.001f;
    for (int i = 0; i < Count(m_PriceTextList); ++i) {
        // The list begins with the highest label while i counts up from the foot, hence the
        // reversed index.
        Label& label = *m_PriceTextList[Count(m_PriceTextList) - 1 - i];
        const float value = axis.lowest + axis.step * float(i);
        label.SetText(GameInstance::GetPriceString(value));
        // Room below the cheapest price can take the foot under zero, and those labels are hidden.
        // Prices from 1 to 21 give an axis from -3 to 21, so -3 and -1 are not shown. The small
        // margin in kTop keeps the top label despite rounding.
        label.SetActive(value >= 0 && axis.ShareOf(value) < kTop);
        MoveAlong(label, 1, m_GraphDimension.y * axis.ShareOf(value));
    }
}

// The last point is today.
void ItemPriceGraphScreen::PlaceDayLabels(int days) {
    for (int day = 0; day < Count(m_DayTextList); ++day) {
        Label& label = *m_DayTextList[day];
        // Every second day is labelled, and the last one in any case: six prices show days 0, 2, 4
        // and 5 of the list.
        label.SetActive(day < days && (day % 2 == 0 || day == days - 1));
        // m_CurrentDay is printed one higher. With m_CurrentDay 9 and five prices the labels run
        // from 6 to 10.
        label.SetText(std::to_string(CPlayerData::m_CurrentDay + 2 + day - days));
        MoveAlong(label, 0, DayX(day));
    }
}

void ItemPriceGraphScreen::RunUpdate() {
    for (; m_CurrentScaleLineIndex < Count(m_ItemPriceLineGrpList); ++m_CurrentScaleLineIndex) {
        ItemPriceLineGrp& line = *m_ItemPriceLineGrpList[m_CurrentScaleLineIndex];
        if (!line.m_IsActive) continue;
        // One line grows per call, by a fixed amount. Once it is full, a later call shows the dot
        // at its end and goes on to the next line. After the last line the index stays at the end
        // until a new chart resets it.
        if (line.m_Lerp < 1) return line.AddScaleLerp(Time::kPhysicsStep * m_LineGraphLerpSpeed);
        m_DotSpriteList[m_CurrentScaleLineIndex + 1]->SetActive(true);
    }
}
