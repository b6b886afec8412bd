/*
 * Acts out an advert network inside the game, with timed routines in place of a service. Load
 * starts Answer, which marks an advert as loaded or reports a failure; Show uses that advert up
 * and has Present run the full-screen page until it is closed. Banners and rectangles are views
 * that are visible only while both loaded and shown. All of this shares the entries of m_Adverts,
 * keyed by format and unit, and the advert events go out through Raise.
 */
#include "engine/platform/StandInAdNetwork.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <fmt/core.h>

namespace {

constexpr float kSecondsToAnswer = 0.25f;
// Whoever hears of a failure tries again at once, so this is all that paces the retries.
constexpr float kSecondsToGiveUp = 5;
constexpr float kWideBanner = 468;

Anchor AnchorOf(AdPosition position) {
    constexpr Anchor kAnchors[] = {Anchor::TopLeft, Anchor::Top, Anchor::TopRight, Anchor::Left, Anchor::BottomLeft};
    // Indexed by the enum's value, so the order must follow AdPosition, and a new position needs
    // an entry here.
    return kAnchors[int(position)];
}

}  // namespace

void StandInAdNetwork::Initialise(const std::string&) { StartRoutine(FinishInitialising()); }

Routine StandInAdNetwork::FinishInitialising() {
    co_await RealSeconds(kSecondsToAnswer);
    m_IsInitialised = true;
    onInitialised();
}

void StandInAdNetwork::SetPausesGame(bool pausesGame) { m_GamePause->SetEnabled(pausesGame); }

void StandInAdNetwork::OpenDebugger() {
    std::string report = fmt::format("Initialised: {}\nTest adverts: {}", m_IsInitialised, m_HasTestAdverts);
    for (const auto& [key, value] : m_MetaData) report += fmt::format("\n{}: {}", key, value);
    for (const auto& [unit, advert] : m_Adverts) {
        report += fmt::format("\n{}: {}", EnumName(unit.format), advert.isLoaded ? "loaded" : "not loaded");
    }
    onDebugReport(report);
}

void StandInAdNetwork::Load(AdFormat format, const std::string& unit) {
    RoutineHandle& load = m_Adverts[{format, unit}].load;
    // A new request replaces the one under way: two calls 0.1 seconds apart give one answer, about
    // 0.25 seconds after the second.
    load.Stop();
    load = StartRoutine(Answer({format, unit}));
}

// The unit is taken by value, as a reference could dangle while the routine is suspended.
Routine StandInAdNetwork::Answer(Unit unit) {
    co_await RealSeconds(kSecondsToAnswer);
    // Tested only after the first wait, so a load asked for shortly before initialising ends can
    // still succeed. A failure is told about 0.25 + 5 = 5.25 seconds after the request.
    if (!m_HasTestAdverts || !m_IsInitialised || unit.id.empty()) {
        co_await RealSeconds(kSecondsToGiveUp);
        co_return Raise(AdEventKind::LoadFailed, unit);
    }
    Advert& advert = m_Adverts[unit];
    advert.isLoaded = true;
    UpdateView(advert);
    // Copied before the event, since a listener may destroy the view and with it the entry that
    // `advert` refers to.
    const bool isSeen = advert.isShown;
    Raise(AdEventKind::Loaded, unit);
    if (isSeen) Raise(AdEventKind::RevenuePaid, unit);
}

bool StandInAdNetwork::IsReady(AdFormat format, const std::string& unit) const {
    const auto found = m_Adverts.find({format, unit});
    return found != m_Adverts.end() && found->second.isLoaded;
}

void StandInAdNetwork::Show(AdFormat format, const std::string& unit) {
    // Showing spends the advert, so a second Show without another successful load raises
    // DisplayFailed. An unknown unit gets a new entry that is not loaded, and fails likewise.
    const bool wasReady = std::exchange(m_Adverts[{format, unit}].isLoaded, false);
    StartRoutine(wasReady ? Present({format, unit}) : RaiseNextFrame(AdEventKind::DisplayFailed, {format, unit}));
}

