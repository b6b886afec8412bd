#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

// The records and tables of the character customizer.
namespace Customizer {

struct LookProperty {
    std::string propertyName = {};  // of a blendshape or a material property
    std::string stringValue = {};   // a name, or a colour as hexadecimal text without the "#"
    float floatValue = 0;
    int materialIndex = -1;    // -1 for all
    std::string meshTag = {};  // empty for the main mesh
};

// Both give the first match, or null.
const LookProperty* FindProperty(const std::vector<LookProperty>& list, const LookProperty& setting);
const LookProperty* FindBlendshape(const std::vector<LookProperty>& list, const std::string& name);

// RGB or RGBA, with one or two digits a channel.
std::optional<Color> ParseColor(std::string_view hex);
std::string ColorText(Color color);

struct LookCharacterData {
    std::string CharacterName;
    std::string CharacterPrefab;
    std::vector<LookProperty> Blendshapes;
    // One entry a slot.
    std::vector<std::string> HairNames;
    std::vector<std::string> ApparelNames;
    std::vector<int> ApparelMaterials;
    std::vector<LookProperty> HairColor;

    std::vector<LookProperty> FloatProperties;
    std::vector<LookProperty> TextureProperties;
    std::vector<LookProperty> ColorProperties;
};

struct LookSaveData {
    std::vector<LookCharacterData> SavedCharacters;
};

struct LookApparel_Material_Definition {
    Color MainTint, TintR = {}, TintG = {}, TintB = {};
    TexturePtr Print = {};
};

struct LookApparel_Material_Collection {
    std::string Label;
    std::vector<LookApparel_Material_Definition> MaterialDefinitions = {};
};

struct FootOffset {
    float HeightOffset = -1;  // centimetres
    float FootRotation = 0;
    float BallRotation = 0;
};

// One property of a multi-property picker, and its value for each option.
struct MultiPicker {
    LookProperty Property;
    std::vector<std::string> Objects;
};

struct HairAsset {
    struct Hairstyle {
        Template<Node> Mesh = {};
        std::string Name;
        TexturePtr ShadowMap = {};
        bool AddCopyPoseScript = false;
        Sprite Icon = {};
    };

    std::vector<Hairstyle> Hairstyles;
    std::string ShadowMapProperty = {};
    std::string TintProperty = {};
};

struct ApparelAsset {
    struct Apparel {
        Template<Node> Mesh = {};
        std::string Name;
        std::string DisplayName;
        bool AddCopyPoseScript = false;
        TexturePtr Mask = {};
        Customizer::FootOffset FootOffset = {};
        std::vector<LookApparel_Material_Collection> Materials = {};
        Sprite Icon = {};
    };

    std::vector<Apparel> Items;
    std::string MaskProperty = {};
    std::string Label;
};

struct PresetsAsset {
    std::vector<LookCharacterData> Presets;
};

}  // namespace Customizer
