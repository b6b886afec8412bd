#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/Pose.h"

#include <string_view>

/// Runs an `AnimatorGraph` on the nodes below it. What no current state moves is at rest.
/// Deactivating the node resets parameters and states; disabling the component only freezes it.
/// `SetTrigger` and `Play` also work on a hidden node, and pose it at once.
class Animator : public Animated {
public:
    explicit Animator(std::shared_ptr<const AnimatorGraph> graph = nullptr);

    float m_Speed = 1;
    /// While set, states and events go on but no node is moved: for figures that nobody sees.
    bool m_IsCulled = false;
    std::function<void(const std::string& name)> m_OnEvent;

    /// Also to be called after the nodes below were replaced.
    void SetGraph(std::shared_ptr<const AnimatorGraph> graph);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return int(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Jumps to `fraction` of a state, on whichever layers have it. With `m_Speed` 0 this scrubs.
    void Play(std::string_view state, float fraction = 0);
    void CrossFade(std::string_view state, float seconds);
    bool IsInState(std::string_view state) const;

    void Advance(float seconds) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct Layer {
        const AnimatorLayer* graph;
        std::vector<Pose::Binding> bindings = {};
        size_t state = 0;
        float elapsed = 0;

        const AnimatorLayer::StateInfo& State() const { return graph->states[state]; }
    };

    void Bind();
    void Reset();
    bool Holds(const When& condition, const Layer& layer) const;
    void TakeTransition(Layer& layer);
    bool Enter(Layer& layer, std::string_view state, float fadeSeconds, float fraction);
    void EnterOnAllLayers(std::string_view state, float fadeSeconds, float fraction);
    void Show();

    std::shared_ptr<const AnimatorGraph> m_Graph;
    std::vector<Layer> m_Layers;
    std::vector<std::pair<std::string, float>> m_Parameters;
    Pose m_Pose;
    bool m_IsPoseStale = true;
};
