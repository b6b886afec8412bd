/*
 * Lends card faces from a pool, simplifies or hides them by distance and view, and passes
 * brightness on. `m_Card3dUIList` is the pool that `GetCardUI` searches and `Update` culls, while
 * `m_AllCard3dUIList` can also hold cards from elsewhere and serves the brightness. A lent card
 * counts as taken until its own `DisableCard` clears the mark and calls the static one here. The
 * static methods look the spawner up with `Find` and allow for its being gone.
 */
#include "game/cards/Card3dUISpawner.h"

#include "engine/core/Lists.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CardUI.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/persistence/ListLookup.h"
#include "game/player/InteractionPlayerController.h"

namespace {

constexpr int kSpareCards = 30;
constexpr size_t kCullLoopCountMaxPerFrame = 50;
// The last quality simplifies a card at any distance above 0.
constexpr float kSimplifyDistanceByQuality[] = {2.3f, 1.5f, 0};
constexpr float kHideDistance = 9;
constexpr float kFacingAwayAngle = 110;
constexpr float kAlwaysInViewDistance = 1;

}  // namespace

void Card3dUISpawner::WhenCreated() {
    for (Node* child : GetNode().Children()) {
        if (auto* card = child->Get<Card3dUIGroup>()) AddToPool(*card);
    }
    for (int i = 0; i < kSpareCards; ++i) AddCardPrefab();
    ReadSettings();
}

void Card3dUISpawner::WhenEnabled() { CEventManager::AddListener(this, &Card3dUISpawner::OnSettingUpdated); }

void Card3dUISpawner::WhenDisabled() { CEventManager::RemoveListener(this, &Card3dUISpawner::OnSettingUpdated); }

void Card3dUISpawner::ReadSettings() {
    // A wider view needs a looser limit: 0.75 is about 41 degrees off the centre, 0.35 about 70.
    m_DotCullLimit = Lerp(0.75f, 0.35f, CGameManager::Instance()->m_CameraFOVSlider);
    UpdateSimplifyCardDistance();
}

void Card3dUISpawner::UpdateSimplifyCardDistance() {
    const int quality = CGameManager::Instance()->m_QualitySettingIndex;
    // An index outside the table leaves the last distance in force, at first 2.
    if (IsIndexOf(kSimplifyDistanceByQuality, quality)) m_SimplifyCardDistance = kSimplifyDistanceByQuality[quality];
}

Card3dUIGroup& Card3dUISpawner::AddCardPrefab() {
    Card3dUIGroup& card = Spawn(m_Card3dUITemplate, &GetNode());
    card.GetNode().SetName(fmt::format("Card3dUIGrp_{}", m_SpawnedCardCount++));
    AddToPool(card);
    return card;
}

void Card3dUISpawner::AddToPool(Card3dUIGroup& card) {
    card.SetVisibility(false);
    m_Card3dUIList.push_back(card);
}

Card3dUIGroup* Card3dUISpawner::GetCardUI() {
    // A face goes down with whatever it lay on.
    std::erase_if(m_Card3dUIList, [](const Card3dUIGroup* card) { return !card; });
    const auto free = std::ranges::find_if(m_Card3dUIList, [](const Card3dUIGroup* card) { return !card->IsActive(); });
    Card3dUIGroup& card = free == m_Card3dUIList.end() ? AddCardPrefab() : **free;

    card.ShowInFull();
    // `ShowInFull` was called to undo the culling of the card's last use. From here on culling
    // applies again.
    card.m_IgnoreCulling = false;
    card.m_CardUI->SetFoilMaterialList(m_FoilMaterialWorldView);
    card.ActivateCard();
    card.SetVisibility(true);
    return &card;
}

void Card3dUISpawner::DisableCard(Card3dUIGroup* card3dUI) {
    card3dUI->SetVisibility(false);
    if (!Find()) return;
    // Back under the spawner, the card no longer goes down with what it lay on. The local pose is
    // reset after this because it is relative to the parent.
    card3dUI->GetNode().SetParent(&Find()->GetNode());
    for (Node* node : {&card3dUI->GetNode(), card3dUI->m_ScaleGrp.Get()}) {
        node->SetLocalPose({}, Quat());
        node->SetLocalScale(1);
    }
}

void Card3dUISpawner::AddCardToManager(Card3dUIGroup* card3dUI) {
    Card3dUISpawner* self = Find();
    if (!self || Contains(self->m_AllCard3dUIList, card3dUI)) return;
    self->m_AllCard3dUIList.push_back(card3dUI);
    // The card may arrive after the last change of brightness.
    card3dUI->m_CardUI->SetBrightness(self->m_Brightness);
}

void Card3dUISpawner::RemoveCardFromManager(Card3dUIGroup* card3dUI) {
    if (Card3dUISpawner* self = Find()) RemoveFirst(self->m_AllCard3dUIList, card3dUI);
}

void Card3dUISpawner::SetAllCardUIBrightness(float brightness) {
    Card3dUISpawner* self = Find();
    if (!self) return;
    self->m_Brightness = brightness;
    for (const Card3dUIGroup* card : self->m_AllCard3dUIList) card->m_CardUI->SetBrightness(brightness);
}

void Card3dUISpawner::Update() {
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    if (!player) return;

    const Vec3 body = player->m_WalkerCtrl->GetNode().Position();
    const size_t poolSize = m_Card3dUIList.size();
    // At most 50 visits, and no place twice in one frame: a pool of 120 is gone through in three
    // frames. An empty pool gets no visits, so the remainder below never divides by 0.
    for (size_t visits = std::min(poolSize, kCullLoopCountMaxPerFrame); visits > 0; --visits) {
        // `GetCardUI` may have shortened the list since the last frame.
        m_CullIndex %= poolSize;
        Card3dUIGroup* card = m_Card3dUIList[m_CullIndex++];
        if (card && card->IsActive() && !card->m_IgnoreCulling) Cull(*card, player->m_Cam->GetNode(), body);
    }
}

void Card3dUISpawner::Cull(Card3dUIGroup& card, const Node& eye, Vec3 body) const {
    const Vec3 position = card.m_ScaleGrp->Position();
    const float distance = Distance(position, body);

    const bool isFar = distance > m_SimplifyCardDistance;
    card.m_CardUI->SetFoilCullListVisibility(!isFar);
    if (isFar) {
        card.m_CardUI->SetFarDistanceCull();
    } else {
        card.m_CardUI->ResetFarDistanceCull();
    }

    // The limit lies 20 degrees beyond edge-on, so a card seen at a slant is not dropped too
    // early.
    const bool facesAway = Angle(card.m_ScaleGrp->Forward(), eye.Forward()) > kFacingAwayAngle;
    const bool isOffCentre = glm::dot(Normalized(position - eye.Position()), eye.Forward()) < m_DotCullLimit;
    // A card within 1 unit can reach into view though its centre lies outside, so the off-centre
    // test is waived there.
    const bool isHidden = distance > kHideDistance || facesAway || (distance > kAlwaysInViewDistance && isOffCentre);
    // Only the inner group is switched. The card itself stays lent, and a later visit can show it
    // again.
    card.m_CardUIAnimGrp->SetActive(!isHidden);
}
