#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

NAMED_ENUM(AdFormat, Interstitial, Rewarded, Banner, MediumRectangle);
NAMED_ENUM(AdEventKind, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Rewarded, Closed, RevenuePaid);
enum class AdPosition { TopLeft, TopCenter, TopRight, CenterLeft, BottomLeft };

struct AdEvent {
    AdEventKind kind;
    AdFormat format;
    std::string unit;
    std::string error = {};
    // Of a paid impression: who sold the advert, and for how many US dollars.
    std::string source = {};
    std::optional<double> revenue = {};
};

/// What the game needs of an advert network. An advert is named by its format and the id of its unit. No call answers
/// at once: events come on later frames. Lengths are the network's own points.
class AdNetwork : public Component {
public:
    virtual void Initialise(const std::string& key) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    /// Whether the game stands still behind a full-screen advert.
    virtual void SetPausesGame(bool pausesGame) = 0;
    virtual void SetApplicationPaused(bool isPaused) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void OpenDebugger() = 0;

    // Interstitial and rewarded adverts. Each has to be loaded again after it was shown.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    // Banners and medium rectangles. A view loads when it is created, and is seen while it is loaded and shown.
    virtual void CreateView(AdFormat format, const std::string& unit, AdPosition position, float width) = 0;
    virtual void SetViewShown(AdFormat format, const std::string& unit, bool isShown) = 0;
    virtual void DestroyView(AdFormat format, const std::string& unit) = 0;
    virtual float BannerWidth(const std::string& unit) const = 0;
    virtual float AdaptiveBannerHeight(float width) const = 0;
    /// Pixels for each point.
    virtual float ScreenDensity() const = 0;

    Signal<> onInitialised;
    Signal<const AdEvent&> onEvent;
};
