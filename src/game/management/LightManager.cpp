/*
 * Runs the shop's clock from 8:00 to 21:00 and lets the sun, shadows, sky, music and light groups
 * follow it. The state of the day is kept in m_Day, which is copied to CPlayerData on every update
 * after loading, so that a loaded game can resume in the middle of a fade. Update feeds minutes to
 * RunClock, which moves the clock, the sun and the sky; EvaluateTimeClock enters the phases, and
 * these start the fades. Nothing runs before the game data has loaded, and the clock stands still
 * until the shop has been opened and again after the day has ended.
 */
#include "game/management/LightManager.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/persistence/CPlayerData.h"

namespace {

struct PhaseStart {
    const char* name;
    int minute;
};

constexpr int kOpeningHour = 8;
constexpr int kClosingHour = 21;
// Indexed by phase, from kMorning to kDayEnd, with the start in minutes since midnight.
constexpr PhaseStart kPhases[] = {{"Morning", kOpeningHour * 60},
                                  {"Afternoon", 12 * 60},
                                  {"Evening", 16 * 60},
                                  {"Night", 18 * 60 + 30},
                                  {"Day End", kClosingHour * 60}};
// The clock's day has 780 minutes, so the sun reaches the end of its course about an hour before
// closing and stays there.
constexpr float kSunCourseMinutes = 720;
// The shadow is gone when the evening fade is at 0.8, before the light has finished dimming.
constexpr float kShadowFadeRate = 1.25f;
constexpr int kLastSky = 2;

std::vector<float> IntensitiesOf(const std::vector<Ref<Light>>& lights) {
    std::vector<float> intensities;
    for (const Light* light : lights) intensities.push_back(light->intensity);
    return intensities;
}

// Works from the full values rather than the present ones, so repeated calls do not add up. Both
// lists must have the same order and length.
void SetIntensities(const std::vector<Ref<Light>>& lights, const std::vector<float>& full, float share = 1) {
    for (size_t i = 0; i < lights.size(); ++i) lights[i]->intensity = full[i] * share;
}

}  // namespace

void LightManager::WhenCreated() {
    // Taken before any dimming, as every later intensity of these lights that is set by share is
    // measured against these lists.
    m_OriginalSunlightGrpLightIntensityList = IntensitiesOf(m_SunlightList);
    m_OriginalItemLightIntensityList = IntensitiesOf(m_ItemLightList);
    m_OriginalAmbientLightIntensityList = IntensitiesOf(m_AmbientLightList);
    if (m_BillboardText) m_BillboardTextOriginalColor = m_BillboardText->GetColor();
}

void LightManager::WhenEnabled() {
    CEventManager::AddListener(this, &LightManager::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &LightManager::OnSettingUpdated);
}

void LightManager::WhenDisabled() {
    CEventManager::RemoveListener(this, &LightManager::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &LightManager::OnSettingUpdated);
}

void LightManager::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    Init();
    // Follows Init because it looks at the sun's shadow strength, which Init has just reset or
    // restored.
    EvaluateQualitySetting();
}

void LightManager::Init() {
    // Only the first load sets up the day; a repeated event leaves the running one alone.
    if (std::exchange(m_FinishLoading, true)) return;
    if (CPlayerData::m_LightTimeData) {
        Restore(*CPlayerData::m_LightTimeData);
    } else {
        ResetSunlightIntensity();
    }
    UpdateLightTimeData();
}

void LightManager::Restore(const LightTimeData& saved) {
    m_Day = saved;
    ApplyLightGroups();
    PlaceSun();
    // Listeners are told again, since a day that had already ended does not enter its last phase a
    // second time.
    if (m_Day.m_HasDayEnded) CEventManager::QueueEvent(CEventPlayer_OnDayEnded());
    SoundManager::BlendToMusic(m_Day.m_TImeOfDayIndex < kEvening ? "BGM_DAY" : "BGM_NIGHT", 1, true);
    RestoreSunIntensity();
    RestoreSky();
    EvaluateTimeClock();
    EvaluateWorldUIBrightness();
}

