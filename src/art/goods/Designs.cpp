/*
 * Decides how each item for sale looks: its form, its two lines of text, its colours, its monster
 * and its backdrop. DesignOf is one switch from item to design, and two helpers shorten the
 * entries that follow a pattern. Card boxes are derived by asking DesignOf again for the matching
 * pack, so a pack and its box cannot drift apart. Nothing is stored between calls; each call makes
 * a fresh design.
 */
#include "art/goods/Designs.h"

namespace art {
namespace {

// Takes the whole design of another item and changes its form alone. It calls back into DesignOf,
// so the type passed must be a different item from the one being handled, and one whose own entry
// does not lead back; otherwise the calls would never end.
GoodsDesign InForm(GoodsForm form, EItemType type) {
    GoodsDesign design = DesignOf(type);
    design.form = form;
    return design;
}

// A plush carries no lettering and no colour of its own, just paper on paper, so the monster is
// what tells one from another. The backdrop stays at its default, Rays.
GoodsDesign PlushOf(EMonsterType monster) { return {GoodsForm::Plush, "", "", kPaper, kPaper, monster}; }

}  // namespace

// The titles are string literals, which live as long as the program, so the views in the returned
// design stay valid. Text put together at run time would leave them dangling.
GoodsDesign DesignOf(EItemType type) {
    using Item = EItemType;
    using enum GoodsForm;
    using enum Backdrop;
    using enum EMonsterType;
    // Forms, backdrops and monsters are written bare below, so a name that occurs in two of those
    // enums would not compile. Items keep their Item:: prefix.
    switch (type) {
        // The values follow the order of the fields in GoodsDesign. An entry that ends at the
        // monster, like this one, gets the Rays backdrop.
        case Item::BasicCardPack: return {Pack, "WILDKIN", "BASIC", Rgb(0x3DAA5C), Rgb(0xFFE27A), PiggyA};
        // Comes out as WILDKIN, BASIC, the same green and PiggyA, with just the form changed to
        // CardBox; a new colour for the pack reaches the box too.
        case Item::BasicCardBox: return InForm(CardBox, Item::BasicCardPack);
        case Item::RareCardPack: return {Pack, "WILDKIN", "RARE", Rgb(0x2F8FE0), Rgb(0xC9F2FF), FoxB};
        case Item::RareCardBox: return InForm(CardBox, Item::RareCardPack);
        case Item::EpicCardPack: return {Pack, "WILDKIN", "EPIC", Rgb(0x9A4FD6), Rgb(0xFFC9F0), FireWolfC};
        case Item::EpicCardBox: return InForm(CardBox, Item::EpicCardPack);
        case Item::LegendaryCardPack: return {Pack, "WILDKIN", "LEGENDARY", Rgb(0xF5A82F), Rgb(0xFFF0B0), DragonFire};
        case Item::LegendaryCardBox: return InForm(CardBox, Item::LegendaryCardPack);
        // The four DESTINY packs reuse the subtitles of the WILDKIN ones, so the title, the
        // colours and the Stars backdrop have to set them apart.
        case Item::DestinyBasicCardPack:
            return {Pack, "DESTINY", "BASIC", Rgb(0x17605F), Rgb(0x8CF5C8), StarfishA, Stars};
        case Item::DestinyBasicCardBox: return InForm(CardBox, Item::DestinyBasicCardPack);
        case Item::DestinyRareCardPack: return {Pack, "DESTINY", "RARE", Rgb(0x23408F), Rgb(0x8CD0FF), HydraB, Stars};
        case Item::DestinyRareCardBox: return InForm(CardBox, Item::DestinyRareCardPack);
        case Item::DestinyEpicCardPack: return {Pack, "DESTINY", "EPIC", Rgb(0x56237F), Rgb(0xF79AE0), BugC, Stars};
        case Item::DestinyEpicCardBox: return InForm(CardBox, Item::DestinyEpicCardPack);
        case Item::DestinyLegendaryCardPack:
            return {Pack, "DESTINY", "LEGENDARY", Rgb(0x7F1F3A), Rgb(0xFFD24D), DragonThunder, Stars};
        case Item::DestinyLegendaryCardBox: return InForm(CardBox, Item::DestinyLegendaryCardPack);
        case Item::GhostPack: return {Pack, "GHOST", "SPIRITS", Rgb(0x2B2A5B), Rgb(0x8CF5E4), HalloweenD, Clouds};
        case Item::RuduvevPack:
            return {Pack, "STEELSTORM", "MACHINES", Rgb(0x5A6A8C), Rgb(0xFFB03D), RoninBoss, Stripes};
        case Item::ZededevOZUPack: return {Pack, "FABLE ROAD", "TALES", Rgb(0xC9568C), Rgb(0xFFE9B0), Wizard, Hills};
        case Item::RazAvePack: return {Pack, "DAY JOB", "AT WORK", Rgb(0x2FB8C2), Rgb(0xFFF0B0), EX0Detective, Stripes};
        case Item::VodudeDAPack: return {Pack, "VAULT", "SEALED", Rgb(0x8C5F2F), Rgb(0xFFD24D), GolemD};
        case Item::VodudeDABWPack: return {Pack, "VAULT", "NOIR", Rgb(0x3A3A44), Rgb(0xF0F0F0), NinjaCrowD, Stripes};
        case Item::VodudeDAJPPack: return {Pack, "VAULT", "IMPORT", Rgb(0xD9433F), Rgb(0xFFF6E5), DragonWater, Waves};
        case Item::Deodorant: return {Can, "FRESH", "MIST", Rgb(0x3FB8D9), kPaper, CloudA, Waves};
        // The colour pairs for FIRE, EARTH, WATER and WIND are repeated in the dice, the plain
        // starter decks and the sleeves. Change a pair in all four groups to keep an element's
        // goods matching.
        case Item::DeckBox1: return {DeckBox, "FIRE", "DECK BOX", Rgb(0xE2553F), Rgb(0xFFD27A), FireWolfA, Peaks};
        case Item::DeckBox2: return {DeckBox, "EARTH", "DECK BOX", Rgb(0xB07A3F), Rgb(0xD8F0A0), GolemA, Hills};
        case Item::DeckBox3: return {DeckBox, "WATER", "DECK BOX", Rgb(0x2A96B8), Rgb(0xC9F2FF), FishA, Waves};
        case Item::DeckBox4: return {DeckBox, "WIND", "DECK BOX", Rgb(0x6FC27A), Rgb(0xF4FFE0), NinjaBirdA, Clouds};
        // Dice have no monster, and neither have the clear sleeves, so the code that draws a front
        // has to accept None.
        case Item::D20DiceBox: return {Dice, "FIRE", "DICE", Rgb(0xE2553F), Rgb(0xFFD27A), None};
        case Item::D20DiceBox2: return {Dice, "EARTH", "DICE", Rgb(0xB07A3F), Rgb(0xD8F0A0), None};
        case Item::D20DiceBox3: return {Dice, "WATER", "DICE", Rgb(0x2A96B8), Rgb(0xC9F2FF), None};
        case Item::D20DiceBox4: return {Dice, "WIND", "DICE", Rgb(0x6FC27A), Rgb(0xF4FFE0), None};
        case Item::BinderBook: return {Binder, "CARD BINDER", "360 POCKETS", kTeal, kPaper, FoxA};
        case Item::BinderBookPremium:
            return {Binder, "PREMIUM", "CARD BINDER", Rgb(0x3A2A6B), kGold, CrystalBeast, Stars};
        // For the first four families, A and B are plush, C is a figure and D is a statue.
        case Item::Toy_PiggyA: return PlushOf(PiggyA);
        case Item::Toy_PiggyB: return PlushOf(PiggyB);
        case Item::Toy_PiggyC: return {Figure, "BLAZETUSK", "FIGURE", Rgb(0xF2906B), kPaper, PiggyC};
        // A statue's colour paints its plinth and its accent the step on top of that, hence slate
        // and gold for each of them.
        case Item::Toy_PiggyD: return {Statue, "MAGMARAUDER", "", kSlate, kGold, PiggyD};
        case Item::Toy_GolemA: return PlushOf(GolemA);
        case Item::Toy_GolemB: return PlushOf(GolemB);
        case Item::Toy_GolemC: return {Figure, "CRAGWARDEN", "FIGURE", Rgb(0x7DBB5A), kPaper, GolemC};
        case Item::Toy_GolemD: return {Statue, "MONOLORD", "", kSlate, kGold, GolemD};
        case Item::Toy_StarfishA: return PlushOf(StarfishA);
        case Item::Toy_StarfishB: return PlushOf(StarfishB);
        case Item::Toy_StarfishC: return {Figure, "REEFNOVA", "FIGURE", Rgb(0x4CB8D6), kPaper, StarfishC};
        case Item::Toy_StarfishD: return {Statue, "ASTRALAGOON", "", kSlate, kGold, StarfishD};
        case Item::Toy_BatA: return PlushOf(BatA);
        case Item::Toy_BatB: return PlushOf(BatB);
        case Item::Toy_BatC: return {Figure, "ECHOFANG", "FIGURE", Rgb(0x9A7CE0), kPaper, BatC};
        case Item::Toy_BatD: return {Statue, "VESPERCOUNT", "", kSlate, kGold, BatD};
        case Item::Toy_Beetle: return PlushOf(Beetle);
        case Item::Toy_FoxB: return PlushOf(FoxB);
        // The monster shown here is Bear, so the item's name does not lead to the art.
        case Item::Toy_Cartoon: return PlushOf(Bear);
        // The sides of a bulk box are plain cardboard whatever is chosen here; the colour goes
        // into the print and, darkened, the rim of the lid.
        case Item::BulkBox_DedaziveBase: return {BulkBox, "WILDKIN", "BULK CARDS", Rgb(0x3DAA5C), kPaper, SlimeA};
        case Item::BulkBox_DedaziveDestiny: return {BulkBox, "DESTINY", "BULK CARDS", Rgb(0x56237F), kPaper, Wisp};
        case Item::PreconDeck_Fire:
            return {StarterDeck, "FIRE", "STARTER DECK", Rgb(0xE2553F), Rgb(0xFFD27A), FireBirdA, Peaks};
        case Item::PreconDeck_Earth:
            return {StarterDeck, "EARTH", "STARTER DECK", Rgb(0xB07A3F), Rgb(0xD8F0A0), TreeB, Hills};
        case Item::PreconDeck_Water:
            return {StarterDeck, "WATER", "STARTER DECK", Rgb(0x2A96B8), Rgb(0xC9F2FF), SharkFishB, Waves};
        case Item::PreconDeck_Wind:
            return {StarterDeck, "WIND", "STARTER DECK", Rgb(0x6FC27A), Rgb(0xF4FFE0), BatB, Clouds};
        // The DESTINY decks keep the accent of the plain deck of their element, over a darker
        // colour and with Stars in place of the element's own backdrop.
        case Item::PreconDeck_FireDestiny:
            return {StarterDeck, "FIRE", "DESTINY DECK", Rgb(0x7F1F2A), Rgb(0xFFD27A), FireWolfD, Stars};
        case Item::PreconDeck_EarthDestiny:
            return {StarterDeck, "EARTH", "DESTINY DECK", Rgb(0x5A3F1F), Rgb(0xD8F0A0), FoxD, Stars};
        case Item::PreconDeck_WaterDestiny:
            return {StarterDeck, "WATER", "DESTINY DECK", Rgb(0x173F6F), Rgb(0xC9F2FF), SeahorseD, Stars};
        case Item::PreconDeck_WindDestiny:
            return {StarterDeck, "WIND", "DESTINY DECK", Rgb(0x1F5F45), Rgb(0xF4FFE0), NinjaBirdD, Stars};
        case Item::CardSleeve_Clear: return {Sleeves, "CLEAR", "SLEEVES", Rgb(0xA9C4D6), kWhite, None, Stripes};
        case Item::CardSleeve_Dedazive: return {Sleeves, "WILDKIN", "SLEEVES", kPlum, kGold, PiggyA};
        case Item::CardSleeve_Fire: return {Sleeves, "FIRE", "SLEEVES", Rgb(0xE2553F), Rgb(0xFFD27A), FireChickenA};
        case Item::CardSleeve_Earth: return {Sleeves, "EARTH", "SLEEVES", Rgb(0xB07A3F), Rgb(0xD8F0A0), FlowerA};
        case Item::CardSleeve_Water: return {Sleeves, "WATER", "SLEEVES", Rgb(0x2A96B8), Rgb(0xC9F2FF), Jellyfish};
        case Item::CardSleeve_Wind: return {Sleeves, "WIND", "SLEEVES", Rgb(0x6FC27A), Rgb(0xF4FFE0), CloudA};
        // Playmats are built as plain cartons, like card boxes, so the title, the scene and the
        // colours are all that differs between them.
        case Item::Playmat1: return {Playmat, "MEADOW", "PLAYMAT", Rgb(0x6FC27A), Rgb(0xF4FFC0), FlowerB, Hills};
        case Item::Playmat2: return {Playmat, "VOLCANO", "PLAYMAT", Rgb(0xD9502F), Rgb(0xFFD27A), PiggyC, Peaks};
        case Item::Playmat2b:
            return {Playmat, "MIDNIGHT VOLCANO", "PLAYMAT", Rgb(0x3A2450), Rgb(0xFF7A4F), PiggyD, Peaks};
        case Item::Playmat3: return {Playmat, "LAGOON", "PLAYMAT", Rgb(0x2FB8B0), Rgb(0xE0FFF0), Turtle, Waves};
        case Item::Playmat4: return {Playmat, "CLOUDTOP", "PLAYMAT", Rgb(0x6FB0F0), Rgb(0xFFFFFF), Cherub, Clouds};
        case Item::Playmat5: return {Playmat, "OLD FOREST", "PLAYMAT", Rgb(0x2F6F45), Rgb(0xC8E88A), TreeD, Hills};
        case Item::Playmat6: return {Playmat, "CRYSTAL CAVE", "PLAYMAT", Rgb(0x6A4FB8), Rgb(0xC9F2FF), EmeraldC, Peaks};
        case Item::Playmat7: return {Playmat, "CORAL REEF", "PLAYMAT", Rgb(0xF0808F), Rgb(0xFFE9C0), SeahorseC, Waves};
        case Item::Playmat8: return {Playmat, "THUNDERHEAD", "PLAYMAT", Rgb(0x454F7A), Rgb(0xFFE84D), CloudC, Clouds};
        case Item::Playmat9:
            return {Playmat, "HARVEST MOON", "PLAYMAT", Rgb(0x6F3A5F), Rgb(0xFFB03D), HalloweenC, Hills};
        case Item::Playmat10:
            return {Playmat, "EMBER DAWN", "PLAYMAT", Rgb(0xF58F3F), Rgb(0xFFF0B0), FireBirdC, Clouds};
        case Item::Playmat11: return {Playmat, "DEEP SEA", "PLAYMAT", Rgb(0x17356F), Rgb(0x6FD6F7), FishD, Waves};
        case Item::Playmat12: return {Playmat, "STARFIELD", "PLAYMAT", Rgb(0x23204F), Rgb(0xF7C6F0), StarfishD, Stars};
        case Item::Playmat13:
            return {Playmat, "DRAGON PEAK", "PLAYMAT", Rgb(0x5F86A8), Rgb(0xF0F7FF), DragonEarth, Peaks};
        case Item::Playmat14: return {Playmat, "CHAMPION", "PLAYMAT", Rgb(0xB5262F), Rgb(0xFFD24D), RobotD};
        // An item without a case becomes a blank cardboard box with no monster. Because of this
        // default, a compiler will not point out a new item that was forgotten above.
        default: return {BulkBox, "", "", kCardboard, kPaper};
    }
}

}  // namespace art
