#pragma once

#include <functional>

#include "engine/render/RenderFwd.h"
#include "game/cards/CardPackRoll.h"
#include "game/frame/CSingleton.h"
#include "game/persistence/ContentEnums.h"

class Card3dUIGroup;
class CardOpeningSequenceUI;
class ClipPlayer;
class Item;
class ParticleEmitter;

// While `Celebrating`, a new or valuable card has the stage.
NAMED_ENUM(EPackOpeningState, Celebrating = -1, Begin, Tearing, Unwrapping, Turning, FirstCard, ShowingCard, NextCard,
           LayingOut, MarkingNewCards, Admiring, Done, Finishing);

/// Brings a pack before the eye (CardOpeningSequence.cpp), tears it and reveals its cards (CardOpeningReveal.cpp).
/// The cards are the player's from the moment that the tearing starts.
class CardOpeningSequence : public CSingleton<CardOpeningSequence> {
public:
    using State = EPackOpeningState;

    void ReadyingCardPack(Item* item);
    void OpenScreen(ECollectionPackType collectionPackType);
    void OnPressFinishGetCard();
    bool IsActive() const { return m_IsScreenActive; }
    bool IsReadying() const { return m_IsReadyingToOpen; }
    State GetState() const { return m_StateIndex; }
    const CardPackRoll& GetRoll() const { return m_Roll; }

    /// The wrapper. It rests at its parent's origin, and its tearing is scrubbed.
    Ref<Node> m_CardPackMesh;
    Ref<ClipPlayer> m_CardPackAnimator;
    std::function<void(EItemType)> m_DressPack;
    /// A sibling of the wrapper, where the front item is held.
    Ref<Node> m_StartLerpTransform;
    /// Holds the cards.
    Ref<Node> m_CardOpeningUIGroup;
    Ref<Node> m_NewCardIcon;
    Ref<Node> m_HighValueCardIcon;
    Ref<Node> m_FinishButton;
    Ref<ClipPlayer> m_CardOpeningRotateToFrontAnim;
    std::vector<Ref<Card3dUIGroup>> m_Card3dUIList;
    std::vector<Ref<ClipPlayer>> m_CardAnimList;
    std::vector<Ref<Node>> m_ShowAllCardPosList;
    Ref<CardOpeningSequenceUI> m_CardOpeningSequenceUI;
    Ref<ParticleEmitter> m_OpenPackVFX;
    float m_HighValueCardThreshold = 10;

private:
    void WhenCreated() override;
    void Update() override;

    void ReadPress();
    void UpdateReadying();
    void PlacePack();
    void StartCanceling();
    void FinishCanceling();
    void Finish();
    void LeaveOpening();
    static void SetViewDarkened(bool isDarkened);
    static void SetSurroundingsShown(bool isShown);

    void UpdateReveal();
    void GoTo(State state);
    void InitOpenSequence();
    void Tear();
    void Unwrap();
    void Turn();
    void ShowFirstCard();
    void WaitOnCard();
    void SlideToNextCard();
    void LayOut();
    void MarkNewCards();
    void ScrubPack(float step);
    void PresentCard();
    void Celebrate(Node& icon);
    void ShowValue(int index);
    void ShowValueIfPlain(int index);
    void HideIcons();
    bool IsHighValue(int index) const { return m_Roll.m_CardValueList[index] >= m_HighValueCardThreshold; }
    int CardCount() const { return int(m_Roll.m_RolledCardDataList.size()); }

    bool m_IsScreenActive = false;
    bool m_IsReadyingToOpen = false;
    bool m_IsCanceling = false;
    float m_LerpPosTimer = 0;
    Ref<Item> m_CurrentItem;

    /// A press in this frame: the end of a tap, or a beat of a held button.
    bool m_IsAutoFire = false;
    bool m_IsAutoFireKeydown = false;
    float m_AutoFireTimer = 0;

    CardPackRoll m_Roll;
    /// Which cards get the new-card reveal.
    std::vector<bool> m_IsNewlList;
    State m_StateIndex = State::Begin;
    float m_StateTimer = 0;
    /// How far the wrapper is torn, 0..1.
    float m_Slider = 0;
    /// The next card, in the states that go through them all.
    int m_TempIndex = 0;
    int m_CurrentOpenedCardIndex = 0;
    int m_ValuedCardCount = 0;
    float m_TotalCardValue = 0;
    bool m_IsGetHighValueCard = false;
    RoutineHandle m_DelayToState;
};
