/*
 * Plays an AnimatorGraph with one current state per layer. Each Advance takes at most one
 * transition per layer, moves the layer's clock and collects events, then Show rebuilds the pose
 * from rest if anything changed. Play, CrossFade and SetTrigger can enter states from outside.
 * m_IsPoseStale ties these paths together: it says that the nodes lag behind the states.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"

#include <algorithm>

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph) : m_Graph(std::move(graph)) {}

// The nodes go back to rest while the old bindings still exist. Layers point into the old graph,
// so they are cleared before it is released, and the empty list makes Bind run again. Parameters
// are kept.
void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph) {
    m_Pose.StopFades();
    m_Pose.ResetToRest();
    m_Pose.WriteAll();
    m_Pose = {};
    m_Layers.clear();
    m_Graph = std::move(graph);
    m_IsPoseStale = true;
}

// Put off until first use, when the nodes below have been built.
void Animator::Bind() {
    if (!m_Graph || !m_Layers.empty()) return;
    for (const AnimatorLayer& graph : m_Graph->layers) {
        // A layer without states gets no entry, so Layer::State always has one to return.
        if (graph.states.empty()) continue;
        Layer& layer = m_Layers.emplace_back(Layer{&graph});
        for (const auto& state : graph.states) layer.bindings.push_back(m_Pose.Bind(state.clip, GetNode()));
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    for (auto& [known, stored] : m_Parameters) {
        if (known != name) continue;
        stored = value;
        return;
    }
    m_Parameters.emplace_back(name, value);
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& [known, stored] : m_Parameters) {
        if (known == name) return stored;
    }
    // An unknown parameter reads as 0, so a bool or trigger that was never set counts as false.
    return 0;
}

void Animator::SetTrigger(std::string_view name) {
    SetFloat(name, 1);
    // An inactive node gets no Advance, so the transition is taken here and its fade cut short.
    if (GetNode().IsActiveInHierarchy()) return;
    Bind();
    for (Layer& layer : m_Layers) TakeTransition(layer);
    m_Pose.StopFades();
    Show();
}

void Animator::Play(std::string_view state, float fraction) { EnterOnAllLayers(state, 0, fraction); }

void Animator::CrossFade(std::string_view state, float seconds) {
    // Without Advance a fade would never progress, so the change is immediate.
    EnterOnAllLayers(state, IsActiveAndEnabled() ? seconds : 0, 0);
}

bool Animator::IsInState(std::string_view state) const {
    // False for every state until Bind has filled the layers.
    return std::ranges::any_of(m_Layers, [&](const Layer& layer) { return layer.State().clip.Name() == state; });
}

void Animator::EnterOnAllLayers(std::string_view state, float fadeSeconds, float fraction) {
    Bind();
    bool isKnown = false;
    for (Layer& layer : m_Layers) isKnown |= Enter(layer, state, fadeSeconds, fraction);
    if (!isKnown) Log::Error("'{}' has no animation state '{}'.", GetNode().Name(), state);
    Show();
}

bool Animator::Enter(Layer& layer, std::string_view state, float fadeSeconds, float fraction) {
    const auto& states = layer.graph->states;
    const auto next = std::ranges::find_if(states, [&](const auto& known) { return known.clip.Name() == state; });
    if (next == states.end()) return false;
    // Fades both the old and the new bindings, as either may move something the other does not.
    // This call must come before layer.state changes.
    m_Pose.StartFade(layer.bindings[layer.state], fadeSeconds);
    layer.state = next - states.begin();
    layer.elapsed = fraction * next->clip.Length();
    m_Pose.StartFade(layer.bindings[layer.state], fadeSeconds);
    m_IsPoseStale = true;
    return true;
}

bool Animator::Holds(const When& condition, const Layer& layer) const {
    switch (condition.test) {
        case When::Test::Above: return GetFloat(condition.parameter) > condition.value;
        case When::Test::Below: return GetFloat(condition.parameter) < condition.value;
        case When::Test::Equals:
        // The exact comparison works because SetTrigger stores 1 and When::Trigger expects 1.
        case When::Test::Trigger: return GetFloat(condition.parameter) == condition.value;
        // Stays true on later laps of a looping clip: with 2 seconds, a clock at 4.1 is set back
        // to 2.1, still past one length.
        case When::Test::Finished: return layer.elapsed >= layer.State().clip.Length();
    }
    return false;
}

void Animator::TakeTransition(Layer& layer) {
    const auto isTrigger = [](const When& condition) { return condition.test == When::Test::Trigger; };
    const std::string& current = layer.State().clip.Name();
    for (const auto& [from, to, conditions, fadeSeconds] : layer.graph->transitions) {
        if (!from.empty() && from != current) continue;
        if (!std::ranges::all_of(conditions, [&](const When& condition) { return Holds(condition, layer); })) continue;
        // Without this, a condition that stays true would restart the current state on every step.
        if (from.empty() && to == current && std::ranges::none_of(conditions, isTrigger)) continue;

        for (const When& condition : conditions) {
            // Layers share the parameters, so the first layer to use a trigger hides it from those
            // after it.
            if (isTrigger(condition)) ResetTrigger(condition.parameter);
        }
        if (!Enter(layer, to, fadeSeconds, 0)) Log::Error("'{}' has no animation state '{}'.", GetNode().Name(), to);
        return;
    }
}

void Animator::Advance(float seconds) {
    Bind();
    seconds *= m_Speed;
    std::vector<std::string> events;
    for (Layer& layer : m_Layers) {
        TakeTransition(layer);
        const auto& [clip, speedParameter, speedScale] = layer.State();
        const float speed = speedScale * (speedParameter.empty() ? 1 : GetFloat(speedParameter));
        const float before = std::exchange(layer.elapsed, layer.elapsed + seconds * speed);
        // A clip held at its end no longer changes its time, so the nodes are not rewritten for
        // it.
        m_IsPoseStale |= clip.TimeAfter(before) != clip.TimeAfter(layer.elapsed);
        if (m_OnEvent) clip.CollectEvents(before, layer.elapsed, events);
        // The clock of a clip that runs for hours stays small, and so exact.
        if (clip.IsLooping() && layer.elapsed > 2 * clip.Length()) layer.elapsed -= clip.Length();
    }
    m_IsPoseStale |= m_Pose.AdvanceFades(seconds);
    // While culled the flag stays set, so the first step afterwards shows the current pose.
    if (m_IsPoseStale && !m_IsCulled) Show();
    // Handlers run after the loop because they may call back into this animator and change its
    // layers.
    for (const std::string& event : events) m_OnEvent(event);
}

void Animator::Show() {
    m_IsPoseStale = false;
    m_Pose.ResetToRest();
    for (const Layer& layer : m_Layers) {
        const Clip& clip = layer.State().clip;
        m_Pose.Mix(clip, layer.bindings[layer.state], clip.TimeAfter(layer.elapsed));
    }
    m_Pose.WriteAll();
}

void Animator::Reset() {
    m_Parameters.clear();
    for (Layer& layer : m_Layers) {
        layer.state = 0;
        layer.elapsed = 0;
    }
    m_Pose.StopFades();
    // Nothing is written to the nodes here; WhenEnabled does that when the flag is set.
    m_IsPoseStale = true;
}

void Animator::WhenEnabled() {
    // Step drops inactive components from its list, so each enabling has to wake it again.
    Wake();
    if (m_IsPoseStale) Show();
}

void Animator::WhenDisabled() {
    if (!GetNode().IsActiveInHierarchy()) Reset();
}
