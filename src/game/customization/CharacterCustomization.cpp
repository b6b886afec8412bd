/*
 * Answers slot queries on the character's hair and apparel tables and its stored look. The slot is
 * checked before it is used as an index, so a bad one gives an empty span or null. Results refer
 * to the component's own vectors and are not copies.
 */
#include "game/customization/CharacterCustomization.h"

#include "engine/core/Lists.h"
#include "engine/platform/Files.h"

namespace Customizer {
namespace {

// The pointer is valid until the list is resized or replaced. An empty name within range still
// gives a non-null pointer.
const std::string* NameAt(const std::vector<std::string>& names, int slot) {
    return IsIndexOf(names, slot) ? &names[slot] : nullptr;
}

}  // namespace

void CharacterCustomization::WhenStarted() { SavePath = (Files::DataFolder() / "CharacterCustomizer.json").string(); }

std::span<const HairAsset::Hairstyle> CharacterCustomization::HairstylesOf(int slot) const {
    if (!IsIndexOf(HairTables, slot)) return {};
    return HairTables[slot].Hairstyles;
}

std::span<const ApparelAsset::Apparel> CharacterCustomization::ApparelOf(int slot) const {
    if (!IsIndexOf(ApparelTables, slot)) return {};
    return ApparelTables[slot].Items;
}

const std::string* CharacterCustomization::StoredHairName(int slot) const {
    return NameAt(StoredCharacterData.HairNames, slot);
}

const std::string* CharacterCustomization::StoredApparelName(int slot) const {
    return NameAt(StoredCharacterData.ApparelNames, slot);
}

}  // namespace Customizer
