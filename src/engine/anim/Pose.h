#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"

/// The node properties that a set of clips move. Clips are mixed into it, and the result is
/// written to the nodes once.
class Pose {
public:
    /// For each track of a clip, its channel.
    using Binding = std::vector<int>;

    /// Finds the clip's nodes below `root`, and takes their present values as the rest pose.
    Binding Bind(const Clip& clip, Node& root);

    void ResetToRest();
    void Mix(const Clip& clip, const Binding& binding, float time);
    /// The bound channels glide from where they are now to whatever is mixed in.
    void StartFade(const Binding& binding, float seconds);
    void StopFades();
    /// Returns whether any fade was running.
    bool AdvanceFades(float seconds);

    void Write(const Binding& binding);
    void WriteAll();

private:
    /// A rotation is held as a quaternion's four numbers.
    struct Channel {
        Ref<Node> node;
        Clip::Property property;
        std::string valueName;
        Clip::Setter setter;
        Vec4 rest{0};
        Vec4 value{0};
        Vec4 shown{0};
        Vec4 fadeFrom{0};
        float fadeLeft = 0;
        float fadeSeconds = 0;
    };

    int ChannelFor(Node& node, const Clip::Track& track);
    void Write(Channel& channel);

    std::vector<Channel> m_Channels;
};
