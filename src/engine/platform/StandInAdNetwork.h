#pragma once

#include "engine/platform/AdNetwork.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiFwd.h"

#include <map>

/// Takes the place of a real advert network and talks to nobody. It has no fill unless test adverts are on; then it
/// shows a placeholder for every unit whose id is not empty.
class StandInAdNetwork : public AdNetwork {
public:
    /// Canvas units for each point.
    static constexpr float kPoint = 1.25f;
    static constexpr int kSecondsToReward = 5;

    void Initialise(const std::string& key) override;
    bool IsInitialised() const override { return m_IsInitialised; }
    void SetMetaData(const std::string& key, const std::string& value) override { m_MetaData[key] = value; }
    void SetPausesGame(bool pausesGame) override;
    void SetApplicationPaused(bool) override {}
    void ValidateIntegration() override {}
    void OpenDebugger() override;

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;

    void CreateView(AdFormat format, const std::string& unit, AdPosition position, float width) override;
    void SetViewShown(AdFormat format, const std::string& unit, bool isShown) override;
    void DestroyView(AdFormat format, const std::string& unit) override;
    float BannerWidth(const std::string& unit) const override;
    float AdaptiveBannerHeight(float width) const override;
    float ScreenDensity() const override;

    /// The full-screen placeholder's close button.
    void Close();

    bool m_HasTestAdverts = false;
    Ref<Node> m_FullScreen;
    Ref<Node> m_InterstitialPage;
    Ref<Node> m_RewardedPage;
    Ref<Image> m_RewardProgress;
    Ref<Node> m_RewardEarned;
    /// On `m_FullScreen`: holds the game while it is enabled.
    Ref<Component> m_GamePause;
    Ref<Node> m_BannerParent;
    Ref<Node> m_RectangleParent;
    Template<Button> m_BannerTemplate;
    Template<Button> m_RectangleTemplate;
    /// Hears the report of `OpenDebugger`.
    Signal<const std::string&> onDebugReport;

private:
    struct Unit {
        AdFormat format;
        std::string id;

        auto operator<=>(const Unit&) const = default;
    };

    struct Advert {
        RoutineHandle load;
        bool isLoaded = false;
        bool isShown = false;
        float width = 0;
        Ref<Button> view;
    };

    Routine FinishInitialising();
    Routine Answer(Unit unit);
    Routine Present(Unit unit);
    Routine CountDownToReward();
    Routine RaiseNextFrame(AdEventKind kind, Unit unit);
    void Raise(AdEventKind kind, const Unit& unit);
    static void UpdateView(const Advert& advert);

    bool m_IsInitialised = false;
    bool m_IsCloseAsked = false;
    std::map<std::string, std::string> m_MetaData;
    std::map<Unit, Advert> m_Adverts;
};
