#pragma once

#include "engine/scene/Layers.h"
#include "game/frame/CSingleton.h"
#include "game/persistence/ContentEnums.h"
#include "game/player/EGameAction.h"
#include "game/player/EGameState.h"
#include "game/player/HoldRepeat.h"

#include <vector>

class Camera;
class CameraController;
class CameraFOVControl;
class CameraMouseInput;
class ClipPlayer;
class CollectionBinderFlipAnimCtrl;
class Collider;
class ConfirmGoNextDayScreen;
class ConfirmSellShelfScreen;
class ConfirmTrashScreen;
class ImageFadeInOut;
class InputTooltipListDisplay;
class InteractableAutoCleanser;
class InteractableCard3d;
class InteractableCardCompartment;
class InteractableCashierCounter;
class InteractableObject;
class InteractablePackagingBox;
class InteractablePackagingBox_Item;
class InteractablePackagingBox_Shelf;
class InteractablePlayTable;
class InteractableStorageCompartment;
class InteractableTrashBin;
class Item;
class MeshRenderer;
class PadPointer;
class ParticleEmitter;
class ShelfCompartment;
class Walker;
class WorkerCollider;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnSettingUpdated;

/// The first-person player. Each frame it runs the one handler that its mode flags choose; the handler casts the
/// crosshair ray and acts on what it finds. Each group below lives in the source file named beside it.
class InteractionPlayerController : public CSingleton<InteractionPlayerController> {
public:
    static constexpr int kHandCapacity = 8;
    /// Where the head looks when play begins, in the frame of the controller's node.
    static constexpr float kStartingYaw = -35;

    // Screens, the camera and the hints: InteractionPlayerController.cpp.
    /// A screen takes the input.
    void EnterUIMode();
    /// Play resumes a moment later, so that the click that closed the screen does not act in the world.
    void ExitUIMode();
    /// Freezes walking and looking.
    void EnterLockMoveMode();
    void ExitLockMoveMode();
    /// Also true in the phone, in the album and behind an advert.
    bool IsInUIMode() const { return m_IsInUIMode || m_IsBehindAdvert || m_IsPhoneScreenMode || m_IsViewCardAlbumMode; }
    void ShowCursor();
    /// Does nothing at the cash counter, where the pointer stays free.
    void HideCursor();
    void HandleCameraMovement(bool isActive);
    void ResetMousePress();
    bool CanJump() const { return false; }
    void ResetCollider() {}
    void ShowGoNextDayScreen();

    void ForceLookAt(const Node* forceView, float lerpSpeed);
    /// Ends a turn that code started; the look goes on from where the camera is.
    void StopForceLookAt();
    void StartAimLookAt(Node* lookTarget, float lerpSpeed, float delay);
    void StopAimLookAt() { m_LookAtTarget = nullptr; }
    static void SetPlayerPos(Vec3 pos);
    static void CameraLerpToPosition(Vec3 pos, Quat rot);
    static void CameraLerpToOriginalPos();

    // The hint operations do nothing in a scene without a player.
    void SetCurrentGameState(EGameState state);
    static void AddToolTip(EGameAction action, bool isHold = false, bool singleKeyOnly = false);
    static void RemoveToolTip(EGameAction action);
    static void ClearToolTip();
    static void TempHideToolTip() { ClearToolTip(); }
    static void RestoreHiddenToolTip();

    // Goods and cards in the hand: PlayerHand.cpp.
    void AddHoldItemToFront(Item* currentItem);
    void RemoveHoldItem(Item* currentItem);
    int GetHoldItemCount() const { return int(m_HoldItemList.size()); }
    static void SetAllHoldItemVisibility(bool isVisible);
    bool IsHoldingSpray() const;
    bool CanOpenPack() const;
    bool CanOpenCardBox() const;
    /// Goods that the player can open into cards, or into packs of them.
    static bool IsCardPackOrBox(EItemType type) {
        return type >= EItemType::BasicCardPack && type <= EItemType::RazAvePack;
    }
    static EItemType CardBoxToCardPack(EItemType cardBoxItemType);
    void EvaluateOpenCardPack();
    /// The readied pack's cards are in the collection now, so a save must no longer keep the pack.
    void OnCardPackTorn();

