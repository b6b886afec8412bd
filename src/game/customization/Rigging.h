#pragma once

#include "game/customization/LookData.h"

class JointedRenderer;

// Components that shape and pose a character's model.
namespace Customizer {

// On a garment with a skeleton of its own, below the body's node: its bones take the pose of the body's of that name.
class CopyPose : public Component {
private:
    void WhenStarted() override;
    void LateUpdate() override;
    void PairBones(Node& source, Node& targetRoot);

    std::vector<Ref<Node>> sourceBones;
    std::vector<Ref<Node>> targetBones;
};

// On a jointed mesh.
class BlendshapeManager : public Component {
public:
    void parseBlendshapes();
    // 0..1. An unknown name does nothing.
    void setBlendshape(const std::string& name, float value);

    std::vector<std::string> blendshapeNames;
    Ref<JointedRenderer> mesh;
};

// To scale, its node's z runs up the body; to counter-scale, its x does.
class ScaleCharacter : public Component {
public:
    enum class mode { Scale, CounterScale };

    void SetHeight(float x);
    void SetWidth(float x);

    Vec3 TargetScale{1};
    float Height = 1;
    float Width = 1;
    float CounterScaleLerp = 0.5f;
    mode Mode = mode::Scale;

private:
    void LateUpdate() override;
};

// Lifts or turns a bone on top of its animation, for shoes.
class TransformBone : public Component {
public:
    enum class axis { X, Y, Z };
    enum class mode { Height, FootRotation, BallRotation };

    void SetOffset(const FootOffset& footOffset);

    Vec3 offset{0};  // centimetres or degrees
    axis Axis = axis::X;
    mode Mode = mode::Height;

private:
    void WhenStarted() override;
    void Update() override;
    void LateUpdate() override;

    Vec3 m_RestPosition{0};
    Quat m_RestRotation{1, 0, 0, 0};
};

class MipBiasAdjust : public Component {
public:
    std::vector<float> MipBias;  // one for each texture
    std::vector<TexturePtr> Textures;

private:
    void WhenStarted() override;
};

}  // namespace Customizer
