/*
 * Builds the card binder: a book with hinged covers and three pages, aim targets for the pockets,
 * a price plate and a backdrop for close-ups. BuildAlbum creates the controller and hands it to
 * the player, then each helper adds its parts and stores them in the controller's fields. Movement
 * is described as clips and state graphs, which respond to named triggers. The names of nodes,
 * states and triggers therefore have to agree between the clips, the graphs and the code that
 * fires them.
 */
#include "scenes/shop/Album.h"

#include "art/cards/CardProps.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Kit.h"
#include "game/cards/AlbumIndex.h"
#include "game/cards/BinderPageGrp.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CardFace.h"
#include "game/cards/CardOpeningSequenceUI.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/cards/CollectionBinderUI.h"
#include "game/cards/InteractableCard3d.h"
#include "game/frame/effects/ImageFadeInOut.h"
#include "game/player/InteractionPlayerController.h"
#include "scenes/screens/AlbumOverlay.h"
#include "scenes/templates/Cards.h"

namespace scenes {
namespace {

using Album = CollectionBinderFlipAnimCtrl;

// Length of the hinge and page clips alike, which keeps covers, spine and leaves in step.
constexpr float kTurnSeconds = 0.5f;
// Yaw in degrees of a left half folded over onto the right; 0 is lying open. The right leaf uses
// the opposite sign.
constexpr float kShut = -180;
/// How far a page lies behind the one on show, as it turns and when it is tucked away.
constexpr float kUnder = 0.006f, kTucked = 0.012f;

// The model must give its node a MeshRenderer, as it is used at once to turn the shadow off.
Node& AddPart(Node& parent, const std::string& name, const art::Model& model) {
    Node& part = art::AddModel(parent, name, model);
    part.Get<MeshRenderer>()->castShadow = false;
    return part;
}

// Two keys of yaw about the hinge. Equal angles are useful too: they hold a part still for the
// whole clip, so nothing is left over from the state before.
Clip::VectorKeys Swing(float fromYaw, float toYaw, float start = 0, float end = kTurnSeconds) {
    return {{start, {0, fromYaw, 0}}, {end, {0, toYaw, 0}}};
}

// The book opens once it is nearly up, and shuts at once.
Clip::VectorKeys Opening(float shutYaw) { return Swing(shutYaw, 0, 0.15f); }
// Done after 0.3 of the clip's 0.5 seconds. HideCardAlbum takes 0.55, so when both start together
// the book is shut before it is out of sight.
Clip::VectorKeys Shutting(float shutYaw) { return Swing(0, shutYaw, 0, 0.3f); }

// Each hinge gets a graph of its own, because the angle differs: -180 for the front cover and -90
// for the spine. OpenBinder is the only trigger; no transition leads to CollectionBookClose, so
// going back to it means playing that state by name.
Animator& AddHinge(Node& part, float shutYaw) {
    const auto graph = std::make_shared<AnimatorGraph>();
    graph->AddLayer()
        .State(Clip("CollectionBookClose", kTurnSeconds).Rotation("", Shutting(shutYaw)))
        .State(Clip("Open", kTurnSeconds).Rotation("", Opening(shutYaw)))
        .Go(AnimatorLayer::kAny, "Open", {When::Trigger("OpenBinder")}, 0);
    return part.Add<Animator>(graph);
}

// Depth changes between 0.2 and 0.3 seconds, around the middle of the turn, when the moving leaf
// stands about on edge and the swap between front and back shows least. The paths must match the
// nodes that AddPage names.
Clip PageClip(std::string name, Clip::VectorKeys left, Clip::VectorKeys right, float fromDepth, float toDepth) {
    return Clip(std::move(name), kTurnSeconds)
        .Rotation("LeftLeaf", std::move(left))
        .Rotation("RightLeaf", std::move(right))
        .Position("Joint", {{0.2f, {0, 0, fromDepth}}, {0.3f, {0, 0, toDepth}}});
}

// A leaf has only a front. The sheet that turns is the right leaf of one page, back to back with the left of the next.
std::shared_ptr<AnimatorGraph> PageGraph() {
    const Clip::VectorKeys flat = Swing(0, 0);
    const auto graph = std::make_shared<AnimatorGraph>();
    AnimatorLayer& layer = graph->AddLayer();
    // Going forward, the page on show plays GoLeft, its right leaf swinging from 0 to 180, while
    // the next plays ComeFromRight, its left leaf swinging from -180 to 0. Halfway they are at 90
    // and -90, so they stay half a turn apart and look like one sheet. Going back mirrors this.
    // The tucked states have equal keys at both ends and so take their place at once.
    layer.State(PageClip("BinderClose", Shutting(kShut), flat, 0, 0))
        .State(PageClip("Open", Opening(kShut), flat, 0, 0))
        .State(PageClip("ComeFromRight", Swing(kShut, 0), flat, kUnder, 0))
        .State(PageClip("ComeFromLeft", flat, Swing(-kShut, 0), kUnder, 0))
        .State(PageClip("GoLeft", flat, Swing(0, -kShut), 0, kUnder))
        .State(PageClip("GoRight", Swing(0, kShut), flat, 0, kUnder))
        .State(PageClip("TuckedRight", Swing(kShut, kShut), flat, kTucked, kTucked))
        .State(PageClip("TuckedLeft", flat, Swing(-kShut, -kShut), kTucked, kTucked));

    const auto go = [&](std::initializer_list<const char*> sources, const char* trigger, const char* target) {
        for (const char* source : sources) layer.Go(source, target, {When::Trigger(trigger)}, 0);
    };
    go({AnimatorLayer::kAny}, "CloseBinder", "BinderClose");
    go({AnimatorLayer::kAny}, "OpenBinder", "Open");
    go({AnimatorLayer::kAny}, "SetHideNextIdle", "TuckedRight");
    go({AnimatorLayer::kAny}, "SetHidePreviousIdle", "TuckedLeft");
    // What a trigger does depends on the state a page is in. GoNextPage sends the page on show to
    // the left and brings in the one waiting at the right, so both can be given the same trigger;
    // a page tucked at the left has no transition for it and stays. A page that has just gone
    // right can come straight back without being tucked first.
    go({"Open", "ComeFromRight", "ComeFromLeft"}, "GoNextPage", "GoLeft");
    go({"Open", "ComeFromRight", "ComeFromLeft"}, "GoPreviousPage", "GoRight");
    go({"TuckedRight", "GoRight"}, "GoNextPage", "ComeFromRight");
    go({"TuckedLeft", "GoLeft"}, "GoPreviousPage", "ComeFromLeft");
    return graph;
}

Card3dUIGroup& AddPocket(Node& leaf, Vec3 position) {
    Card3dUIGroup& card = BuildCardFace(leaf.AddChild("PocketCard", position));
    card.SetLocalScale(Vec3(art::kPocketScale));
    // A pocket shows the card's front only.
    card.m_CardBackMesh->SetActive(false);

    const Vec3 below{0, -kCardSize.y * art::kPocketScale / 2 - 0.014f, 0};
    Canvas& canvas = kit::WorldCanvas(card.GetNode().AddChild("Count", below), "CountCanvas", {140, 28}, 0.0007f);
    card.m_CardCountText = kit::Value(canvas, {}, kit::kTitle).FontSize(24).SetColor(Theme::kPaper).Fill();
    return card;
}

BinderPageGrp& AddPage(Node& book, const std::shared_ptr<AnimatorGraph>& graph) {
    auto& page = book.AddChild("Page").Add<BinderPageGrp>();
    page.m_Joint = page.GetNode().AddChild("Joint");
    // The left leaf comes first, so m_CardList holds all its pockets before those of the right,
    // row by row. With three columns, for example, i = 4 would be column 1 of row 1, counted from
    // 0.
    for (const float side : {-1.f, 1.f}) {
        Node& leaf = AddPart(*page.m_Joint, side < 0 ? "LeftLeaf" : "RightLeaf", art::BinderLeaf(side));
        for (int i = 0; i < art::kPocketColumns * art::kPocketRows; ++i)
            page.m_CardList.push_back(
                AddPocket(leaf, art::PocketPosition(side, i % art::kPocketColumns, i / art::kPocketColumns)));
    }
    // Added once the joint and leaves that its clips move are in place. All pages share one graph,
    // but each has its own animator.
    page.m_Anim = page.GetNode().Add<Animator>(graph);
    return page;
}

void AddBook(Album& album) {
    Node& book = album.GetNode().AddChild("Book");
    // Used by both clips, so that hiding ends exactly where showing begins.
    const Vec3 away{-0.19f, -0.56f, 0}, tilt{50, 0, -8};
    album.m_ShowHideAnim = book.Add<ClipPlayer>()
                               .Add(Clip("ShowCardAlbum", 0.55f)
                                        .Position("", {{0, away}, {0.45f, {0, 0, 0}, Ease::OutCubic}})
                                        .Rotation("", {{0, tilt}, {0.55f, {0, 0, 0}, Ease::OutCubic}}))
                               .Add(Clip("HideCardAlbum", 0.55f)
                                        .Position("", {{0, {0, 0, 0}}, {0.55f, away, Ease::InCubic}})
                                        .Rotation("", {{0, {0, 0, 0}}, {0.55f, tilt, Ease::InCubic}}));

    AddPart(book, "BackCover", art::BinderCover(1));
    // The spine turns half as far as the cover, which brings it upright between the two when the
    // book is shut. The back cover has no hinge and stays put.
    album.m_BookAnim = AddHinge(AddPart(book, "FrontCover", art::BinderCover(-1)), kShut);
    album.m_BinderThicknessAnim = AddHinge(AddPart(book, "Spine", art::BinderSpine()), kShut / 2);
    const auto graph = PageGraph();
    // Enough for the page on show and one tucked away on either side.
    for (int i = 0; i < 3; ++i) album.m_BinderPageGrpList.push_back(AddPage(book, graph));
}

// The targets hang on the album and not on the leaves, so they do not swing along when a page
// turns. A pocket's place in m_InteractableCard3dList is its number less one.
void AddAimTargets(Album& album) {
    for (int i = 0; i < AlbumIndex::kCardsOnPage; ++i) {
        Node& node = album.GetNode().AddChild(fmt::format("AlbumPocket{}", i + 1));
        node.SetLayer("UI");
        // A little larger than the card in its pocket, by 0.008 each way, and a trigger, so it can
        // be aimed at without pushing anything.
        node.Add<BoxCollider>(Vec3(kCardSize * art::kPocketScale + 0.008f, 0.004f)).SetTrigger();
        auto& pocket = node.Add<InteractableCard3d>();
        pocket.m_CollectionBinderFlipAnimCtrl = album;
        pocket.m_GameActionInputDisplayList = {EGameAction::ViewAlbumCard};
        pocket.m_HighlightGameObj = AddPart(node, "Highlight", art::PocketHighlight());
        pocket.m_HighlightGameObj->SetActive(false);
        album.m_InteractableCard3dList.push_back(pocket);
    }
    album.m_InteractableCardFollowTransform = album.GetNode().AddChild("ReturnPoint");
    // The same scale as a card in its pocket, so that a card coming back ends at the right size.
    album.m_InteractableCardFollowTransform->SetLocalScale(art::kPocketScale);
}

void AddPricePopup(Album& album, Node& eye) {
    auto& popup = album.GetNode().AddChild("CardPricePopup").Add<CardPricePopupUI>();
    Node& group = popup.GetNode().AddChild("Price", {0, 0.08f, 0.05f}, Yaw(180));
    Image& plate = kit::Chip(kit::WorldCanvas(group, "PriceCanvas", {240, 50}, 0.00065f)).SetColor(Theme::kInk);
    plate.Border(2, Theme::kGold).Rounded().Pad({16, 4});
    popup.m_PriceText = kit::Value(plate, {}, kit::kTitle).SetColor(Theme::kGold);
    popup.m_UIGrp = group;
    popup.m_TargetLookAt = eye;
    // Only the inner group is switched off. The popup's own node stays active, so its component
    // can show the group again.
    group.SetActive(false);
    album.m_CardPricePopupUI = popup;
}

// Between a card in close-up and the binder.
void AddCloseUpBackdrop(Album& album, Node& closeUp) {
    // Hangs on the player's close-up point and not on the book, so it stays behind the held card
    // wherever the binder moves.
    Canvas& canvas = kit::WorldCanvas(closeUp.AddChild("Backdrop", {0, 0, 0.06f}), "CloseUpBackdrop", {1600, 800});
    Image& shade = kit::Box(canvas, Theme::kInk.WithAlpha(0.93f)).Fill();
    album.m_BlackBGFade = shade.GetNode().Add<ImageFadeInOut>();
    album.m_BlackBGFade->m_Image = shade;
}

}  // namespace

// The player controller must exist, with its camera and close-up point already set, as all three
// are dereferenced here.
void BuildAlbum(Node& root) {
    InteractionPlayerController& player = *FindComponent<InteractionPlayerController>();
    Node& node = root.AddChild("Album");
    node.Add<DrawOnTop>();
    Album& album = node.Add<Album>();
    player.m_CollectionBinderFlipAnimCtrl = album;

    AddBook(album);
    AddAimTargets(album);
    AddPricePopup(album, player.m_Cam->GetNode());
    AddCloseUpBackdrop(album, *player.m_HoldCardCloseUpPos);
    // Searched for, not created, so the pack opening has to be built earlier.
    album.m_CardOpeningSequenceUI = FindComponent<CardOpeningSequenceUI>();
    album.m_CollectionBinderUI = BuildAlbumOverlay(root, album);
}

}  // namespace scenes
