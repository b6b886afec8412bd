/*
 * Checks which option nodes a manager shows, and that saved choices survive bad text and come back
 * in another record. The first case drives a manager over three child nodes through its start and
 * one selection. The second works on bare records, which pass their choices on through Save and
 * Load.
 */
#include "game/customization/OptionCatalogue.h"

#include "tests/support/SceneTest.h"

using OptionCatalogueTest = SceneTest;

TEST_F(OptionCatalogueTest, AnEmptyCategoryIsSkippedAndOptionsOfOneIdShowTogether) {
    Node& node = Node::Create("Model");
    auto& manager = node.Add<Character::CharacterCustomizationManager>();
    const auto option = [&](const char* id) {
        return Character::CharacterCustomizationOption{{id, id, ""}, {}, node.AddChild(id)};
    };
    // The empty category stands first, so the manager has to get past it to show "a" at the start.
    // The two options named "b" own separate nodes, children 1 and 2, and one selection must
    // switch both on.
    manager.categories = {{{"Hats", "hats", ""}, {}},
                          {{"Shoes", "shoes", ""}, {option("a"), option("b"), option("b")}}};
    const auto shown = [&] {
        return std::tuple(node.Child(0).IsActive(), node.Child(1).IsActive(), node.Child(2).IsActive());
    };
    Step();
    EXPECT_EQ(shown(), std::tuple(true, false, false));
    manager.SelectOption("shoes", "b");
    EXPECT_EQ(shown(), std::tuple(false, true, true));
}

TEST_F(OptionCatalogueTest, StoredChoicesComeBackAndBrokenTextChangesNothing) {
    Character::CharacterCustomization record{{{"hair", "Hair_2"}}};
    const auto choices = record.selectedOptions;
    // Nothing has been saved in this case yet, so this load has to leave the record as it is.
    record.Load();
    // The last text has the right shape but holds a number where a name belongs.
    for (const char* text : {"", "{", "[]", "{}", R"({"selectedOptions":[]})", R"({"selectedOptions":{"hair":2}})"})
        record.FromJson(text);
    EXPECT_EQ(record.selectedOptions, choices);

    record.Save();
    Character::CharacterCustomization other{{{"shoes", "Shoes_1"}}};
    other.Load();
    EXPECT_EQ(other.selectedOptions, choices);
}
