#include "scenes/ads/AdvertKit.h"

#include "engine/anim/Timeline.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/StandInAdNetwork.h"
#include "engine/platform/StandInAnalytics.h"
#include "engine/platform/StandInPhone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads/AddIds.h"
#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsProvider.h"
#include "game/ads/DoPlayable.h"
#include "game/ads/networks/AlderAdsManager.h"
#include "game/ads/networks/BirchAdsManager.h"
#include "game/ads/phone/PopupView.h"
#include "game/ads/timed/DoTimer.h"
#include "game/ads/timed/TimelineAdsController.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// The whole kit with test adverts, and without a server: `Configure` hands it the document.
class AdvertKitTest : public SceneTest {
protected:
    // The settings must be loaded before the kit is built. The inner block ends the BuildScope
    // before the first step runs.
    AdvertKitTest() {
        const Files::Path settings = Files::DataFolder() / "settings.json";
        Files::Write(settings, R"({"ads":{"testAdverts":true}})");
        Deployment::Load(settings);
        AddsCalling::callCount = 0;
        AddsCalling::Reward = nullptr;
        {
            const BuildScope scope;
            scenes::BuildAdvertKit(Node::Create("Managers"));
        }
        Step();
    }

    ~AdvertKitTest() override {
        Deployment::Load();
        Log::SetOutputEnabled(true);
    }

    // The members go inside the one object of the array, so an empty string still gives a valid
    // configuration with everything absent. The 6 seconds that pass here count towards the timers
    // in the tests.
    static void Configure(const std::string& members) {
        FindComponent<AdsProvider>()->Apply(R"({"Android":[{)" + members + "}]}");
        StepSeconds(6);
    }

    static StandInAdNetwork& Alder() { return dynamic_cast<StandInAdNetwork&>(*AlderAdsManager::Instance->m_Network); }
    static StandInAdNetwork& Birch() { return dynamic_cast<StandInAdNetwork&>(*BirchAdsManager::Instance->m_Network); }
    static bool IsShowing(StandInAdNetwork& network) { return network.m_FullScreen->IsActive(); }

    static int Count(const std::string& event) {
        const std::string lines = Files::Read(StandInAnalytics::File()).value_or("");
        // The closing quote and brace are part of the search, so an event whose name merely begins
        // with the wanted one is not counted.
        const std::string wanted = R"({"event":")" + event + "\"}";
        int count = 0;
        for (size_t at = lines.find(wanted); at != lines.npos; at = lines.find(wanted, at + 1)) ++count;
        return count;
    }
};

TEST_F(AdvertKitTest, TheGateSparesTheFirstRequestsAndThenEveryOther) {
    AddsCalling& dispatcher = *AddsCalling::Instance;
    EXPECT_FALSE(dispatcher.CanShowInterstitialAd()) << "off until configured";
    Configure(R"("ad_miss_count":"2","Ads_Percentage":"50")");
    // The first two requests use up the miss count of 2, then 50 percent lets every other one
    // through. The refusal before the configuration did not use up a miss.
    for (const bool isAllowed : {false, false, true, false, true}) {
        EXPECT_EQ(dispatcher.CanShowInterstitialAd(), isAllowed);
    }
    // The miss count is given again but grants no new misses. Without Ads_Percentage the
    // alternation ends too, so two requests in a row pass.
    Configure(R"("ad_miss_count":"2")");
    EXPECT_TRUE(dispatcher.CanShowInterstitialAd()) << "the miss count is spent for good";
    EXPECT_TRUE(dispatcher.CanShowInterstitialAd()) << "an absent member resets its switch";
}

TEST_F(AdvertKitTest, ARewardIsPaidOnceAndNotAfterAnEarlyClose) {
    Configure("");
    int paid = 0;
    // Opens a rewarded advert, closes it after the given seconds and leaves 3 more for the outcome
    // to arrive.
    const auto watch = [](float seconds, std::function<void()> reward) {
        AdsManager::Rewarded_Ad(std::move(reward));
        StepSeconds(seconds);
        ASSERT_TRUE(IsShowing(Birch()));
        Birch().Close();
        StepSeconds(3);
    };
    watch(2, [&] { ++paid; });
    EXPECT_EQ(paid, 0);
    // No reward is handed over here, so the one payment must come from the request that was closed
    // after 2 seconds. The third watch shows that it is not paid again.
    watch(8, {});
    EXPECT_EQ(paid, 1) << "the pending reward";
    watch(8, {});
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Time::Scale(), 1);

    // Empty ids leave no advert to show, and the reward is then paid inside the call, without a
    // step.
    Configure(R"("BirchAppKey":"","AlderRVId":"")");
    AdsManager::Rewarded_Ad([&] { ++paid; });
    EXPECT_EQ(paid, 2) << "at once, with no advert ready";
}

