#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"
#include "game/persistence/StateRecords.h"

#include <functional>
#include <string>
#include <vector>

class Light;
class SkyBlender;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnSettingUpdated;

/// The day's clock, from the opening at 08:00 to 21:00, and all that follows the hour: the sun, the sky, the lamps and
/// the music. The static operations also answer in a scene without one, as if it were always morning.
class LightManager : public CSingleton<LightManager> {
public:
    static bool GetHasDayEnded() { return Find() && Find()->m_Day.m_HasDayEnded; }
    static bool IsMorning() { return CurrentPhase() == kMorning; }
    static bool IsAfternoon() { return CurrentPhase() == kAfternoon; }
    static bool IsEvening() { return CurrentPhase() == kEvening; }
    static bool IsNight() { return CurrentPhase() == kNight; }
    static void GoNextDay();
    /// Seconds since the last bill.
    static float GetShopLightOnTime();
    static void ResetShopLightOnTime();

    void ToggleShopLight();
    bool IsShopLightOn() const { return m_Day.m_IsShopLightOn; }
    int GetMinutesSinceMidnight() const { return 60 * m_Day.m_TimeHour + m_Day.m_TimeMin; }
    /// 0 at 08:00 and 1 at 21:00.
    float GetPercentTillDayEnd() const;
    float GetBrightness() const { return m_Day.m_GlobalBrightness; }
    const char* GetTimeOfDayString() const;

    std::string m_TimeString = "08:00AM";

    // Set by the scene.
    /// Game minutes a second.
    float m_TimerLerpSpeed = 1;
    float m_SkyboxRotateSpeed = 0.2f;
    bool m_BlendoutSunShadow = true;
    /// Optional.
    Ref<Label> m_BillboardText;
    Ref<Node> m_SunlightGrp;
    Ref<Node> m_ShoplightGrp;
    Ref<Node> m_NightlightGrp;
    /// Optional.
    Ref<Component> m_PostProcessVolume;
    Ref<SkyBlender> m_SkyboxBlender;
    /// Game minutes, for the first two skies.
    std::vector<float> m_TimeTillNextSkybox;
    /// Game minutes; also the lengths of the evening's and the night's fading of the sun.
    std::vector<float> m_SkyboxBlendDuration;
    Ref<Node> m_Sunlight;
    Ref<Node> m_SunlightLerpStartPos;
    Ref<Node> m_SunlightLerpEndPos;
    /// The first one casts the shadows.
    std::vector<Ref<Light>> m_SunlightList;
    std::vector<Ref<Light>> m_ItemLightList;
    std::vector<Ref<Light>> m_AmbientLightList;
    std::vector<Ref<Light>> m_SoftShadowLightList;
    /// What the evening leaves of the sun, and what the night leaves of that.
    std::vector<float> m_TargetSunlightIntensityPercentList;
    /// Over the sun's course: 0 is 08:00 and 1 is 20:00.
    std::function<Color(float)> AmbienceColor;

private:
    enum Phase { kMorning, kAfternoon, kEvening, kNight, kDayEnd };

    static int CurrentPhase() { return Find() ? Find()->m_Day.m_TImeOfDayIndex : kMorning; }

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void OnSettingUpdated(const CEventPlayer_OnSettingUpdated&) { EvaluateQualitySetting(); }

    void Init();
    void Restore(const LightTimeData& saved);
    void RestoreSunIntensity();
    void RestoreSky();
    void ResetSunlightIntensity();
    Routine DelayUpdateEnv();
    void UpdateLightTimeData();

    void RunClock(float minutes);
    void EvaluateTimeClock();
    void EnterPhase(int phase);
    void EvaluateLerpSunIntensity(float minutes);
    void SetSunShare(float share);
    void SetSunShadowStrength(float strength);
    void PlaceSun();
    void StepSky(float minutes);
    void ShowSky(int index);
    void ApplyLightGroups();
    void EvaluateWorldUIBrightness();
    void EvaluateQualitySetting();

    /// The whole state of the day; `CPlayerData` gets a copy every frame.
    LightTimeData m_Day{.m_TimeHour = 8, .m_GlobalBrightness = 1};
    bool m_FinishLoading = false;
    int m_CurrentQualitySettingIndex = -1;
    Color m_BillboardTextOriginalColor;
    std::vector<float> m_OriginalSunlightGrpLightIntensityList;
    std::vector<float> m_OriginalItemLightIntensityList;
    std::vector<float> m_OriginalAmbientLightIntensityList;
};