void LightManager::RestoreSunIntensity() {
    const int phase = m_Day.m_TImeOfDayIndex;
    if (phase > kEvening || (phase == kEvening && !m_Day.m_IsLerpingSunIntensity)) SetSunShadowStrength(0);
    // Zero minutes apply the saved progress of the fade without advancing it.
    if (m_Day.m_IsLerpingSunIntensity) return EvaluateLerpSunIntensity(0);

    for (Light* light : m_AmbientLightList) light->intensity = m_Day.m_GlobalBrightness;
    const std::vector<float>& shares = m_TargetSunlightIntensityPercentList;
    // The night's share applies on top of the evening's: with shares of 0.5 and 0.2 the sun ends
    // at 0.1 of its full intensity.
    if (phase >= kEvening) SetSunShare(phase == kEvening ? shares[0] : shares[0] * shares[1]);
}

void LightManager::RestoreSky() {
    m_Day.m_SkyboxIndex = ClampInt(m_Day.m_SkyboxIndex, 0, kLastSky);
    // The last sky has no successor, so blending must stop before anything looks up the next
    // index.
    if (m_Day.m_SkyboxIndex == kLastSky) m_Day.m_IsStopBlendingSkybox = true;
    ShowSky(m_Day.m_SkyboxIndex);
    if (!m_Day.m_IsBlendingSkybox || m_Day.m_IsStopBlendingSkybox) return;
    // ShowSky has set the blend value to 1, so the saved value and speed must be put back after
    // it. A save at sky 0 with value 0.4 goes on towards sky 1 from there.
    m_SkyboxBlender->BlendTo(m_Day.m_SkyboxIndex + 1);
    m_SkyboxBlender->blendValue = m_Day.m_SkyboxBlendValue;
    m_SkyboxBlender->blendSpeed = m_Day.m_SkyboxBlendSpeed;
}

void LightManager::GoNextDay() {
    // The day is counted first, so that listeners to the start of the day already see the new
    // number.
    ++CPlayerData::m_CurrentDay;
    Instance()->ResetSunlightIntensity();
}

void LightManager::ResetSunlightIntensity() {
    SetSunShare(1);
    SetIntensities(m_ItemLightList, m_OriginalItemLightIntensityList);
    SetIntensities(m_AmbientLightList, m_OriginalAmbientLightIntensityList);
    m_SunlightList.front()->shadowStrength = 1;
    m_SunlightList.front()->shadows = ShadowMode::Soft;

    m_Day.m_IsLerpingSunIntensity = m_Day.m_IsBlendingSkybox = m_Day.m_IsStopBlendingSkybox = false;
    m_Day.m_SkyboxIndex = 0;
    // The timers must be zero before PlaceSun, which reads the sun's position from them.
    m_Day.m_Timer = m_Day.m_SunlightLerpTimer = m_Day.m_SunlightRotationLerpTimer = 0;
    PlaceSun();
    ShowSky(0);

    m_Day.m_IsSunlightOn = true;
    m_Day.m_IsShopLightOn = m_Day.m_IsNightLightOn = false;
    ApplyLightGroups();
    EvaluateWorldUIBrightness();
    StartRoutine(DelayUpdateEnv());
}

// The wait lets everything that has just been loaded or reset start before the day does.
Routine LightManager::DelayUpdateEnv() {
    co_await Seconds(0.02f);
    m_Day.m_HasDayEnded = false;
    m_Day.m_TimeHour = kOpeningHour;
    m_Day.m_TimeMin = 0;
    m_Day.m_TimeMinFloat = 0;
    // At 8:00 this enters the morning, replacing the phase left over from the day before.
    EvaluateTimeClock();
    CEventManager::QueueEvent(CEventPlayer_OnDayStarted());
    SoundManager::BlendToMusic("BGM_DAY", 1, true);
}

void LightManager::Update() {
    if (!m_FinishLoading) return;
    // Counts time as it passes, not the clock's minutes, and goes on while the clock stands still.
    if (m_Day.m_IsShopLightOn) m_Day.m_ShopLightOnTimer += Time::Delta();
    if (CPlayerData::m_IsShopOnceOpen && !m_Day.m_HasDayEnded) RunClock(Time::Delta() * m_TimerLerpSpeed);
    UpdateLightTimeData();
}

void LightManager::UpdateLightTimeData() {
    // The blender advances these two by itself, so they are fetched before the state is stored.
    m_Day.m_SkyboxBlendValue = m_SkyboxBlender->blendValue;
    m_Day.m_SkyboxBlendSpeed = m_SkyboxBlender->blendSpeed;
    CPlayerData::m_LightTimeData = m_Day;
}

