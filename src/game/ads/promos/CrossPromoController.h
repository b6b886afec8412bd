#pragma once

#include "engine/anim/Tween.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"
#include "game/ads/AdDocuments.h"
#include "game/ads/promos/InHouse.h"

class VideoPlayer;

/// One place where the maker's other apps are promoted, one at a time, by a picture or a video.
class CrossPromoController : public Component {
public:
    // Getting the apps and their pictures: CrossPromoDownloads.cpp.
    /// Each call adds to `Apps` again.
    void FetchInhouseData();
    static CrossPromoDescriptor ParseResponse(std::string_view json) { return AdDocuments::ParseDescriptor(json); }
    bool isAppInstalled(const std::string& id) const;

    // Showing them: CrossPromoController.cpp.
    /// On a slot that is shown, moves on to another app.
    void ShowAd();
    void HideInhouseAd();
    /// Moves on after that much real time, if the kind rotates.
    void ResetAd(float seconds);
    bool CanShowVideoAd() const;
    static bool IsFileReadable(const Files::Path& path);
    static std::function<void()> getBtnAction(const std::string& id);
    void InhouseAnalytics() const;
    Sprite GetAppIcon() const;
    void ShowBanner();
    void HideNativeBanner();

    InHouse inHouse = InHouse::TopBanner;
    std::string DescriptorUrl;
    bool ShowAdOnStart = false;
    /// Start from the descriptor that an earlier run left.
    bool UseOldFile = false;
    bool LogOn = false;
    float RefreshTime = 5;
    /// "Banner" leaves the video surface as it is while a picture is shown.
    std::string GAString;

    Ref<Node> PromoWindow;
    Ref<Button> PlayBtn;
    /// For `InhouseAd` its children are the countdown's ring, the cross and the counter.
    Ref<Button> OkBtn;
    /// Its first child holds the video player; its parent may hold a clip player.
    Ref<Image> PromoImage;
    // This game, for `AppOpen`.
    std::string m_ProductName;
    Sprite m_ProductIcon;
    Ref<Label> AppName;
    Ref<Image> AppIcon;
    // The promoted app, for `AppOpen` and `InhouseAd`.
    Ref<Label> AppOpenAppName;
    Ref<Image> AppOpenAppIcon;
    Tween m_IconTween;

    /// Those that can be promoted: not installed, and with a picture.
    std::vector<AppItem> Apps;
    bool IsShowing = false;
    int SelectedIndex = 0;
    Ref<VideoPlayer> m_VideoPlayer;

private:
    void WhenStarted() override;
    void WhenDisabled() override;

    Routine LoadCachedDescriptor();
    Routine DownloadDescriptor();
    Routine CollectApps(CrossPromoDescriptor descriptor, bool keepsOldPictures);
    Routine DownloadPicture(AppItem item, bool& hasArrived);
    void LogIfOn(std::string_view text) const;

    Routine Show();
    bool IsRefused() const;
    Routine ChooseIndex(int count);
    bool StartVideo(const Files::Path& file);
    void ShowPicture(const AppItem& item);
    void SetAnimated(bool isAnimated);
    void WireClick(const AppItem& item);
    void DressFullScreen(const AppItem& item, bool isVideo);
    Routine CountDownToClose();
    Routine Rotate(float seconds);

    int LastIndex = -1;
    std::function<void()> btnACtion;
    RoutineHandle m_NativeHiding;
    RoutineHandle m_Rotation;
    RoutineHandle ShowingAdCorotine;
    RoutineHandle m_PictureLoad;
    RoutineHandle m_IconLoad;
};
