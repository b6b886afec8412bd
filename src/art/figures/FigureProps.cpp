/*
 * Builds the bag and card models and hangs them from a figure's hands, and adds two particle
 * effects as children of a person's node. Each model is shaped in its own space, and the Add
 * functions supply the offset and tilt that fit it to the hand. An effect node starts inactive and
 * its emitters play when enabled, so the caller runs an effect by activating the returned node.
 */
#include "art/figures/FigureProps.h"

#include "art/Svg.h"
#include "art/figures/Anatomy.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"

namespace art {
namespace {

using anatomy::Oblong;
using anatomy::Oval;

void ModelBag(MeshBuilder& b) {
    constexpr Vec3 kSize{0.1f, 0.28f, 0.26f};
    constexpr float kTop = kSize.y / 2;
    b.Box({}, kSize, Lighter(kCardboard, 0.25f));
    b.Tile({0, kTop + 0.002f, 0}, {kSize.x - 0.012f, kSize.z - 0.012f}, Darker(kCardboard, 0.55f));
    // Yaws of 90 and 270 turn local +z to the two broad sides, at x = 0.05 and -0.05. The steps of
    // 0.002 keep disc and star out of the plane below them.
    for (float yaw : {90.f, 270.f}) {
        const auto side = b.At({}, {0, yaw, 0});
        const float face = kSize.x / 2;
        b.Patch({0, -0.01f, face + 0.002f}, Oval({0.08f, 0.08f}, 10), kTeal);
        b.Patch({0, -0.01f, face + 0.004f}, StarOutline(0.058f, 0.027f), kGold);
    }
    for (float yaw : {90.f, 270.f}) {
        const auto side = b.At({0, kTop, 0}, {0, yaw, 0});
        // The outline climbs the outside of the handle and returns down the inside, leaving a
        // strip 0.013 wide. Both turns lie in the plane x = 0, back to back, so that each side has
        // a face.
        b.Patch({},
                {{-0.06f, 0},
                 {-0.035f, 0.09f},
                 {0.035f, 0.09f},
                 {0.06f, 0},
                 {0.047f, 0},
                 {0.026f, 0.077f},
                 {-0.026f, 0.077f},
                 {-0.047f, 0}},
                kWalnut);
    }
}

// It stands on its origin, with its back towards +z.
void ModelCard(MeshBuilder& b) {
    const std::vector<Vec2> outline = Oblong({-0.036f, 0}, {0.036f, 0.1f});
    b.Patch({}, outline, kPaper);
    b.Patch({0, 0, 0.0005f}, Oblong({-0.031f, 0.005f}, {0.031f, 0.095f}), kPlum);
    b.Patch({0, 0.05f, 0.001f}, {{-0.018f, 0}, {0, -0.026f}, {0.018f, 0}, {0, 0.026f}}, kGold);
    // After the half turn, the 0.0005 step leads towards -z, so the picture rises from the front
    // just as the plum panel does from the back.
    const auto front = b.At({}, {0, 180, 0});
    b.Patch({}, outline, kPaper);
    b.Patch({0, 0, 0.0005f}, Oblong({-0.03f, 0.04f}, {0.03f, 0.094f}), kFire);
}

ParticleEmitter& AddEmitter(Node& effect, Vec3 centre, Vec3 size) {
    auto& emitter = effect.AddChild("Particles", centre).Add<ParticleEmitter>();
    emitter.playWhenEnabled = true;
    emitter.boxSize = size;
    return emitter;
}

Node& AddHiddenEffect(Node& person, const char* name) {
    Node& effect = person.AddChild(name);
    // Switched off before any emitter is added, so that playWhenEnabled does not start one early.
    effect.SetActive(false);
    return effect;
}

}  // namespace

Node& AddShoppingBag(const Figure& figure) {
    // The handle ends 0.14 + 0.09 above the bag's middle, which puts its top 0.06 below the hand's
    // origin, among the fingers.
    return AddModel(*figure.handL, "ShoppingBag", Cached("ShoppingBag", ModelBag), {0, -0.29f, 0});
}

// With the fingers forward a hand's +z is up, so a card that is pitched by 90 stands upright.
Node& AddFanGrip(const Figure& figure) {
    return figure.handL->AddChild("FanGrip", {0.01f, -0.07f, 0.025f}, Euler(115, 0, 0));
}

Node& AddSingleCard(const Figure& figure) {
    // Pitched by 130, the card leans 40 degrees from upright, against 25 for the fan grip's 115.
    const Model& card = Cached("HeldCard", ModelCard);
    return AddModel(*figure.handR, "HeldCard", card, {-0.01f, -0.08f, 0.01f}, {130, 0, 0});
}

Node& AddSmell(Node& person) {
    static const Sprite wisp = Svg(64, 64).Curve("M32 58 C14 46 50 40 32 30 C16 21 46 15 33 6", kWhite, 6).ToSprite();
    static const Sprite fly =
        Svg(32, 32).Ellipse(9, 11, 7, 5, kPaper).Ellipse(23, 11, 7, 5, kPaper).Circle(16, 19, 8, kInk).ToSprite();
    Node& effect = AddHiddenEffect(person, "Smell");
    // The return type is spelled out because a lambda would otherwise return by value, and the
    // settings made below would go to a copy.
    const auto addLoop = [&](float height, Vec3 box, float rate, ParticleEmitter::Range size) -> ParticleEmitter& {
        ParticleEmitter& emitter = AddEmitter(effect, {0, height, 0}, box);
        emitter.loop = emitter.followNode = true;
        emitter.rate = rate;
        emitter.size = size;
        emitter.lifetime = {1.2f, 1.8f};
        emitter.speed = {0.15f, 0.3f};
        emitter.spread = 20;
        return emitter;
    };
    addLoop(1.05f, {0.5f, 0.8f, 0.5f}, 6, {0.55f, 0.8f}).colors = {Rgb(0x8FB339, 0.5f), Rgb(0xA8B545, 0.45f)};

    ParticleEmitter& wisps = addLoop(1.5f, {0.8f, 0.4f, 0.8f}, 5, {0.2f, 0.28f});
    wisps.sprite = wisp;
    wisps.colors = {Rgb(0x6E9A23), Rgb(0x8FB339)};

    ParticleEmitter& flies = addLoop(1.7f, {0.5f, 0.2f, 0.5f}, 2.5f, {0.04f, 0.05f});
    flies.sprite = fly;
    flies.spread = 180;
    return effect;
}

Node& AddFreshness(Node& person) {
    static const Sprite bubble =
        Svg(64, 64).Circle(32, 32, 27, Alpha(kWhite, 0.25f)).Stroke(kWhite, 4).Circle(22, 22, 6, kWhite).ToSprite();
    Node& effect = AddHiddenEffect(person, "Freshness");
    const auto addBurst = [&](const Sprite& sprite, std::vector<Color> colors) {
        ParticleEmitter& emitter = AddEmitter(effect, {0, 1.2f, 0}, {0.5f, 1, 0.5f});
        emitter.sprite = sprite;
        emitter.colors = std::move(colors);
        // Each emitter gives 14 particles at once and about 8 * 1.5 = 12 more while it runs. The
        // upward gravity makes them rise, and drag slows them.
        emitter.burst = 14;
        emitter.rate = 8;
        emitter.duration = 1.5f;
        emitter.size = {0.08f, 0.18f};
        emitter.lifetime = {0.9f, 1.5f};
        emitter.drag = 2;
        emitter.gravity = {0, 0.5f, 0};
    };
    addBurst(ParticleEmitter::Sparkle(), {kWhite, kGold});
    addBurst(bubble, {Rgb(0xBFEFFF), Rgb(0x8FDCF0)});
    return effect;
}

}  // namespace art
