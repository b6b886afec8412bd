/*
 * Puts together the scene in which a card pack is torn open: a stage before the player's eyes, the
 * wrapper, the cards, the lights behind them and the screen overlay. Nothing here runs the
 * opening. BuildPackOpening makes a CardOpeningSequence, and the helpers build nodes and clips and
 * store them in its fields for it to use. Clips find their nodes by name, so the name in a clip
 * and the one given to AddChild must stay the same. Rays, banners, plates and marks play their
 * clips when their node is shown, so switching a node on is enough to start them.
 */
#include "scenes/shop/PackOpening.h"

#include "art/cards/CardProps.h"
#include "art/goods/Goods.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Kit.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/cards/CardOpeningSequenceUI.h"
#include "game/cards/CardViews.h"
#include "game/frame/effects/NodeEffects.h"
#include "game/player/InteractionPlayerController.h"
#include "scenes/screens/PadMenus.h"
#include "scenes/templates/Cards.h"

namespace scenes {
namespace {

// The view is 0.22 m high at the stage.
constexpr Vec3 kStagePosition{0, 0, 0.3f};
// The stack's scale while it is still wrapped and after it has turned to the front, and the scale
// that a single card's final reveal ends on.
constexpr float kWrappedScale = 0.9f, kShownScale = 1.2f, kLaidOutScale = 0.56f;
// Metres between neighbours in the stack, so that no two cards lie in one plane.
constexpr float kCardGap = 0.0009f;
/// The share of the tearing clip that the player pulls through.
constexpr float kTorn = 0.3f;

constexpr Color kWarmLight = Color::Hex(0xFFD98A);

void PlayWhenShown(Node& node, const Clip& clip) { node.Add<ClipPlayer>().Add(clip).m_PlayOnEnable = true; }

// An empty name in a clip means the node that has the ClipPlayer. The clip therefore overwrites
// the scale of the node given here, and a node that pops cannot keep a size of its own.
void PopWhenShown(Node& node) {
    static const Clip pop = Clip("Pop", 0.3f).UniformScale("", {{0, 0.3f}, {0.3f, 1, Ease::OutBack}});
    PlayWhenShown(node, pop);
}

// Returns the outer node and keeps the size on an inner one, so that a clip may scale the outer
// node freely. Leak's quad is 0.12 by 0.022, and a key of {2.6, 5, 1} makes it 0.312 by 0.11.
Node& AddLight(Node& parent, std::string name, Vec3 position, Vec2 size, const TexturePtr& shape, Color color,
               float foil = 0) {
    const MaterialPtr material = Material::Unlit(color, shape);
    material->blend = BlendMode::Additive;
    material->foil = foil;
    Node& light = parent.AddChild(std::move(name), position);
    Node& picture = light.AddChild("Light");
    picture.SetLocalScale({size, 1});
    picture.Add<MeshRenderer>(Mesh::Quad(), material).castShadow = false;
    return light;
}

// Rays that burst out from behind the cards and then turn slowly.
Node& AddRays(Node& parent, float size, Color color, float foil = 0) {
    // The last key is -360 rather than 0, so the loop closes without a jump, at 12 degrees a
    // second.
    static const Clip turn = Clip("Turn", 30).Loop().Rotation("", {{0, {0, 0, 0}}, {30, {0, 0, -360}, Ease::Linear}});
    Node& burst = parent.AddChild("Rays", {0, 0, 0.09f});
    // Popping and turning need a node each: the burst takes the scale, and its child takes the
    // rotation.
    PopWhenShown(burst);
    PlayWhenShown(AddLight(burst, "Turning", {}, Vec2(size), art::SunRays(), color, foil), turn);
    return burst;
}

// Sets the common look and returns the emitter, so that callers change afterwards what differs, as
// the scraps do with gravity and spread. A caller also decides how it starts: by setting
// playWhenEnabled, or by storing the emitter in the sequence.
ParticleEmitter& AddSparkles(Node& parent, Vec3 position, int burst, std::vector<Color> colors) {
    auto& sparkles = parent.AddChild("Sparkles", position).Add<ParticleEmitter>();
    sparkles.sprite = ParticleEmitter::Sparkle();
    sparkles.colors = std::move(colors);
    sparkles.burst = burst;
    sparkles.duration = 0.1f;
    sparkles.lifetime = {0.6f, 1.4f};
    sparkles.speed = {0.12f, 0.5f};
    sparkles.size = {0.005f, 0.018f};
    sparkles.spin = {-180, 180};
    sparkles.gravity = {0, -0.09f, 0};
    sparkles.drag = 2.2f;
    sparkles.endScale = 0.4f;
    sparkles.followNode = true;
    return sparkles;
}

// TearClip and AddWrapper both take the strip's node names from here, which keeps them matched.
std::string PieceName(int index) { return fmt::format("Strip{}", index); }

// The strip peels from left to right while the pack trembles and light leaks out; then the strip flies off in a flash,
// and the wrapper drops from the cards.
Clip TearClip() {
    // The clip lasts one second, so the share kTorn is also the time 0.3 in the keys below.
    Clip clip("PackOpenAnim", 1);
    for (int i = 0; i < art::kWrapperStripPieces; ++i) {
        // Piece 0 is at the right end, so the highest index starts first. With six pieces a step
        // would be 0.05: piece 5 would curl from 0 to 0.05, and piece 0 from 0.25 to 0.3, where
        // the player's pull ends.
        const float step = kTorn / art::kWrapperStripPieces, start = kTorn - step * float(i + 1);
        // Each piece is the parent of the one to its left, so these small turns add up along the
        // strip and roll it up.
        Clip::VectorKeys curl{{start, {0, 0, 0}}, {start + step, {0, -9, -13}, Ease::Linear}};
        // Piece 0 carries all the others, so it alone needs the keys for the flight.
        if (i == 0) curl.push_back({0.75f, {0, -30, -200}, Ease::OutQuad});
        clip.Rotation(PieceName(i), curl);
    }
    Clip::VectorKeys tremble{{0, {0, 0, 0}}};
    // The angle changes sign at each key and grows with i: 0.14, -0.28, 0.42 and so on, up to 1.82
    // degrees at i = 13. The next key, at kTorn, brings the wrapper back to rest.
    for (int i = 1; i < 14; ++i) tremble.push_back({kTorn * float(i) / 14, {0, 0, float(i % 2 ? i : -i) * 0.14f}});
    tremble.insert(tremble.end(), {{kTorn, {0, 0, 0}}, {0.6f, {0, 0, 0}}, {1, {0, 0, 9}, Ease::InQuad}});

    const float left = -art::kWrapperSize.x / 2;
    // Everything up to kTorn that follows the tear is linear, so that it keeps pace with the
    // curling pieces and the player's pull. At 0.15 the spark is at the wrapper's middle and the
    // leak a quarter of the width from the left end, which is the middle of the torn part. Piece 0
    // rests at the wrapper's corner, so its flight is an Offset; the lights rest at zero and take
    // a Position.
    return clip.Rotation("Wrapper", tremble)
        .Position("Wrapper", {{0.38f, {0, 0, 0}}, {0.95f, {0, -0.21f, 0}, Ease::InCubic}})
        .Offset(PieceName(0), {{kTorn, {0, 0, 0}}, {0.75f, {0.16f, 0.14f, 0}, Ease::OutQuad}})
        .UniformScale(PieceName(0), {{0.6f, 1}, {0.75f, 0}})
        .Position("Leak",
                  {{0, {left, art::kWrapperTearY, -0.012f}}, {kTorn, {0, art::kWrapperTearY, -0.012f}, Ease::Linear}})
        .Scale(
            "Leak",
            {{0, {0, 0, 1}}, {kTorn, {1, 1, 1}, Ease::Linear}, {0.38f, {2.6f, 5, 1}, Ease::OutQuad}, {0.6f, {3, 0, 1}}})
        .UniformScale("Spark", {{0, 0}, {0.02f, 1}, {kTorn, 1.4f}, {0.34f, 0}})
        .Position("Spark", {{0, {left, art::kWrapperTearY, -0.014f}},
                            {kTorn, {-left, art::kWrapperTearY, -0.014f}, Ease::Linear}})
        .UniformScale("Radiance",
                      {{0, 0}, {kTorn, 0.5f, Ease::InQuad}, {0.45f, 1.3f, Ease::OutCubic}, {1, 0, Ease::InQuad}})
        .Rotation("Radiance", {{0, {0, 0, 0}}, {1, {0, 0, -50}, Ease::Linear}});
}

void AddWrapper(CardOpeningSequence& opening, Node& stage) {
    // The body and the strip share this one material, and m_DressPack holds it too, so setting the
    // sprite once dresses the whole pack for the type being opened.
    const MaterialPtr print = Material::Unlit();
    print->foil = 0.22f;
    print->twoSided = true;
    opening.m_DressPack = [print](EItemType type) { print->SetSprite(art::PackFront(type)); };

    Node& pack = stage.AddChild("CardPack");
    Node& wrapper = pack.AddChild("Wrapper");
    wrapper.Add<MeshRenderer>(art::WrapperBody(), print).castShadow = false;
    Node* joint = &wrapper;
    for (int i = 0; i < art::kWrapperStripPieces; ++i) {
        const Vec3 corner{art::kWrapperSize.x / 2, art::kWrapperTearY, 0};
        // The joints form a chain that starts at the right corner. The first is placed in the
        // wrapper's space, each later one a piece's width to the left of its parent. The chain
        // thus hangs from the end that tears last.
        joint = &joint->AddChild(PieceName(i),
                                 i == 0 ? corner : Vec3(-art::kWrapperSize.x / art::kWrapperStripPieces, 0, 0));
        joint->Add<MeshRenderer>(art::WrapperStripPiece(i), print).castShadow = false;
    }
    // Leak and Spark need no position here, because the tearing clip keys theirs from time 0.
    AddLight(pack, "Leak", {}, {0.12f, 0.022f}, art::SoftGlow(), kWarmLight);
    AddLight(pack, "Spark", {}, {0.03f, 0.03f}, ParticleEmitter::Sparkle().texture, kWhite);
    AddLight(pack, "Radiance", {0, 0.04f, 0.07f}, {0.5f, 0.5f}, art::SunRays(), kWarmLight);
    opening.m_CardPackMesh = pack;
    opening.m_CardPackAnimator = pack.Add<ClipPlayer>().Add(TearClip());

    // The scraps hang on the stage and not on the wrapper, so they do not drop with it.
    ParticleEmitter& scraps = AddSparkles(stage, {0, art::kWrapperTearY, -0.015f}, 70,
                                          {art::kGold, art::kPaper, art::kCoral, Color::Hex(0x7FE8DC)});
    scraps.boxSize = {art::kWrapperSize.x, 0, 0};
    scraps.spread = 110;
    scraps.gravity = {0, -0.3f, 0};
    opening.m_OpenPackVFX = scraps;
}

// Each clip made here keys position, angles and scale, so nothing is left over from the clip
// before: after a final reveal, OpenCardDefaultPos brings the scale back from 0.56 to 1.
Clip MoverClip(std::string name, float seconds, Clip::VectorKeys position, Clip::VectorKeys angles,
               const Clip::FloatKeys& scale) {
    return Clip(std::move(name), seconds)
        .Position("Mover", position)
        .Rotation("Mover", angles)
        .UniformScale("Mover", scale);
}

void AddSlotClips(ClipPlayer& player) {
    const Vec3 rest{0};
    // Built once and added to each slot's player. OpenCardNewCard ends at z -0.012, where
    // OpenCardSlideExit starts, so the second can follow the first without a jump.
    // OpenCardFinalReveal starts at 110 degrees, past edge-on, so the face comes into view only
    // during the turn.
    static const Clip clips[] = {
        MoverClip("OpenCardDefaultPos", 0, {{0, rest}}, {{0, rest}}, {{0, 1}}),
        MoverClip("OpenCardNewCard", 0.9f,
                  {{0, rest}, {0.22f, {0, 0, -0.04f}, Ease::OutCubic}, {0.9f, {0, 0, -0.012f}}},
                  {{0, rest}, {0.22f, {-6, 24, 3}, Ease::OutCubic}, {0.55f, {3, -14, -2}}, {0.9f, rest}}, {{0, 1}}),
        MoverClip("OpenCardSlideExit", 0.45f, {{0, {0, 0, -0.012f}}, {0.45f, {-0.27f, 0.02f, -0.02f}, Ease::InQuad}},
                  {{0, rest}, {0.45f, {0, -25, 24}, Ease::InQuad}}, {{0, 1}}),
        MoverClip("OpenCardFinalReveal", 0.4f, {{0, {0, -0.02f, 0}}, {0.4f, rest, Ease::OutCubic}},
                  {{0, {0, 110, 0}}, {0.4f, rest, Ease::OutBack}}, {{0, 0.2f}, {0.4f, kLaidOutScale, Ease::OutBack}}),
    };
    for (const Clip& clip : clips) player.Add(clip);
}

void AddCardSlot(CardOpeningSequence& opening, Node& stack, int index) {
    // Nested nodes keep the movements apart: Depth holds the place in the stack, Slot has the
    // player but is not moved by its clips, and Mover takes their keys. Index 3 is the middle, so
    // seven cards run from -0.0027 to 0.0027, with index 0 nearest the eye once the stack faces
    // front.
    Node& slot = stack.AddChild("Depth", {0, 0, kCardGap * float(index - 3)}).AddChild("Slot");
    Card3dUIGroup& card = BuildCardFace(slot.AddChild("Mover").AddChild("PackCard"));
    card.m_CardUIAnimGrp->Get<CardRenderer>()->m_IsShowpiece = true;

    Node& mark = card.GetNode().AddChild("NewMark", {0.024f, 0.056f, -0.003f}, Euler(0, 0, -8));
    Image& plate = kit::Box(kit::WorldCanvas(mark, "NewMarkCanvas", {80, 34}, 0.00045f), Theme::kCoral, 17).Fill();
    kit::Text(plate.Border(3, kWhite), "NEW", kit::kTitle).FontSize(22).SetColor(kWhite).Fill({8, 0});
    PopWhenShown(mark);
    card.m_NewCardIndicator = mark;

    AddSlotClips(slot.Add<ClipPlayer>());
    // This list, the clip players and the places in AddCards are filled in the same order, so one
    // index means the same card in all three.
    opening.m_Card3dUIList.push_back(card);
    opening.m_CardAnimList.push_back(slot.Get<ClipPlayer>());
}

void AddCards(CardOpeningSequence& opening, Node& stage) {
    Node& group = stage.AddChild("OpenedCards");
    AddLight(group, "Halo", {0, 0, 0.12f}, {0.42f, 0.36f}, art::SoftGlow(), art::kPlum * 0.4f);
    Node& stack = group.AddChild("Stack");
    opening.m_CardOpeningUIGroup = group;
    // The stack waits with its faces turned away. The second clip begins in exactly the pose that
    // the first one holds, so the change between them does not show.
    opening.m_CardOpeningRotateToFrontAnim =
        stack.Add<ClipPlayer>()
            .Add(Clip("CardOpenSeq0_Idle").Rotation("", {{0, {0, 180, 0}}}).UniformScale("", {{0, kWrappedScale}}))
            .Add(Clip("CardOpenSeq1_RotateToFront", 0.55f)
                     .Rotation("", {{0, {0, 180, 0}}, {0.55f, {0, 0, 0}, Ease::InOutCubic}})
                     .UniformScale("", {{0, kWrappedScale}, {0.55f, kShownScale, Ease::OutBack}}));

    // Four over three.
    for (int i = 0; i < CardPackRoll::kCardsInPack; ++i) {
        AddCardSlot(opening, stack, i);
        // The upper columns are -1.5 to 1.5, so x runs from -0.0915 to 0.0915; cards 4 to 6 get
        // -1, 0 and 1, which centres them below.
        const float column = i < 4 ? float(i) - 1.5f : float(i) - 5;
        opening.m_ShowAllCardPosList.push_back(group.AddChild("Place", {0.061f * column, i < 4 ? 0.042f : -0.039f, 0}));
    }
}

// A banner beside the card, which brings its light on the stage with it.
Node& AddFanfare(Widget& overlay, Node& light, const std::string& term, std::string_view icon, Color color) {
    Image& banner = kit::Chip(overlay)
                        .SetColor(color)
                        .Border(3, kWhite)
                        .Rounded()
                        .Pad({22, 8})
                        .At(Anchor::Center, {360, 150})
                        .Named(term);
    kit::Icon(banner, icon, 30, Theme::TextOn(color));
    kit::Text(banner, term, kit::kTitle).SetColor(Theme::TextOn(color));
    PopWhenShown(banner);

    // The light starts dark because the banner is returned hidden. After that the banner's
    // triggers switch it, so whoever shows or hides the banner need not know about the light.
    light.SetActive(false);
    auto& triggers = banner.GetNode().Add<EventTriggers>();
    triggers.WhenEnabledEvent.Add(&light, [&light] { light.SetActive(true); });
    triggers.WhenDisabledEvents.Add(&light, [&light] { light.SetActive(false); });
    return banner.Hidden();
}

void AddFanfares(CardOpeningSequence& opening, Node& stage, Widget& overlay) {
    Node& fresh = stage.AddChild("NewCardLight");
    AddRays(fresh, 0.42f, art::kTeal * 0.8f);
    // A larger z is farther from the eye: the sparkles at 0.03 start behind the cards, but before
    // the rays at 0.09.
    AddSparkles(fresh, {0, 0, 0.03f}, 35, {art::kPaper, Color::Hex(0x7FE8DC)}).playWhenEnabled = true;
    opening.m_NewCardIcon = AddFanfare(overlay, fresh, "New card!", "sparkle", Theme::kTeal);

    Node& precious = stage.AddChild("HighValueLight");
    AddRays(precious, 0.7f, art::kGold);
    ParticleEmitter& shower = AddSparkles(precious, {0, 0, 0.03f}, 110, {art::kGold, kWhite, kWarmLight});
    // Unlike the single burst for a new card, this one goes on at its rate for as long as the
    // light is shown.
    shower.playWhenEnabled = shower.loop = true;
    shower.rate = 30;
    shower.boxSize = {0.12f, 0.14f, 0};
    opening.m_HighValueCardIcon = AddFanfare(overlay, precious, "Valuable find!", "trophy", Theme::kGold);
}

// Hands back two things: the plate through the reference, for showing and hiding, and the label as
// the result, for writing the amount.
Label& AddValuePlate(Widget& parent, Ref<Node>& plate, const std::string& term, float y) {
    Image& chip = kit::Chip(parent).Border(2, Theme::kGold).Rounded().Pad({24, 8}).At(Anchor::Bottom, {0, y});
    kit::Text(chip, term, kit::kStrong).SetColor(Theme::kPaper);
    PopWhenShown(chip);
    plate = chip;
    return kit::Value(chip, {}, kit::kTitle).SetColor(Theme::kGold);
}

void AddOverlay(CardOpeningSequence& opening, Node& stage) {
    // The canvas belongs to the sequence's node and not to the stage, so the overlay does not sway
    // with the cards.
    Canvas& canvas = kit::Screen(opening.GetNode(), "PackOverlay", kit::Layer::Hud, 20);
    AddFanfares(opening, stage, canvas);
    Button& finish = kit::PrimaryButton(canvas, "Collect", "check").Width(170).At(Anchor::Bottom, {300, 30});
    opening.m_FinishButton = finish.OnClick(opening, &CardOpeningSequence::OnPressFinishGetCard);
    NavigateWhileShown(finish.GetNode(), nullptr, &finish);

    auto& values = canvas.GetNode().Add<CardOpeningSequenceUI>();
    Widget& group = kit::Group(canvas, "Values");
    values.m_ScreenGrp = group;
    values.m_CardValueText = AddValuePlate(group, values.m_CardValueTextGrp, "Value", 38);
    values.m_TotalCardValueText = AddValuePlate(group, values.m_TotalCardValueTextGrp, "Pack value", 28);
    values.m_FoilRainbowGlowingBG = AddRays(stage, 0.7f, kWhite * 0.7f, 1);
    opening.m_CardOpeningSequenceUI = values;
}

}  // namespace

void BuildPackOpening(Node& root) {
    // The player's rig must already exist with its goods slots filled, since neither the
    // controller nor the list is checked.
    const Node& frontSlot = *FindComponent<InteractionPlayerController>()->m_HoldCardPackPosList.front();
    auto& opening = root.AddChild("CardOpeningSequence").Add<CardOpeningSequence>();

    // It never stands still, so that foil glints.
    Node& stage = frontSlot.Parent()->AddChild("PackStage", kStagePosition);
    // The first and last keys are equal, which makes the loop seamless.
    PlayWhenShown(stage, Clip("Sway", 5).Loop().Rotation("", {{0, {2, -6, 0}}, {2.5f, {-2, 6, 0}}, {5, {2, -6, 0}}}));
    // The slot marks the foot of a held pack, so half the wrapper's height is added to reach its
    // middle. Taking off the stage's position turns the result into the stage's space: x stays
    // 0.2, while z goes from 0.85 to 0.55.
    const Vec3 heldMiddle = frontSlot.LocalPosition() + kUp * art::kWrapperSize.y / 2.f;
    opening.m_StartLerpTransform = stage.AddChild("PackStart", heldMiddle - kStagePosition, frontSlot.LocalRotation());

    AddWrapper(opening, stage);
    AddCards(opening, stage);
    AddOverlay(opening, stage);
}

}  // namespace scenes