Routine StandInAdNetwork::Present(Unit unit) {
    co_await NextFrame();
    // Only one full-screen advert can be up at a time; a later one fails, and its load is already
    // spent.
    if (m_FullScreen->IsActive()) co_return Raise(AdEventKind::DisplayFailed, unit);

    const bool isRewarded = unit.format == AdFormat::Rewarded;
    // Cleared for each advert, or a close asked of the last one would shut this one at once.
    m_IsCloseAsked = false;
    m_InterstitialPage->SetActive(!isRewarded);
    m_RewardedPage->SetActive(isRewarded);
    m_RewardEarned->SetActive(false);
    m_FullScreen->SetActive(true);
    Raise(AdEventKind::Displayed, unit);
    Raise(AdEventKind::RevenuePaid, unit);

    if (isRewarded) co_await CountDownToReward();
    // The reward sign doubles as the record of the reward: it is still off for an interstitial and
    // for a rewarded advert that was closed early.
    if (m_RewardEarned->IsActive()) Raise(AdEventKind::Rewarded, unit);
    while (!m_IsCloseAsked) co_await NextFrame();
    m_FullScreen->SetActive(false);
    Raise(AdEventKind::Closed, unit);
}

Routine StandInAdNetwork::CountDownToReward() {
    for (float watched = 0; watched < kSecondsToReward; watched += Time::RealDelta()) {
        if (m_IsCloseAsked) co_return;
        m_RewardProgress->SetFillAmount(watched / kSecondsToReward);
        co_await NextFrame();
    }
    // The loop ends before it draws a full bar, so the last step is set here.
    m_RewardProgress->SetFillAmount(1);
    m_RewardEarned->SetActive(true);
}

// Only leaves a request; the running routine sees it in a later frame, hides the page and raises
// Closed.
void StandInAdNetwork::Close() { m_IsCloseAsked = true; }

void StandInAdNetwork::CreateView(AdFormat format, const std::string& unit, AdPosition position, float width) {
    DestroyView(format, unit);
    const bool isBanner = format == AdFormat::Banner;
    Button& view = isBanner ? Spawn(m_BannerTemplate, m_BannerParent) : Spawn(m_RectangleTemplate, m_RectangleParent);
    // A medium rectangle has one size, whatever width is asked for.
    if (isBanner) view.Size(width * kPoint, AdaptiveBannerHeight(width) * kPoint);
    view.At(AnchorOf(position)).Hidden();
    // Raised a frame later, so a listener that destroys the view does not do so inside the
    // button's own click.
    view.OnClick([this, format, unit] { StartRoutine(RaiseNextFrame(AdEventKind::Clicked, {format, unit})); });
    // Must come before Load, which keeps its routine handle in this entry. The view stays hidden
    // until SetViewShown is called and the load succeeds.
    m_Adverts[{format, unit}] = {.width = width, .view = view};
    Load(format, unit);
}

void StandInAdNetwork::SetViewShown(AdFormat format, const std::string& unit, bool isShown) {
    const auto found = m_Adverts.find({format, unit});
    if (found == m_Adverts.end()) return;
    found->second.isShown = isShown;
    UpdateView(found->second);
}

void StandInAdNetwork::DestroyView(AdFormat format, const std::string& unit) {
    auto entry = m_Adverts.extract({format, unit});
    if (!entry) return;
    // Left running, the load would put the entry back through `m_Adverts[unit]` and report an
    // advert that has no view.
    entry.mapped().load.Stop();
    if (Button* view = entry.mapped().view) view->Hidden().GetNode().Destroy();
}

void StandInAdNetwork::UpdateView(const Advert& advert) {
    if (advert.view) advert.view->SetActive(advert.isLoaded && advert.isShown);
}

float StandInAdNetwork::BannerWidth(const std::string& unit) const {
    const auto found = m_Adverts.find({AdFormat::Banner, unit});
    return found == m_Adverts.end() ? 0 : found->second.width;
}

// A width of 467 gives a height of 50, and 468 gives 60.
float StandInAdNetwork::AdaptiveBannerHeight(float width) const { return width < kWideBanner ? 50 : 60; }

float StandInAdNetwork::ScreenDensity() const { return m_BannerParent->GetInParents<Canvas>()->Scale() * kPoint; }

Routine StandInAdNetwork::RaiseNextFrame(AdEventKind kind, Unit unit) {
    co_await NextFrame();
    Raise(kind, unit);
}

void StandInAdNetwork::Raise(AdEventKind kind, const Unit& unit) {
    AdEvent event{kind, unit.format, unit.id};
    if (kind == AdEventKind::LoadFailed) event.error = "No fill";
    if (kind == AdEventKind::DisplayFailed) event.error = "The advert cannot be shown now";
    if (kind == AdEventKind::RevenuePaid) {
        event.source = "Placeholder";
        event.revenue = 0;
    }
    onEvent(event);
}
