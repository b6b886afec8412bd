/*
 * Drives the real game for the measurements: prepares the saves, starts it offscreen, steps and
 * draws frames, and moves between scenes. Waiting functions go through one frame runner, which
 * draws only when a shared flag is set, while Step and Draw can also be called directly to be
 * timed. Start has to come before anything that steps the game, and a shop has to be entered
 * before customers are awaited or the player is placed.
 */
#include "tools/bench/Session.h"

#include "engine/core/FatalError.h"
#include "engine/core/Random.h"
#include "engine/physics/Walker.h"
#include "engine/platform/Application.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/frame/CGameManager.h"
#include "game/frame/DoLoading.h"
#include "game/frame/LoadingScreen.h"
#include "game/npc/CustomerManager.h"
#include "game/persistence/CSaveLoad.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionPlayerController.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SettingsRunner.h"
#include "scenes/Scenes.h"
#include "tools/bench/Bench.h"
#include "tools/make-save/LateShop.h"
#include "tools/make-save/SaveKit.h"

namespace session {
namespace {

// Read by RunFrame only, so a direct Step never draws.
bool isDrawingEveryFrame = false;

bool WriteSave(Shop shop, const std::function<void()>& build) {
    // The enum's number is the slot, so EnterShop finds the save by the same value.
    return save::Write(build, Files::DataFolder()) && CGameData::instance.SaveGameData(int(shop));
}

void BuildStartingShop() {
    save::AddFullShelf(EObjectType::Shelf, plan::kShelf, {EItemType::BasicCardPack});
    save::SetPrice(EItemType::BasicCardPack, 4.5f);
    save::OpenShop();
}

void BuildHalfFullLateShop() {
    save::BuildLateShop();
    for (ShelfSaveData& shelf : CPlayerData::m_ShelfSaveDataList) {
        // A place with 32 goods keeps 16.
        for (ItemTypeAmount& goods : shelf.itemTypeAmountList) goods.amount /= 2;
    }
}

// A pack in the hand, to be torn on a tour.
void BuildLateShopWithPacks() {
    save::BuildLateShop();
    CPlayerData::m_HoldItemTypeList = {EItemType::BasicCardPack};
}

void RunFrame() {
    Step();
    if (isDrawingEveryFrame) Draw();
}

}  // namespace

bool WriteSaves() {
    // Stops at the first save that fails. The preferences below are written all the same, and the
    // result still tells of the failure.
    const bool areWritten =
        WriteSave(Shop::Starting, BuildStartingShop) && WriteSave(Shop::HalfFullLate, BuildHalfFullLateShop) &&
        WriteSave(Shop::LateWithPacks, BuildLateShopWithPacks) && WriteSave(Shop::Late, save::BuildLateShop);
    Preferences::SetString(SettingsRunner::DefaultSaveKey, GameSettings::QualityPresets().front().ToJson());
    Preferences::Save();
    return areWritten;
}

void Start() {
    // A fixed seed, so that the random numbers of each session begin alike.
    Random::Seed(1);
    Deployment::Load({});
    Preferences::Load();
    Window::OpenOffscreen({1280, 720});
    scenes::Start({});
}

void DrawEveryFrame() {
    // Thrown before the flag is set, as the frames could not be drawn.
    if (!Renderer::IsAvailable()) throw FatalError("OpenGL ES 3.0 is not available, so nothing can be drawn.");
    isDrawingEveryFrame = true;
}

void SkipDrawing(const std::function<void()>& play) {
    // Keeps the former value, so calls may be nested and a session that never drew stays that way.
    const bool wasDrawing = std::exchange(isDrawingEveryFrame, false);
    play();
    isDrawingEveryFrame = wasDrawing;
}

double Step() {
    // The game advances by 1/60 s however long the step really takes.
    return Milliseconds([] { Application::Step(1.0f / kFramesASecond); });
}

double Draw() {
    return Milliseconds([] {
        Application::Draw();
        // Inside the timing, so that work still waiting in the renderer is counted too.
        Renderer::Finish();
    });
}

double DrawAgain() {
    return Milliseconds([] {
        // Needs a frame drawn while Renderer::KeepFrames was on.
        Renderer::DrawKeptFrame();
        Renderer::Finish();
    });
}

void Wait(float seconds) {
    // Rounded to whole frames: 0.1 s is 6 frames, and less than half a frame runs none.
    for (int left = RoundToInt(seconds * kFramesASecond); left > 0; --left) RunFrame();
}

void WaitUntil(float seconds, const std::function<bool()>& condition) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds runs no frame. A limit of 60 s allows 3600 frames.
    for (int left = RoundToInt(seconds * kFramesASecond); !condition(); --left) {
        if (left <= 0) throw FatalError("The game did not get to where the measurement needs it.");
        RunFrame();
    }
}

void WaitForScene(const std::string& name) {
    // The name alone would not do when a shop is loaded from within a shop, as it matches before
    // the loading is over.
    WaitUntil(60,
              [&] { return Scenes::Current() == name && !LoadingScreen::IsBusy() && !DoLoading::Instance->IsShown(); });
}

void EnterShop(Shop shop) {
    // At the splash the title has to come up first, and those frames are not drawn.
    if (Scenes::Current() == kSplashScene) SkipDrawing([] { WaitForScene(kTitleScene); });
    CGameManager::Instance()->m_CurrentSaveLoadSlotSelectedIndex = int(shop);
    CGameManager::Instance()->LoadMainLevelAsync(kShopScene, int(shop));
    WaitForScene(kShopScene);
}

void EnterTitle() {
    CGameManager::Instance()->LoadMainLevelAsync(kTitleScene, CGameManager::kNewGame);
    WaitForScene(kTitleScene);
}

void WaitForCrowd() {
    const CustomerManager& customers = *CustomerManager::Find();
    WaitUntil(600, [&] { return customers.m_TotalCurrentCustomerCount >= customers.m_CustomerCountMax; });
}

void StandAt(plan::Spot spot) {
    constexpr float kPitch = 5;
    InteractionPlayerController::Find()->m_WalkerCtrl->SetPosition(spot.position);
    CameraController& look = *CameraController::Find();
    // Spots give their yaw on the floor plan, the camera has its own zero. A spot with the spawn's
    // yaw gets kStartingYaw, and one 30 degrees further gets 30 more.
    look.SetRotationAngles(kPitch, spot.yaw - plan::kPlayerSpawn.yaw + InteractionPlayerController::kStartingYaw);
}

}  // namespace session