    static bool HasEnoughSlotToHoldCard();
    static void AddHoldCard(InteractableCard3d* card3d);
    static void RemoveCurrentCard();
    /// Gives every held card back to the collection.
    static void RemoveAllCard();
    static InteractableCard3d* GetCurrentHoldCard();

    // Pointing with empty hands: PlayerPointing.cpp.
    static void SetCurrentInteractableObject(InteractableObject* obj);
    static ShelfCompartment* GetCurrentItemCompartment();
    /// Whatever the crosshair is on, or null.
    Node* GetAimedNode() const;
    void Interact();
    void CheckMouseInputs();
    bool IsClickedCorrectObject() const;

    // Boxes and shelves: PlayerStocking.cpp.
    void OnEnterHoldBoxMode(InteractablePackagingBox* packageBox);
    void OnExitHoldBoxMode();
    void ConfirmDiscardBox();
    void EvaluatePutItemOnShelf();
    void EvaluateTakeItemFromShelf();

    // Placing and selling furniture: PlayerMoving.cpp.
    void OnEnterMoveObjectMode();
    void OnEnterMoveBoxMode(Vec3 boxPhysicsDimension);
    void OnExitMoveObjectMode();
    void StartRotation(bool canStart, bool rotateRight);
    void ConfirmSellFurniture();

    // The album, held cards and packs: PlayerCards.cpp.
    void EnterViewCardAlbumMode();
    void ExitViewCardAlbumMode();
    void EnterHoldCardMode();
    void ExitHoldCardMode();
    void SetIsPuttingCardOnDisplay(bool isPuttingCardOnDisplay);
    bool IsPuttingCardOnDisplay() const { return m_IsPuttingCardOnDisplay; }
    void OnEnterOpenPackState();
    void OnExitOpenPackState();

    // The counter, the workbench, workers and the phone: PlayerStations.cpp.
    void OnEnterCashCounterMode(InteractableCashierCounter* cashierCounter);
    void OnExitCashCounterMode();
    void OnEnterWorkbenchMode();
    void OnExitWorkbenchMode();
    void EnterWorkerInteractMode();
    void ExitWorkerInteractMode();
    void OnEnterPhoneScreenMode();
    void OnExitPhoneScreenMode();

    // Set by the scene. The controller's own node stays at the spawn point; `m_WalkerCtrl` is the body.
    Ref<Collider> m_PlayerCollider;
    Ref<Walker> m_WalkerCtrl;
    Ref<Camera> m_Cam;
    Ref<CameraController> m_CameraController;
    Ref<CameraMouseInput> m_CameraMouseInput;
    Ref<CameraFOVControl> m_CameraFOVController;
    Ref<Node> m_LookAtTransform;
    Ref<Node> m_HoldItemPos;
    Ref<Node> m_HoldBigItemPos;
    Ref<Node> m_HoldCardAlbumPos;
    Ref<Node> m_HoldCardCloseUpPos;
    Ref<Node> m_HoldCardGrpRotation;
    Ref<Node> m_HoldDeodorantPos;
    Ref<Node> m_HoldPhonePos;
    std::vector<Ref<Node>> m_HoldCardPosList;
    std::vector<Ref<Node>> m_HoldCardPackPosList;
    std::vector<Ref<Node>> m_OpenCardBoxSpawnCardPackPosList;
    Ref<ParticleEmitter> m_DeodorantSprayVFX;
    Ref<ParticleEmitter> m_SellShelfVFX;
    Ref<ClipPlayer> m_OpenCardBoxInnerMesh;
    Ref<MeshRenderer> m_OpenCardBoxMesh;
    Ref<ImageFadeInOut> m_BlackBGWorldUIFade;
    Ref<CollectionBinderFlipAnimCtrl> m_CollectionBinderFlipAnimCtrl;
    Ref<InputTooltipListDisplay> m_InputTooltipListDisplay;
    Ref<PadPointer> m_PadPointer;
    Ref<ConfirmTrashScreen> m_ConfirmTrashScreen;
    Ref<ConfirmGoNextDayScreen> m_ConfirmGoNextDayScreen;
    Ref<ConfirmSellShelfScreen> m_ConfirmSellShelfScreen;

