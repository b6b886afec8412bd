/*
 * Runs the opening of a torn pack as a state machine. Each frame UpdateReveal adds to the state's
 * timer and calls the function of the current state, which moves on through GoTo once its time,
 * its count of cards or a press allows. The states share m_StateTimer and m_TempIndex, and GoTo
 * zeroes both, so nothing kept in them outlives a change of state. Cards and values come from
 * m_Roll, which must be filled before Begin.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/cards/CardOpeningSequenceUI.h"
#include "game/frame/CGameManager.h"
#include "game/frame/SoundManager.h"
#include "game/player/CameraController.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InteractionPlayerController.h"

// From the first tear to the cards laid out, one function a state.
namespace {

using Player = InteractionPlayerController;

// In slider units a second, so a steady pull reaches kTornAt after 0.3 / 0.39, about 0.77 seconds.
constexpr float kTearSpeed = 0.39f;
/// How far the player tears; the rest comes off by itself.
constexpr float kTornAt = 0.3f;
/// The foil crinkles, ever higher, each time that it has torn this much further.
constexpr float kCrinkleStep = 0.04f;

// Seconds.
constexpr float kCardInterval = 0.05f;
constexpr float kTurnDelay = 0.15f;
// A plain card's value appears at the first time, and the card itself is presented at the second;
// both count from the start of the same state.
constexpr float kFirstValueDelay = 0.45f, kFirstCardDelay = 0.8f;
constexpr float kNextValueDelay = 0.3f, kNextCardDelay = 0.5f;
constexpr float kCelebration = 0.9f;
constexpr float kAdmiration = 1;

// With this option on, the pack opens as if the button were held, except that a high-value card
// still waits for a press.
bool IsAuto() { return CGameManager::Instance()->m_OpenPacAutoNextCard; }

// Volume and pitch creep up with the card's place in the pack: index 5 plays at 0.605 and 1.01.
void PlayRevealSound(int variant, int cardIndex) {
    SoundManager::PlayAudio(fmt::format("SFX_CardReveal{}", variant), 0.6f + 0.001f * float(cardIndex),
                            1 + 0.002f * float(cardIndex));
}

}  // namespace

void CardOpeningSequence::UpdateReveal() {
    m_StateTimer += Time::Delta();
    switch (m_StateIndex) {
        // Nothing to do here, and presses are ignored: the delayed call made in Celebrate leads on
        // to ShowingCard.
        case State::Celebrating: return;
        case State::Begin: return InitOpenSequence();
        case State::Tearing: return Tear();
        case State::Unwrapping: return Unwrap();
        case State::Turning: return Turn();
        case State::FirstCard: return ShowFirstCard();
        case State::ShowingCard: return WaitOnCard();
        case State::NextCard: return SlideToNextCard();
        case State::LayingOut: return LayOut();
        case State::MarkingNewCards: return MarkNewCards();
        case State::Admiring:
            if (m_StateTimer >= kAdmiration) GoTo(State::Done);
            return;
        case State::Done:
            if (m_IsAutoFire) GoTo(State::Finishing);
            return;
        case State::Finishing: return Finish();
    }
}

// Entering LayingOut has its one-time effects here, because LayOut itself runs again for each
// card.
void CardOpeningSequence::GoTo(State state) {
    m_StateIndex = state;
    m_StateTimer = 0;
    m_TempIndex = 0;
    m_FinishButton->SetActive(state == State::Done);
    if (state != State::LayingOut) return;
    Player::RemoveToolTip(EGameAction::NextCard);
    SoundManager::PlayAudio("SFX_PercStarJingle3", 0.6f);
    SoundManager::PlayAudio("SFX_Gift", 0.6f);
}

void CardOpeningSequence::InitOpenSequence() {
    m_Slider = 0;
    m_CardPackMesh->SetActive(true);
    ScrubPack(0);
    m_CardOpeningUIGroup->SetActive(true);
    m_CardOpeningRotateToFrontAnim->Play("CardOpenSeq0_Idle");
    HideIcons();

    const Player& player = *Player::Instance();
    player.m_CameraController->ActiveOutliner(false);
    player.m_InputTooltipListDisplay->ActivePlayerControls(false);
    Player::RemoveToolTip(EGameAction::CancelOpenPack);
    Player::AddToolTip(EGameAction::OpenPack, true);
    // This comes last because ScrubPack may already have moved the timer and the index, and
    // Tearing has to start with both at 0.
    GoTo(State::Tearing);
}

// Meanwhile the cards come on one by one inside the wrapper, which spreads the work of printing them.
void CardOpeningSequence::ScrubPack(float step) {
    // The clamp lets the slider reach exactly 1, which Unwrap waits for. A step of 0 keeps the
    // tear where it is and still lets the cards come on.
    m_Slider = Clamp01(m_Slider + step);
    m_CardPackAnimator->Scrub("PackOpenAnim", m_Slider);
    // At most one card comes on in a frame, so when frames are longer than the interval the cards
    // come at the frame rate.
    if (m_StateTimer < kCardInterval || m_TempIndex >= CardCount()) return;
    m_StateTimer = 0;
    m_Card3dUIList[m_TempIndex++]->SetVisibility(true);
}

// The tear advances just while the button is held, fires or is replaced by the auto option;
// letting go leaves it where it is.
void CardOpeningSequence::Tear() {
    const bool isPulled = m_IsAutoFire || m_IsAutoFireKeydown || IsAuto();
    // Counted before and after the scrub to notice a step being crossed: from 0.07 to 0.09 the
    // count goes from 2 to 3, and the crinkle plays at pitch 0.98. The very first movement goes
    // from 0 to 1 and is heard too.
    const int crinkles = CeilToInt(m_Slider / kCrinkleStep);
    ScrubPack(isPulled ? kTearSpeed * Time::Delta() : 0);
    if (CeilToInt(m_Slider / kCrinkleStep) > crinkles)
        SoundManager::PlayAudio("SFX_FoilCrinkle", 0.5f, 0.8f + 2 * m_Slider);
    if (m_Slider < kTornAt) return;
    m_OpenPackVFX->Play();
    SoundManager::PlayAudio("SFX_OpenPack", 0.6f);
    SoundManager::PlayAudio("SFX_BoxOpen", 0.5f);
    GoTo(State::Unwrapping);
}

// Needs no button: the slider gains 1 a second, so the rest from 0.3 takes about 0.7 seconds.
void CardOpeningSequence::Unwrap() {
    ScrubPack(Time::Delta());
    if (m_Slider < 1) return;
    Player::RemoveToolTip(EGameAction::OpenPack);
    // Each press turns the next card, until they are laid out; then the pad's highlight is on "Collect".
    Player::AddToolTip(EGameAction::NextCard);
    // The index began again at 0 on entering this state, and slow frames may not have reached the
    // last card, so all are shown before the turn.
    for (int i = 0; i < CardCount(); ++i) m_Card3dUIList[i]->SetVisibility(true);
    // An empty roll skips the card states, which index into the lists without checking for a first
    // card.
    GoTo(CardCount() > 0 ? State::Turning : State::Finishing);
}

void CardOpeningSequence::Turn() {
    const bool isHurried = m_IsAutoFire || IsAuto();
    if (!isHurried && m_StateTimer < kTurnDelay) return;
    if (isHurried) PlayRevealSound(1, 0);
    m_CardOpeningRotateToFrontAnim->Play("CardOpenSeq1_RotateToFront");
    GoTo(State::FirstCard);
}

// The value test passes in every frame after its time; ShowValue ignores the repeats.
void CardOpeningSequence::ShowFirstCard() {
    if (m_StateTimer >= kFirstValueDelay) ShowValueIfPlain(0);
    if (m_StateTimer >= kFirstCardDelay) PresentCard();
}

void CardOpeningSequence::WaitOnCard() {
    // The auto option passes over plain and new cards, but stops at a high-value one until a
    // press.
    if (!m_IsAutoFire && (!IsAuto() || m_IsGetHighValueCard)) return;
    PlayRevealSound(Random::Int(1, 4), m_CurrentOpenedCardIndex);
    HideIcons();
    m_CardAnimList[m_CurrentOpenedCardIndex]->Play("OpenCardSlideExit");
    m_CardOpeningSequenceUI->HideSingleCardValue();
    m_IsGetHighValueCard = false;
    GoTo(State::NextCard);
}

void CardOpeningSequence::SlideToNextCard() {
    const int next = m_CurrentOpenedCardIndex + 1;
    // The next card's value appears 0.2 seconds before the change of card. After the last card,
    // next equals CardCount() and there is no value to show.
    if (m_StateTimer >= kNextValueDelay && next < CardCount()) ShowValueIfPlain(next);
    if (m_StateTimer < kNextCardDelay) return;

    m_Card3dUIList[m_CurrentOpenedCardIndex]->SetVisibility(false);
    m_CurrentOpenedCardIndex = next;
    if (next < CardCount()) return PresentCard();
    GoTo(State::LayingOut);
}

void CardOpeningSequence::PresentCard() {
    // Tested before newness, so a card that is both gets the high-value icon and also holds up the
    // auto option.
    if (IsHighValue(m_CurrentOpenedCardIndex)) {
        SoundManager::PlayAudio("SFX_FinalizeCard", 0.6f, 1.2f);
        m_IsGetHighValueCard = true;
        Celebrate(*m_HighValueCardIcon);
    } else if (m_IsNewlList[m_CurrentOpenedCardIndex]) {
        SoundManager::PlayAudio("SFX_CardReveal0", 0.6f);
        Celebrate(*m_NewCardIcon);
    } else {
        GoTo(State::ShowingCard);
    }
}

void CardOpeningSequence::Celebrate(Node& icon) {
    m_CardAnimList[m_CurrentOpenedCardIndex]->Play("OpenCardNewCard");
    icon.SetActive(true);
    ShowValue(m_CurrentOpenedCardIndex);
    GoTo(State::Celebrating);
    // The handle is kept so that OnPressFinishGetCard and Finish can stop the call; otherwise it
    // could pull a later state back to ShowingCard.
    m_DelayToState = CallLater(kCelebration, [this] { GoTo(State::ShowingCard); });
}

// The others keep their value for their own moment.
void CardOpeningSequence::ShowValueIfPlain(int index) {
    if (!IsHighValue(index) && !m_IsNewlList[index]) ShowValue(index);
}

void CardOpeningSequence::ShowValue(int index) {
    // Callers repeat this every frame, and without the check the total would grow each time. Cards
    // are valued in order: after index 2 the count is 3, and further calls for 2 return here.
    if (index < m_ValuedCardCount) return;
    m_ValuedCardCount = index + 1;
    m_TotalCardValue += m_Roll.m_CardValueList[index];
    m_CardOpeningSequenceUI->ShowSingleCardValue(m_Roll.m_CardValueList[index]);
}

void CardOpeningSequence::HideIcons() {
    m_NewCardIcon->SetActive(false);
    m_HighValueCardIcon->SetActive(false);
}

void CardOpeningSequence::LayOut() {
    if (m_StateTimer < kCardInterval) return;
    m_StateTimer = 0;
    // Moves the card's node away from its resting pose; Finish puts it back for the next pack.
    m_CardAnimList[m_TempIndex]->GetNode().MatchPose(*m_ShowAllCardPosList[m_TempIndex]);
    m_Card3dUIList[m_TempIndex]->SetVisibility(true);
    m_CardAnimList[m_TempIndex]->Play("OpenCardFinalReveal");
    // Relies on at least one card, which Unwrap makes sure of. The total is complete by now, since
    // each card was valued on its way past.
    if (++m_TempIndex < CardCount()) return;
    m_CardOpeningSequenceUI->StartShowTotalValue(m_TotalCardValue, m_Roll.m_HasFoilCard);
    GoTo(State::MarkingNewCards);
}

void CardOpeningSequence::MarkNewCards() {
    // One card a frame. Reads isNew from the roll and not m_IsNewlList, so the marks appear even
    // when the new-card reveal is switched off in the options.
    m_Card3dUIList[m_TempIndex]->m_NewCardIndicator->SetActive(m_Roll.m_RolledCardDataList[m_TempIndex].isNew);
    if (++m_TempIndex == CardCount()) GoTo(State::Admiring);
}
