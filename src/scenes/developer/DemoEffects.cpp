/*
 * Describes particle effects as functions that fill a node, and wraps them for two uses.
 * `AddBurst` makes one emitter, and the four effects combine and tune its results. `Once` turns an
 * effect into a demo entry that plays a sound and destroys its node after a while, and `Looping`
 * turns one into a template for the pool whose emitters keep going.
 */
#include "scenes/developer/DemoEffects.h"

#include "art/Svg.h"
#include "engine/platform/Locale.h"
#include "engine/render/ParticleEmitter.h"
#include "game/frame/SoundManager.h"

namespace scenes {
namespace {

using namespace art;

// Has to outlast the longest particle, or it would vanish in mid-air: confetti lives for up to 2
// seconds.
constexpr float kEffectSeconds = 2.5f;

// Size and speed are upper bounds, and the lower ones are fractions of them. The puffs of an
// explosion, with 0.65 and 2, range from 0.39 to 0.65 in size and from 0.8 to 2 in speed. The
// emitter is returned so that callers can replace these defaults.
ParticleEmitter& AddBurst(Node& effect, const Sprite& sprite, std::vector<Color> colors, int count, float size,
                          float speed) {
    // An effect may call this twice, as the explosion does, but needs one `DrawOnTop`.
    effect.GetOrAdd<DrawOnTop>();
    auto& emitter = effect.AddChild("Particles").Add<ParticleEmitter>();
    emitter.playWhenEnabled = emitter.followNode = true;
    emitter.sprite = sprite;
    emitter.colors = std::move(colors);
    emitter.burst = count;
    emitter.size = {size * 0.6f, size};
    emitter.speed = {speed * 0.4f, speed};
    emitter.spin = {-180, 180};
    emitter.drag = 3;
    return emitter;
}

void AddExplosion(Node& effect) {
    // Static, so the drawing is made at the first call and shared by the later copies of the
    // effect.
    static const Sprite puff =
        Svg(64, 64).Circle(24, 36, 18, kWhite).Circle(40, 38, 16, kWhite).Circle(34, 24, 16, kWhite).ToSprite();
    AddBurst(effect, puff, {kCoral, kGold, kBad}, 16, 0.65f, 2).endScale = 0.3f;
    AddBurst(effect, ParticleEmitter::Sparkle(), {kPaper, kGold}, 10, 0.35f, 3.5f);
}

void AddSlash(Node& effect) {
    static const Sprite arc = Svg(128, 128).Path("M10 104 Q24 14 118 20 Q44 38 10 104 Z", kWhite).ToSprite();
    ParticleEmitter& cuts = AddBurst(effect, arc, {kWhite, Lighter(kTeal, 0.4f)}, 4, 1.6f, 0.2f);
    cuts.lifetime = {0.4f, 0.6f};
    cuts.spin = {400, 600};
    AddBurst(effect, ParticleEmitter::Sparkle(), {kWhite}, 8, 0.3f, 3);
}

void AddStars(Node& effect) {
    static const Sprite star = Svg(64, 64).Star(32, 34, 28, 13, kWhite).Stroke(kInk, 3).ToSprite();
    AddBurst(effect, star, {kGold, kPaper}, 22, 0.45f, 5).gravity = {0, -2, 0};
}

void AddConfetti(Node& effect) {
    static const Sprite slip = Svg(32, 32).Rect(9, 2, 14, 28, kWhite, 3).ToSprite();
    ParticleEmitter& slips = AddBurst(effect, slip, {kTeal, kCoral, kGold, kPaper, kWind}, 70, 0.22f, 7);
    slips.spread = 50;
    slips.gravity = {0, -3.5f, 0};
    slips.lifetime = {1.2f, 2};
}

class PlaysOnce : public Component {
    void WhenStarted() override {
        SoundManager::PlayAudio("SFX_WhipSoft", 0.5f);
        CallLater(kEffectSeconds, [this] { GetNode().Destroy(); });
    }
};

// The term is translated when the list is built, not when the effect is played.
EffectsDemo::Effect Once(const char* term, void (*add)(Node&)) {
    return {Tr(term), [add](Node& node) -> Node& {
                node.SetName("Effect");
                add(node);
                // Added after the emitters, and `GetNode` leads back to the effect's own node,
                // which is what the template returns.
                return node.Add<PlaysOnce>().GetNode();
            }};
}

// The template keeps the bare pointer to the name and may run much later, so pass a literal.
Template<Node> Looping(const char* name, void (*add)(Node&)) {
    return [name, add](Node& node) -> Node& {
        node.SetName(name);
        add(node);
        // Goes over the emitters that `add` has just made, so it has to follow that call. The
        // burst count becomes the rate: 4 for the arcs of a slash and 8 for its sparkles.
        for (ParticleEmitter* emitter : node.GetAllInChildren<ParticleEmitter>()) {
            emitter->loop = true;
            emitter->rate = float(emitter->burst);
        }
        return node;
    };
}

}  // namespace

std::vector<EffectsDemo::Effect> DemoEffects() {
    return {Once("Stars", AddStars), Once("Confetti", AddConfetti), Once("Explosion", AddExplosion),
            Once("Slash", AddSlash)};
}

PoolFXDataAsset PooledEffects() {
    PoolFXDataAsset asset;
    asset.m_SlashHitFXTemplate = Looping("PooledSlash", AddSlash);
    asset.m_ExplosionFXTemplate = Looping("PooledExplosion", AddExplosion);
    return asset;
}

}  // namespace scenes