void LightManager::RunClock(float minutes) {
    // Set before the clock is evaluated, because reaching the end of the day sets it to 0 within
    // this same call.
    m_SkyboxBlender->rotationSpeed = m_TimerLerpSpeed * m_SkyboxRotateSpeed;
    m_Day.m_TimeMinFloat += minutes;
    m_Day.m_TimeMin = FloorToInt(m_Day.m_TimeMinFloat);
    EvaluateTimeClock();
    if (m_Day.m_IsLerpingSunIntensity) EvaluateLerpSunIntensity(minutes);
    m_Day.m_SunlightRotationLerpTimer += minutes / kSunCourseMinutes;
    PlaceSun();
    if (!m_Day.m_IsStopBlendingSkybox) StepSky(minutes);
}

void LightManager::EvaluateTimeClock() {
    int& hour = m_Day.m_TimeHour;
    if (m_Day.m_TimeMin >= 60 || hour >= kClosingHour) {
        // Moves on by an hour but never past closing: 9 becomes 10, while 20 and 21 both give 21,
        // with the minutes at 0.
        hour = std::min(hour, kClosingHour - 1) + 1;
        m_Day.m_TimeMin = 0;
        m_Day.m_TimeMinFloat = 0;
    }
    // Twelve-hour display: hour 13 and minute 5 give 01:05PM, and noon stays 12.
    m_TimeString = fmt::format("{:02}:{:02}{}", hour > 12 ? hour - 12 : hour, m_Day.m_TimeMin, hour < 12 ? "AM" : "PM");

    for (int phase = kMorning; phase <= kDayEnd; ++phase) {
        // Many updates see the same minute, so a phase is entered only if it is not the current
        // one. The end of the day goes by its own flag, which is cleared when the next day starts.
        const bool isNew = phase == kDayEnd ? !m_Day.m_HasDayEnded : phase != m_Day.m_TImeOfDayIndex;
        if (isNew && GetMinutesSinceMidnight() == kPhases[phase].minute) EnterPhase(phase);
    }
}

void LightManager::EnterPhase(int phase) {
    m_Day.m_TImeOfDayIndex = phase;
    m_Day.m_HasDayEnded = phase == kDayEnd;
    m_Day.m_IsLerpingSunIntensity = phase == kEvening || phase == kNight;
    if (m_Day.m_IsLerpingSunIntensity) m_Day.m_LerpStartBrightness = m_Day.m_GlobalBrightness;
    if (phase == kEvening) SoundManager::BlendToMusic("BGM_NIGHT", 0.1f, true);
    if (phase != kDayEnd) return;
    m_SkyboxBlender->rotationSpeed = 0;
    CEventManager::QueueEvent(CEventPlayer_OnDayEnded());
}

// Evening dims the sun from full to the first share, and night goes on from there. With shares of
// 0.5 and 0.2, halfway through the night fade gives 0.5 * 0.6 = 0.3. The durations are those of
// the two sky blends.
void LightManager::EvaluateLerpSunIntensity(float minutes) {
    const bool isEvening = m_Day.m_TImeOfDayIndex == kEvening;
    const std::vector<float>& shares = m_TargetSunlightIntensityPercentList;
    float& fade = m_Day.m_SunlightLerpTimer;
    fade += minutes / m_SkyboxBlendDuration[isEvening ? 0 : 1];
    SetSunShare(isEvening ? Lerp(1, shares[0], fade) : shares[0] * Lerp(1, shares[1], fade));
    if (isEvening) SetSunShadowStrength(1 - Clamp01(kShadowFadeRate * fade));
    if (fade < 1) return;

    fade = 0;
    m_Day.m_IsLerpingSunIntensity = false;
    if (isEvening) return;
    // Only after the night fade does the sunlight group give way to the night lights, when the sun
    // is already at its dimmest.
    m_Day.m_IsSunlightOn = false;
    m_Day.m_IsNightLightOn = true;
    ApplyLightGroups();
}

void LightManager::SetSunShare(float share) {
    SetIntensities(m_SunlightList, m_OriginalSunlightGrpLightIntensityList, share);
}

void LightManager::SetSunShadowStrength(float strength) {
    if (!m_BlendoutSunShadow) return;
    Light& sun = *m_SunlightList.front();
    sun.shadowStrength = strength;
    // Reaching zero turns the shadows off, and a later positive strength does not turn them on
    // again; ResetSunlightIntensity does.
    if (strength <= 0) sun.shadows = ShadowMode::None;
}

