/*
 * Moves and ages a list of particles in Update and hands the view one eye-facing quad for each in
 * Submit, which leaves their motion alone. Emit adds to the list, up to the limit, and Update
 * removes those whose lifetime is over. With followNode, particles live in the node's space and
 * are placed in the world at Submit; otherwise Emit places them once, so the flag must not change
 * while any are flying.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace {

constexpr int kPictureSide = 64;
constexpr float kFadingShare = 0.35f;

// A white picture whose opacity is given over -1..1.
TexturePtr Shape(float (*opacity)(Vec2)) {
    // The work may run on another thread, so it holds only the function pointer and its own
    // bitmap.
    return Texture::MadeAside(kPictureSide, kPictureSide, [opacity] {
        Bitmap bitmap(kPictureSide, kPictureSide);
        for (int y = 0; y < kPictureSide; ++y) {
            for (int x = 0; x < kPictureSide; ++x) {
                // Taken at pixel centres: column 0 gives 0.5 * 2 / 64 - 1 = -0.984 and column 63
                // gives 0.984.
                const Vec2 place = (Vec2(x, y) + 0.5f) * (2.0f / kPictureSide) - 1.0f;
                bitmap.At(x, y) = Pixel::From(kWhite.WithAlpha(opacity(place)));
            }
        }
        return bitmap;
    });
}

const MaterialPtr& Glow() {
    static const MaterialPtr glow = Material::Unlit();
    glow->blend = BlendMode::Additive;
    return glow;
}

}  // namespace

Sprite ParticleEmitter::SoftDot() {
    static const TexturePtr dot = Shape([](Vec2 p) { return 1 - glm::smoothstep(0.2f, 1.0f, glm::length(p)); });
    return dot;
}

Sprite ParticleEmitter::Sparkle() {
    // The opacity is 0 where the two square roots add up to 1.1 and reaches 1 at 0.9, which gives
    // four points with a narrow soft edge.
    static const TexturePtr star =
        Shape([](Vec2 p) { return (1.1f - std::sqrt(std::abs(p.x)) - std::sqrt(std::abs(p.y))) * 5; });
    return star;
}

void ParticleEmitter::Play() {
    m_IsEmitting = rate > 0;
    m_Elapsed = 0;
    m_Owed = 0;
    Emit(burst);
}

void ParticleEmitter::Emit(int count) {
    const Node& node = GetNode();
    for (int i = 0; i < count && Count() < maxParticles; ++i) {
        const Vec3 start = Vec3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})} * boxSize;
        const Vec3 velocity = DrawDirection() * Draw(speed);
        m_Particles.push_back({.position = followNode ? start : node.ToWorld(start),
                               .velocity = followNode ? velocity : node.Rotation() * velocity,
                               .color = colors.empty() ? kWhite : colors[m_Random() % colors.size()],
                               .age = 0,
                               .lifetime = Draw(lifetime),
                               .size = Draw(size),
                               .angle = spin.min == 0 && spin.max == 0 ? 0 : Draw({0, 360}),
                               .spin = Draw(spin)});
    }
}

void ParticleEmitter::WhenEnabled() {
    Drawable::WhenEnabled();
    // Emitters begin with the same default seed; the node's id sets them apart.
    m_Random.seed(m_Random() + GetNode().Id());
    if (playWhenEnabled) Play();
}

void ParticleEmitter::WhenDisabled() {
    Drawable::WhenDisabled();
    Stop();
    Clear();
}

void ParticleEmitter::Update() {
    const float delta = Time::Delta();
    for (Particle& particle : m_Particles) {
        // With followNode, gravity turns with the node. Dividing by the drag term cannot reverse
        // the velocity, however long the frame: drag 2 over 0.5 s halves it.
        particle.velocity = (particle.velocity + gravity * delta) / (1 + drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!m_IsEmitting) return;

    // The fraction carries over: rate 30 at 60 frames a second owes 0.5 a frame, so one is emitted
    // every second frame. Particles refused at the limit are not owed later.
    m_Owed += rate * delta;
    Emit(static_cast<int>(m_Owed));
    m_Owed -= std::floor(m_Owed);
    m_Elapsed += delta;
    m_IsEmitting = loop || m_Elapsed < duration;
}

void ParticleEmitter::Submit(RenderView& view) {
    if (m_Particles.empty()) return;
    m_List.Clear();
    m_List.SetMaterial(additive ? Glow() : nullptr);
    // One quad serves all particles; the list is a member because it must outlive this call.
    m_List.AddSprite(sprite ? sprite : SoftDot(), Vec2(-0.5f), Vec2(0.5f));

    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const Vec3 position = followNode ? GetNode().ToWorld(particle.position) : particle.position;
        const Mat4 toWorld = Compose(position, view.EyeRotation() * AngleAxis(particle.angle, kForward),
                                     Vec3(particle.size * Lerp(1, endScale, life)));
        // Full until 65% of the life is over: at life 0.825 the factor is 0.175 / 0.35 = 0.5.
        const float opacity = particle.color.a * Clamp01((1 - life) / kFadingShare);
        view.Add(m_List, toWorld, {.node = &GetNode(), .tint = particle.color.WithAlpha(opacity)});
    }
}

float ParticleEmitter::Draw(Range range) {
    return Lerp(range.min, range.max, std::generate_canonical<float, 24>(m_Random));
}

Vec3 ParticleEmitter::DrawDirection() {
    // An even draw of the cosine, not the angle, spreads directions evenly over the cap; 180
    // degrees gives the whole sphere.
    const float along = Draw({std::cos(Radians(spread)), 1});
    const float around = Draw({0, 2 * kPi});
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    return LookRotation(direction) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
}