TEST_F(AdvertKitTest, TheTimedAdvertKeepsOtherRequestsOffUntilItsCoolDownEnds) {
    Configure(R"("ad_provider":"A","TimeInSec":"10.5","CoolDownTime":4)");
    // Configure has already spent 6 seconds: 6 + 4.3 = 10.3 is just short of the 10.5 set, and 0.4
    // more passes it.
    StepSeconds(4.3f);
    EXPECT_EQ(Count("Timer_Ad"), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(Count("Timer_Ad"), 1);
    StepSeconds(20);
    ASSERT_TRUE(IsShowing(Alder()));
    Alder().Close();
    // 3 seconds after the close the cool-down of 4 still holds and the request is skipped. After 2
    // more it is over, and the timed advert remains the only impression.
    StepSeconds(3);
    AdsManager::Interstitial_Ad();
    EXPECT_EQ(Count("Ad_Skiped_Due_To_Timer_Ad"), 1);
    StepSeconds(2);
    EXPECT_FALSE(AdKit::DoTimer::Instance->IsInCoolDown);
    EXPECT_EQ(Count("ad_impression"), 1);
}

TEST_F(AdvertKitTest, ComingBackBringsAnAdvertUnlessThePlayerLeftByAClick) {
    Configure("");
    const auto leaveAndReturn = [] {
        Application::SetPaused(true);
        Application::SetPaused(false);
        StepSeconds(1);
    };
    leaveAndReturn();
    EXPECT_FALSE(IsShowing(Birch())) << "before the first interstitial";
    // Called for its effect, not its answer: until an interstitial has been requested, coming back
    // brings no advert.
    AddsCalling::Instance->CanShowInterstitialAd();
    AdsManager::MoreGames();
    leaveAndReturn();
    EXPECT_FALSE(IsShowing(Birch()));
    // The click spared the player the return just before. By the next one it no longer counts.
    StepSeconds(2);
    leaveAndReturn();
    EXPECT_TRUE(IsShowing(Birch()));
}

TEST_F(AdvertKitTest, APairOfBannersMovesToTheOtherNetworkOnlyWhenBothFail) {
    // Only the second Alder banner lacks an id. The first still loads, so Birch must stay unused.
    Configure(R"("ad_provider_Banner":"alder","smart_type":2,"AlderBanner2Id":"")");
    StepSeconds(10);
    EXPECT_TRUE(Alder().IsReady(AdFormat::Banner, AddIds::AlderBannerId));
    EXPECT_FALSE(BirchAdsManager::Instance->isBirchBannerLoaded);

    // Now neither Alder banner can load, and the next ShowBanner has to end at Birch.
    Alder().m_HasTestAdverts = false;
    AddsCalling::Instance->ShowBanner();
    StepSeconds(7);
    EXPECT_TRUE(Birch().IsReady(AdFormat::Banner, AddIds::BirchAppkey));

    // Switching adverts off also takes away a banner that is already loaded.
    Configure(R"("Disable_Ads":"YES")");
    EXPECT_FALSE(Birch().IsReady(AdFormat::Banner, AddIds::BirchAppkey));
}

TEST_F(AdvertKitTest, ASkipFiresTheMarksInOrderAndCostsAnAdvertAfterTheFirstCutscene) {
    Configure("");
    std::string marks;
    Node& node = Node::Create("Cutscene");
    node.Add<Timeline>(95).At(20, [&] { marks += 'a'; }).At(40, [&] { marks += 'b'; });
    DoPlayable& cutscene = node.Add<DoPlayable>();
    AdKit::TimelineAdsController& panel = *AdKit::TimelineAdsController::Instance;
    // The first pass shows the tutorial and skips for free, the second has no tutorial and costs
    // an advert. At 7.5 seconds both marks, at 20 and 40, are still ahead, so the skip itself must
    // fire them.
    for (const bool costsAdvert : {false, true}) {
        marks.clear();
        cutscene.playCutscene();
        StepSeconds(7.5f);
        // Times are cut to whole seconds, 7.5 to 00:07, and the length of 95 reads 01:35.
        EXPECT_EQ(panel.DurationTxt->Text(), "00:07 / 01:35");
        EXPECT_NE(panel.Toturial->IsActive(), costsAdvert);
        panel.SkipBtn->Press();
        StepSeconds(0.5f);
        EXPECT_EQ(marks, "ab");
        EXPECT_EQ(IsShowing(Birch()), costsAdvert);
    }
}

TEST_F(AdvertKitTest, TheListOfIdsKeepsItsSecrets) {
    AddIds::KeyPass = "secret";
    AddIds::BirchAppkey = "secret";
    // The last parameter has no equals sign, so hiding only what follows one would leave it
    // readable.
    AddIds::JsonLink = "https://example.org/AdIds.json?token=secret&st=secret&secret";
    std::string shown;
    for (const AddIds::Listed& field : AddIds::List()) shown += field.text.value_or("") + '\n';
    EXPECT_THAT(shown, testing::Not(HasSubstr("secret")));
    EXPECT_THAT(shown, HasSubstr("AdIds.json?token=*"));
    // One value must still appear in full, so a list that masks everything fails.
    EXPECT_THAT(shown, HasSubstr("7d09e3f4a1b6c2e8"));
}

TEST_F(AdvertKitTest, LosingTheNetworkIsMentionedOnce) {
    // The static flag starts as online, so that going offline is a change to be noticed.
    PopupView::internet = true;
    auto& phone = *FindComponent<StandInPhone>();
    phone.m_IsOnline = false;
    Step(5);
    EXPECT_EQ(phone.m_Title->Text(), "No Internet!");
    phone.Dismiss();
    // The phone is still offline here, and the window must not come back after it was dismissed.
    Step(5);
    EXPECT_FALSE(phone.m_Window->IsActive());
}

TEST_F(AdvertKitTest, TheAnalyticsFileStaysSmall) {
    for (int i = 0; i < 600; ++i) AdsManager::Analytics(std::string(1000, 'x'));
    AdsManager::Analytics("Last");
    EXPECT_LE(std::filesystem::file_size(StandInAnalytics::File()), StandInAnalytics::kLargestFile);
    // The newest event must survive, so a file that merely stops growing at its limit would fail.
    EXPECT_EQ(Count("Last"), 1);
}

}  // namespace
