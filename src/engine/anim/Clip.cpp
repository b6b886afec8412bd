/*
 * Builds keyframed clips and samples them. The track builders end in Add, which sorts the keys as
 * the binary search in Track::At requires. TimeAfter and CollectEvents turn playing time into a
 * place in the clip and the events passed. Copies share their data, so building on one changes
 * them all.
 */
#include "engine/anim/Clip.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace {

Clip::VectorKeys Widened(const Clip::FloatKeys& keys) {
    Clip::VectorKeys widened;
    for (const auto& key : keys) widened.push_back({key.time, Vec3(key.value), key.ease});
    return widened;
}

}  // namespace

// Holds the first value before the first key and the last after the last. Between 0 at 0 s and 10
// at 2 s, a linear ease gives 2.5 at 0.5 s. Of keys with equal times the later wins, and the
// divisor is never zero.
Vec3 Clip::Track::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Vec3>::time);
    if (next == keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == keys.end()) return last->value;
    return last->value + (next->value - last->value) * Eased(next->ease, InverseLerp(last->time, next->time, time));
}

Clip::Clip(std::string name, float seconds) : m_Data(std::make_shared<Data>()) {
    m_Data->name = std::move(name);
    m_Data->length = seconds;
}

Clip& Clip::Add(Track track) {
    if (track.keys.empty()) return *this;
    std::ranges::stable_sort(track.keys, {}, &Keyframe<Vec3>::time);
    m_Data->tracks.push_back(std::move(track));
    return *this;
}

Clip& Clip::Loop() {
    m_Data->isLooping = true;
    return *this;
}

Clip& Clip::Position(std::string node, VectorKeys keys) {
    return Add({std::move(node), Property::Position, std::move(keys)});
}

Clip& Clip::Offset(std::string node, VectorKeys keys) {
    return Add({std::move(node), Property::Position, std::move(keys), true});
}

Clip& Clip::Rotation(std::string node, VectorKeys keys) {
    return Add({std::move(node), Property::Rotation, std::move(keys)});
}

Clip& Clip::Turn(std::string node, VectorKeys keys) {
    return Add({std::move(node), Property::Rotation, std::move(keys), true});
}

Clip& Clip::Scale(std::string node, VectorKeys keys) {
    return Add({std::move(node), Property::Scale, std::move(keys)});
}

Clip& Clip::UniformScale(std::string node, const FloatKeys& keys) { return Scale(std::move(node), Widened(keys)); }

Clip& Clip::Value(std::string node, std::string valueName, const FloatKeys& keys, Setter setter) {
    return Add({std::move(node), Property::Value, Widened(keys), false, std::move(valueName), std::move(setter)});
}

Clip& Clip::Active(std::string node, FloatKeys keys) {
    // Another ease could cross 0.5 between two keys and switch the node early.
    for (auto& key : keys) key.ease = Ease::Step;
    return Value(std::move(node), "active", keys, [](Node& target, float value) { target.SetActive(value >= 0.5f); });
}

Clip& Clip::Event(float time, std::string name) {
    m_Data->events.push_back({time, std::move(name)});
    std::ranges::stable_sort(m_Data->events, {}, &TimedEvent::time);
    return *this;
}

float Clip::TimeAfter(float elapsed) const {
    return IsLooping() && Length() > 0 ? Repeat(elapsed, Length()) : Clamp(elapsed, 0, Length());
}

void Clip::CollectEvents(float from, float to, std::vector<std::string>& names) const {
    if (m_Data->events.empty()) return;
    const bool repeats = IsLooping() && Length() > 0;
    const int lastLap = repeats ? int(to / Length()) : 0;
    // Starts a lap early because an event at the clip's very end falls on the next lap's start:
    // with length 2, from 4 gives lap 2, but the event at 2 is met at 4 by lap 1.
    for (int lap = repeats ? std::max(int(from / Length()) - 1, 0) : 0; lap <= lastLap; ++lap) {
        for (const TimedEvent& event : m_Data->events) {
            const float time = float(lap) * Length() + event.time;
            // The half-open range lets consecutive steps share a boundary without reporting an
            // event twice.
            if (time >= from && time < to) names.push_back(event.name);
        }
    }
}
