#pragma once

#include <random>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

// Small pictures that fly from a node and face the eye. They never draw on the game's random source.
class ParticleEmitter : public Drawable {
public:
    struct Range {
        float min, max;
    };

    // Emits the burst, then `rate` a second for `duration`, or until stopped if it loops.
    void Play();
    // Those already flying live on.
    void Stop() { m_IsEmitting = false; }
    void Clear() { m_Particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    int Count() const { return static_cast<int>(m_Particles.size()); }

    static Sprite SoftDot();
    static Sprite Sparkle();

    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;
    void Submit(RenderView& view) override;

    bool playWhenEnabled = false;
    bool loop = false;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    int maxParticles = 300;

    Vec3 boxSize{0};          // where they start, round the node
    Vec3 direction{0, 1, 0};  // in the node's space
    float spread = 180;       // degrees from the direction
    Range lifetime{0.6f, 1};
    Range speed{0.5f, 1};
    Range size{0.04f, 0.08f};
    Range spin{0, 0};  // degrees a second
    Vec3 gravity{0};
    float drag = 0;
    float endScale = 1;
    bool followNode = false;  // otherwise they stay behind when the node moves

    Sprite sprite;                                 // a soft dot if empty
    std::vector<Color> colors{Color(1, 1, 1, 1)};  // each takes one, and fades out at the end of its life
    bool additive = false;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float age, lifetime, size, angle, spin;
    };

    float Draw(Range range);
    Vec3 DrawDirection();

    std::vector<Particle> m_Particles;
    std::minstd_rand m_Random{std::minstd_rand::default_seed};
    DrawList m_List;
    bool m_IsEmitting = false;
    float m_Elapsed = 0;
    float m_Owed = 0;
};
