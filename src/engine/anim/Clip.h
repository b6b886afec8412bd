#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Node;

/// `ease` shapes the way from the key before to this one.
template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};

/// Keyframes for the nodes below whatever plays the clip. A track finds its node by name, at any
/// depth; "" is the playing node itself. Copies share their tracks, so make a clip once and hand
/// it to every figure.
///
///     Clip("Open", 0.85f).Rotation("Flap", {{0, {0, 0, 0}}, {0.85f, {0, 0, 130}, Ease::OutBack}})
class Clip {
public:
    using VectorKeys = std::vector<Keyframe<Vec3>>;
    using FloatKeys = std::vector<Keyframe<float>>;
    using Setter = std::function<void(Node&, float)>;

    enum class Property { Position, Rotation, Scale, Value };

    struct Track {
        std::string node;
        Property property;
        VectorKeys keys;
        bool isRelative = false;
        std::string valueName = {};
        Setter setter = {};

        Vec3 At(float time) const;
    };

    struct TimedEvent {
        float time;
        std::string name;
    };

    /// A clip without tracks is a state in which nothing is posed.
    explicit Clip(std::string name, float seconds = 0);

    Clip& Loop();
    /// Local position.
    Clip& Position(std::string node, VectorKeys keys);
    /// Local position, added to the one the node was built with.
    Clip& Offset(std::string node, VectorKeys keys);
    /// Local Euler angles; keys may be more than half a turn apart.
    Clip& Rotation(std::string node, VectorKeys keys);
    /// Euler angles on top of the rotation the node was built with.
    Clip& Turn(std::string node, VectorKeys keys);
    Clip& Scale(std::string node, VectorKeys keys);
    Clip& UniformScale(std::string node, const FloatKeys& keys);
    /// Anything else, such as "opacity". Tracks of one node and `valueName` fade into each other.
    Clip& Value(std::string node, std::string valueName, const FloatKeys& keys, Setter setter);
    /// Switches the node on (1) and off (0) at the keys' times.
    Clip& Active(std::string node, FloatKeys keys);
    /// Passed to the player's `m_OnEvent` when playing crosses `time`.
    Clip& Event(float time, std::string name);

    const std::string& Name() const { return m_Data->name; }
    float Length() const { return m_Data->length; }
    bool IsLooping() const { return m_Data->isLooping; }
    const std::vector<Track>& Tracks() const { return m_Data->tracks; }

    /// Where in the clip one is after playing for `elapsed` seconds.
    float TimeAfter(float elapsed) const;
    /// Adds the events met from `from` up to, but not at, `to` seconds of playing.
    void CollectEvents(float from, float to, std::vector<std::string>& names) const;

private:
    struct Data {
        std::string name;
        float length = 0;
        bool isLooping = false;
        std::vector<Track> tracks;
        std::vector<TimedEvent> events;
    };

    Clip& Add(Track track);

    std::shared_ptr<Data> m_Data;
};
