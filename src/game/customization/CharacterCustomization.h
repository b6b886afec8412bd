#pragma once

#include "game/customization/LookData.h"

class JointedRenderer;

namespace Customizer {

// The core on a character: its tables and its stored look, which the UI elements show. Applying and storing a look are
// not part of the game, so the operations that the elements call have no effect and the queries find nothing.
class CharacterCustomization : public Component {
public:
    void Initialize() {}
    void InstantiateCharacter(const std::string& /*name*/, Node* /*transform*/) {}
    void ApplyCharacterVars(const LookCharacterData& /*characterData*/) {}
    void createSaveFile() {}
    void SaveToJSON() {}
    void LoadFromJSON() {}
    void setCharacterName(const std::string& /*newName*/) {}

    void setHair(int /*selection*/, int /*slot*/) {}
    void setHairByName(const std::string& /*name*/, int /*slot*/) {}
    void setApparel(int /*selection*/, int /*slot*/, int /*materialSelection*/) {}
    void setApparelByName(const std::string& /*name*/, int /*slot*/, int /*materialSelection*/ = 0) {}

    void setBlendshapeByName(const std::string& /*name*/, float /*value*/, bool /*save*/ = true) {}
    void setTextureProperty(const LookProperty& /*property*/, bool /*save*/ = true,
                            const TexturePtr& /*texture*/ = {}) {}
    void setFloatProperty(const LookProperty& /*property*/, bool /*save*/ = true) {}
    void setColorProperty(const LookProperty& /*property*/, Color /*color*/, bool /*save*/ = true) {}
    void setHairColor(const LookProperty& /*property*/, Color /*color*/, int /*slot*/, bool /*save*/ = true) {}
    void saveProperty(std::vector<LookProperty>& /*properties*/, const LookProperty& /*property*/) {}

    Node* FindChildByName(const std::string& /*name*/, Node* /*parentObj*/) const { return nullptr; }
    std::vector<MaterialPtr> getRelevantMaterials(int /*materialIndex*/, const std::string& /*meshTag*/) const {
        return {};
    }
    std::vector<JointedRenderer*> getMeshByTag(const std::string& /*tag*/) const { return {}; }

    // Empty for a slot that does not exist.
    std::span<const HairAsset::Hairstyle> HairstylesOf(int slot) const;
    std::span<const ApparelAsset::Apparel> ApparelOf(int slot) const;
    // Null when nothing is stored for the slot.
    const std::string* StoredHairName(int slot) const;
    const std::string* StoredApparelName(int slot) const;

    Ref<JointedRenderer> MainMesh;
    Ref<Node> UI;
    std::string CharacterName;
    std::vector<HairAsset> HairTables;  // one a slot
    std::vector<ApparelAsset> ApparelTables;
    PresetsAsset Presets;
    LookCharacterData StoredCharacterData;
    std::string SavePath;

private:
    void WhenStarted() override;
};

}  // namespace Customizer