void LightManager::PlaceSun() {
    const float course = Clamp01(m_Day.m_SunlightRotationLerpTimer);
    m_Sunlight->SetRotation(Lerp(m_SunlightLerpStartPos->Rotation(), m_SunlightLerpEndPos->Rotation(), course));
    Environment::Current().ambient = AmbienceColor(course);
}

void LightManager::StepSky(float minutes) {
    const int sky = m_Day.m_SkyboxIndex;
    m_Day.m_Timer += minutes;
    // One timer serves both the wait before a blend and the blend itself, so it starts from zero
    // at each change. The index is 0 or 1 here, as blending stops at the last sky.
    const bool isOver = m_Day.m_IsBlendingSkybox ? m_Day.m_Timer >= m_SkyboxBlendDuration[sky]
                                                 : m_Day.m_Timer > m_TimeTillNextSkybox[sky];
    if (!isOver) return;

    m_Day.m_Timer = 0;
    m_Day.m_IsBlendingSkybox = !m_Day.m_IsBlendingSkybox;
    if (m_Day.m_IsBlendingSkybox) {
        // Turns a length in clock minutes into a rate for real time: at 2 minutes a second, a
        // blend of 60 minutes gets 1/30 and so takes 30 seconds.
        m_SkyboxBlender->blendSpeed = m_TimerLerpSpeed / m_SkyboxBlendDuration[sky];
        return m_SkyboxBlender->BlendTo(sky + 1);
    }
    ShowSky(++m_Day.m_SkyboxIndex);
    m_Day.m_IsStopBlendingSkybox = m_Day.m_SkyboxIndex == kLastSky;
}

// Shows a sky fully blended in and at rest. A caller that wants a blend to the next one must start
// it afterwards.
void LightManager::ShowSky(int index) {
    m_SkyboxBlender->BlendTo(index);
    m_SkyboxBlender->blendValue = 1;
    m_SkyboxBlender->Stop();
}

// The flags in m_Day decide; call this after changing any of them.
void LightManager::ApplyLightGroups() {
    m_SunlightGrp->SetActive(m_Day.m_IsSunlightOn);
    m_ShoplightGrp->SetActive(m_Day.m_IsShopLightOn);
    m_NightlightGrp->SetActive(m_Day.m_IsNightLightOn);
}

void LightManager::ToggleShopLight() {
    m_Day.m_IsShopLightOn = !m_Day.m_IsShopLightOn;
    ApplyLightGroups();
    EvaluateWorldUIBrightness();
}

void LightManager::EvaluateWorldUIBrightness() {
    // Scales the original colour, so repeated calls do not darken it further, and keeps the text
    // opaque.
    if (m_BillboardText) m_BillboardText->SetColor((m_BillboardTextOriginalColor * GetBrightness()).WithAlpha(1));
}

void LightManager::EvaluateQualitySetting() {
    const int quality = CGameManager::Instance()->m_QualitySettingIndex;
    if (std::exchange(m_CurrentQualitySettingIndex, quality) == quality) return;
    // Every setting but 1 and 2 counts as the highest. Setting 1 drops the post-processing and the
    // shadows of the listed lights, and 2 also makes the sun's shadows hard.
    const bool isHighest = quality != 1 && quality != 2;
    if (m_PostProcessVolume) m_PostProcessVolume->SetEnabled(isHighest);
    for (Light* light : m_SoftShadowLightList) light->shadows = isHighest ? ShadowMode::Soft : ShadowMode::None;
    Light& sun = *m_SunlightList.front();
    // A sun whose shadow has faded out must not get it back through a change of settings.
    if (sun.shadowStrength > 0) sun.shadows = quality == 2 ? ShadowMode::Hard : ShadowMode::Soft;
}

float LightManager::GetShopLightOnTime() { return Find() ? Find()->m_Day.m_ShopLightOnTimer : 0; }

void LightManager::ResetShopLightOnTime() {
    if (Find()) Find()->m_Day.m_ShopLightOnTimer = 0;
}

// The share of the day that has passed: 0 at 8:00, 0.5 at 14:30 and 1 at 21:00.
float LightManager::GetPercentTillDayEnd() const {
    return float(GetMinutesSinceMidnight() - kOpeningHour * 60) / ((kClosingHour - kOpeningHour) * 60);
}

const char* LightManager::GetTimeOfDayString() const {
    return kPhases[ClampInt(m_Day.m_TImeOfDayIndex, kMorning, kDayEnd)].name;
}