    float m_RayDistance = 5;
    float m_MouseHoldAutoFireRate = 0.15f;
    /// On the pad the first repeat of a held hand action waits this long: a short pull of a trigger is one press.
    float m_PadFirstRepeatDelay = 0.4f;
    float m_HideCardAlbumTime = 0.6f;
    /// Pixels that the pointer may move in a frame before a click counts as a drag.
    float Threshold = 5;
    /// How long lifted furniture ignores the aim point.
    float m_Delay = 0;

    // For others to read; change them through the operations above.
    EGameState m_CurrentGameState = EGameState::DefaultState;
    bool m_IsInUIMode = false;
    bool m_IsBehindAdvert = false;
    bool m_IsPhoneScreenMode = false;
    bool m_IsCashCounterMode = false;
    bool m_IsHoldBoxMode = false;
    bool m_IsHoldItemMode = false;
    bool m_IsHoldCardMode = false;
    bool m_IsHoldSprayMode = false;
    bool m_IsWorkerInteractMode = false;
    bool m_IsViewCardAlbumMode = false;
    bool m_IsExitingViewCardAlbumMode = false;
    bool m_IsMovingObjectMode = false;
    bool m_IsMovingBoxMode = false;
    bool m_IsPuttingCardOnDisplay = false;
    bool m_IsOpeningCardBox = false;
    Ref<InteractableObject> m_CurrentRaycastObject;
    Ref<InteractablePackagingBox> m_CurrentHoldingBox;
    Ref<InteractablePackagingBox_Item> m_CurrentHoldingItemBox;
    Ref<InteractablePackagingBox_Shelf> m_CurrentHoldingBoxShelf;
    Ref<InteractableCashierCounter> m_CurrentCashierCounter;
    std::vector<Ref<Item>> m_HoldItemList;
    std::vector<Ref<InteractableCard3d>> m_CurrentHoldingCard3dList;
    Ref<Item> m_CurrentHoldSprayItem;

private:
    // InteractionPlayerController.cpp
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void Update() override;
    void LateUpdate() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&);
    void OnSettingUpdated(const CEventPlayer_OnSettingUpdated&);
    void FollowAdverts();
    bool OpenPauseScreenOnRequest();
    void TurnCamera();
    void RecoverFromFall();
    bool IsPlayBlocked() const;
    bool AskForNextDay();
    void RunModeHandler();
    void InterruptHeldActions();
    void ResetBothPresses();
    void SetOutlineAndControls(bool isShown);
    bool IsClicked(EGameAction action) const;
    HoldRepeat::Fired StepPutKey();
    HoldRepeat::Fired StepTakeKey();
    HoldRepeat::Fired StepHandKey(HoldRepeat& repeat, bool isHeld) const;

    // PlayerHints.cpp
    void UpdateContextHints();
    void UpdateNormalHints();
    void UpdateStockingHints();
    void SetHint(EGameAction action, bool isShown, bool isHold = false) const;

    // PlayerHand.cpp
    EItemType FrontItemType() const;
    Node* GoodsSlot(int index) const;
    void AppendHoldItem(Item* item, bool ignoreUpForce);
    void ArrangeHoldItems();
    void MirrorHoldItems();
    void UnpackCardBox();
    Routine DelayLerpSpawnedCardPackToHand(int index, Ref<Item> pack, Ref<Item> cardBox);
    void TiltCardFan();
    void RestoreHoldCards();
    void RestoreHoldItems();

    // PlayerPointing.cpp
    void RaycastNormalState();
    Node* Aim(LayerMask layers) const;
    Node* AimThrough(Vec2 screenPoint, LayerMask layers) const;
    void HoverObject(InteractableObject* obj);
    void AimWithEmptyHands();
    bool HandlePrimaryClick();
    bool HandleSecondaryClick();
    void ChooseCardForDisplay();

    // PlayerStocking.cpp
    void RaycastHoldBoxState();
    void RaycastHoldItemState();
    void AimBoxAtCompartment(Node* hit);
    void AimAtCleanserAndBin(Node* hit);
    bool HandleBoxKeys();
    void UnloadHeldBox();
    void OfferBoxToBin();
    void ThrowAwayFrontItem();
    void PutItemInCleanser();
    void PutItemInBox();
    void PutItemInCompartment();
    bool OpenAimedBox();
    bool HasRoomInHandFor(const Item& item) const;

    // PlayerMoving.cpp
    void RaycastMovingObjectState();
    void RaycastMovingBoxState();
    void HandleRotationKeys(bool rotateTurnsRight);
    Routine UpdateRotationValues();
    bool CanSellHeldBox() const;
    bool IsHoldingLastCounter() const;
    void AskToSellFurniture();

    // PlayerCards.cpp
    void RaycastViewCardAlbumState();
    void RaycastHoldCardState();
    void AimAtCardSlot(InteractableCardCompartment* slot);
    bool CanOpenAlbum() const;
    void StartAlbumGuard();

    // PlayerStations.cpp
    void RaycastCashCounterState();
    /// The worker's own screen answers the player meanwhile, so nothing in the world does.
    void RaycastWorkerInteractMode() {}
    bool PressAtCounter();
    /// Hovers what can be acted on at the counter under the free pointer; nothing while it is over a widget.
    void PickAtPointer();
    /// Late in the frame, once the pad's pointer has moved: the outline and the scan hint go with its tip as drawn.
    void FollowPadPointer();
    /// An article or card that a customer has laid on the counter and that waits to be scanned.
    static bool AwaitsScanning(const InteractableObject* object);
    void RunPhoneMode();
    void SetStationed(bool isStationed);

    // PlayerSpray.cpp
    void RaycastHoldSprayState();
    void EnterSprayMode();
    void ExitSprayMode();
    void SprayOnce();
    void SilenceSpray();

    // While set, the button's release does not act in the world.
    bool m_IsResetMousePress = false;
    bool m_IsResetRightMousePress = false;
    HoldRepeat m_MouseDownTime;
    HoldRepeat m_RightMouseDownTime;
    float m_MouseDownTimeTotal = 0;
    RoutineHandle m_DelayExitUIMode;
    RoutineHandle m_DelayExitPhoneMode;
    /// Set by a frame of the counter's handler, for `FollowPadPointer`.
    bool m_IsPadPickDue = false;

    Vec3 m_OriginalCameraPos{0};
    Quat m_OriginalCameraRot{1, 0, 0, 0};
    bool m_IsLerpingCameraRot = false;
    Quat m_LerpCameraTargetRot{1, 0, 0, 0};
    float m_LerpCameraRotSpeed = 1;
    Ref<Node> m_LookAtTarget;
    float m_LookAtDelayTimer = 0;
    float m_LookAtDelayTime = 0;
    Quat m_HoldCardGrpTargetRotation{1, 0, 0, 0};

    Ref<InteractablePackagingBox_Item> m_CurrentRaycastedPackageBoxItem;
    Ref<ShelfCompartment> m_CurrentItemCompartment;
    Ref<WorkerCollider> m_HitWorkerCollider;
    Ref<InteractableStorageCompartment> m_CurrentStorageCompartment;
    Ref<InteractableCardCompartment> m_CurrentCardCompartment;
    Ref<InteractableCardCompartment> m_CurrentPutOnDisplayCardCompartment;
    Ref<InteractablePlayTable> m_CurrentPlayTable;
    Ref<InteractableTrashBin> m_CurrentTrashBin;
    Ref<InteractableAutoCleanser> m_CurrentAutoCleanser;
    Ref<InteractableCard3d> m_CurrentRaycastedCard3d;
    /// Out of the hand and not yet torn.
    Ref<Item> m_ReadiedPack;

    // The pointer-click path: whether the held pointer has been dragged, and where it was last seen.
    bool isRotating = false;
    Vec2 lastMousePosition{0};

    bool isObjectRotating = false;
    bool isRotatingRight = false;
    RoutineHandle m_RotationRoutine;
    Vec3 m_BoxPhysicsDimension{0};
    /// What is left of the hold-off of the aim point after furniture is picked up.
    float timer = 0;
};
