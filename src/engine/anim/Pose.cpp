/*
 * Holds one channel per animated node property, shared by the clips that move it. Bind turns each
 * track into a channel index, Mix samples the tracks into channel values, and Write blends in a
 * running fade and sets the nodes. Nothing reaches a node before Write, so clips can be mixed in
 * turn, and the last one on a channel wins. Bindings stay valid because m_Channels only grows.
 */
#include "engine/anim/Pose.h"

#include "engine/core/Log.h"

namespace {

using Property = Clip::Property;

constexpr int kNoChannel = -1;

Vec4 Packed(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat Unpacked(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

Vec4 Blend(Property property, Vec4 from, Vec4 to, float t) {
    // Mixing a quaternion as four plain numbers would lose its unit length, so rotations take
    // their own path.
    return property == Property::Rotation ? Packed(Lerp(Unpacked(from), Unpacked(to), t)) : glm::mix(from, to, t);
}

/// A setter cannot be read, so it rests at its first key.
Vec4 RestValue(const Node& node, const Clip::Track& track) {
    switch (track.property) {
        case Property::Position: return {node.LocalPosition(), 0};
        case Property::Rotation: return Packed(node.LocalRotation());
        case Property::Scale: return {node.LocalScale(), 0};
        case Property::Value: break;
    }
    return {track.keys.front().value, 0};
}

Vec4 Sample(const Clip::Track& track, float time, Vec4 rest) {
    const Vec3 value = track.At(time);
    // A relative key is an offset from rest: rest x = 2 and a key of 0.5 give 2.5.
    if (track.property != Property::Rotation) return track.isRelative ? rest + Vec4(value, 0) : Vec4(value, 0);
    return Packed(track.isRelative ? Unpacked(rest) * Euler(value) : Euler(value));
}

}  // namespace

Pose::Binding Pose::Bind(const Clip& clip, Node& root) {
    Binding binding;
    for (const Clip::Track& track : clip.Tracks()) {
        Node* node = track.node.empty() ? &root : root.Find(track.node);
        if (!node) Log::Error("The clip '{}' finds no '{}' below '{}'.", clip.Name(), track.node, root.Name());
        // A missing node still takes a slot, since Mix pairs binding[i] with Tracks()[i].
        binding.push_back(node ? ChannelFor(*node, track) : kNoChannel);
    }
    return binding;
}

int Pose::ChannelFor(Node& node, const Clip::Track& track) {
    for (size_t i = 0; i < m_Channels.size(); ++i) {
        const Channel& known = m_Channels[i];
        if (known.node == &node && known.property == track.property && known.valueName == track.valueName)
            return int(i);
    }
    // Only the first track to reach a property reads its rest; later ones share it, even if a clip
    // has moved the node since.
    const Vec4 rest = RestValue(node, track);
    m_Channels.push_back({node, track.property, track.valueName, track.setter, rest, rest, rest});
    return int(m_Channels.size()) - 1;
}

void Pose::ResetToRest() {
    for (Channel& channel : m_Channels) channel.value = channel.rest;
}

void Pose::Mix(const Clip& clip, const Binding& binding, float time) {
    for (size_t i = 0; i < binding.size(); ++i) {
        if (binding[i] == kNoChannel) continue;
        Channel& channel = m_Channels[binding[i]];
        channel.value = Sample(clip.Tracks()[i], time, channel.rest);
    }
}

void Pose::StartFade(const Binding& binding, float seconds) {
    for (const int index : binding) {
        if (index == kNoChannel) continue;
        Channel& channel = m_Channels[index];
        // Starting from shown, not value, lets a new fade take over a running one without a jump.
        channel.fadeFrom = channel.shown;
        channel.fadeLeft = channel.fadeSeconds = seconds;
    }
}

void Pose::StopFades() {
    for (Channel& channel : m_Channels) channel.fadeLeft = 0;
}

bool Pose::AdvanceFades(float seconds) {
    bool wasFading = false;
    for (Channel& channel : m_Channels) {
        // Tested before the step, so the step that ends a fade still reports true and its final
        // value can be written.
        wasFading |= channel.fadeLeft > 0;
        channel.fadeLeft = std::max(channel.fadeLeft - seconds, 0.f);
    }
    return wasFading;
}

void Pose::Write(const Binding& binding) {
    for (const int index : binding) {
        if (index != kNoChannel) Write(m_Channels[index]);
    }
}

void Pose::WriteAll() {
    for (Channel& channel : m_Channels) Write(channel);
}

void Pose::Write(Channel& channel) {
    channel.shown = channel.value;
    if (channel.fadeLeft > 0) {
        // The old pose's share shrinks with time: 0.1 s left of 0.4 s gives 25% old and 75% new.
        channel.shown =
            Blend(channel.property, channel.value, channel.fadeFrom, channel.fadeLeft / channel.fadeSeconds);
    }
    Node* node = channel.node;
    if (!node) return;
    switch (channel.property) {
        case Property::Position: return node->SetLocalPosition(Vec3(channel.shown));
        case Property::Rotation: return node->SetLocalRotation(Unpacked(channel.shown));
        case Property::Scale: return node->SetLocalScale(Vec3(channel.shown));
        case Property::Value: return channel.setter(*node, channel.shown.x);
    }
}
