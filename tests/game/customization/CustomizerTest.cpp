/*
 * Tests the character customizer's controls and the components that shape the body. The control
 * tests place pickers, sliders or grids on a canvas and then call Initialize on the shared
 * LookUI_Util, which ties them to the character, so stored data and options have to be in place
 * before that call. After it they press, drag or step a control and read its text, its property or
 * the selected icon. The rigging tests do without the interface and step the scene until the pose
 * has settled.
 */
#include "engine/render/JointedRenderer.h"
#include "engine/ui/Kit.h"
#include "game/customization/GridPickers.h"
#include "game/customization/OptionPickers.h"
#include "game/customization/OptionSliders.h"
#include "game/customization/Rigging.h"
#include "tests/support/SceneTest.h"

namespace Customizer {
namespace {

class CustomizerTest : public SceneTest {
protected:
    // Puts the stepper on its own label's node, so a test can read what the stepper shows.
    template <class T>
    T& AddStepper() {
        Label& label = kit::Value(canvas);
        T& stepper = label.GetNode().Add<T>();
        stepper.OptionText = label;
        return stepper;
    }

    Option_Proportional_Sliders& AddShares(float max) {
        auto& group = kit::Column(canvas, 10).GetNode().Add<Option_Proportional_Sliders>();
        group.Objects = {"A", "B", "C"};
        // The group calls this to make the slider for each of its objects. The maximum is copied
        // into the function, because it is called after AddShares has returned.
        group.SliderObject = [max](Node& node) -> Option_Slider& {
            kit::SliderBar(node.Add<Widget>(), 0, max);
            return node.Add<Option_Slider>();
        };
        return group;
    }

    Canvas& canvas = kit::Screen(WorldRoot(), "Screen", kit::Layer::Screen);
    LookUI_Util& util = canvas.GetNode().Add<LookUI_Util>();
    CharacterCustomization& core = Node::Create("Character").Add<CharacterCustomization>();
};

// One stored entry shares the property name and holds the known value "B" but differs in its other
// fields, so it must not be taken for this picker's. The matching entry names an option that does
// not exist, which shows as 0. Options are shown counting from one, and a step left from 0 wraps
// round to 3.
TEST_F(CustomizerTest, AnUnknownStoredTextureShowsAsZeroAndStepsLeftToTheLast) {
    auto& picker = AddStepper<Option_Picker>();
    picker.CustomizationType = Option_Picker::Type::Texture;
    picker.Property.propertyName = "Marks";
    picker.Options = {{"", "A"}, {"", "B"}, {"", "C"}};
    core.StoredCharacterData.TextureProperties = {{"Marks", "B", 0, 2}, {"Marks", "Gone"}};
    util.Initialize(&core);
    EXPECT_EQ(picker.OptionText->Text(), "0/3");
    picker.navLeft();
    EXPECT_EQ(picker.OptionText->Text(), "3/3");
    EXPECT_EQ(picker.Property.stringValue, "C");
}

TEST_F(CustomizerTest, EmptyListsAndMissingSlotsChangeNothing) {
    auto& hair = AddStepper<Option_Picker>();
    hair.CustomizationType = Option_Picker::Type::Hair;
    // The character has no hair tables at all, so this slot does not exist.
    hair.Slot = 3;
    OptionStepper* steppers[] = {&hair, &AddStepper<Option_Picker>(), &AddStepper<Option_MultiPicker>(),
                                 &AddStepper<Apparel_Menu>()};
    // Nothing is read from this picker; it only has to get through Initialize without any hair to
    // colour.
    canvas.GetNode().Add<Option_Color_Picker>().Hair = true;
    util.Initialize(&core);
    for (OptionStepper* stepper : steppers) {
        stepper->navLeft();
        stepper->navRight();
        stepper->randomize();
        EXPECT_EQ(stepper->navIndex, 0);
        EXPECT_EQ(stepper->OptionText->Text(), "");
    }
}

TEST_F(CustomizerTest, AShortIconGridIsFilledWithDeadIconsAndSelectsNoneWithoutAStoredName) {
    core.HairTables = {{{{.Name = "A"}, {.Name = "B"}, {.Name = "C"}, {.Name = "D"}}}};
    auto& grid = kit::Row(canvas).GetNode().Add<Grid_Icon_Generator>();
    grid.CustomizationType = Grid_Icon_Generator::Type::Hair;
    grid.Prefab = [](Node& node) -> Grid_Icon& {
        auto& icon = node.Add<Button>().GetNode().Add<Grid_Icon>();
        icon.Icon = kit::Box(node, kWhite);
        icon.SelectedIcon = kit::Box(node, kWhite);
        return icon;
    };
    util.Initialize(&core);
    const std::vector<Button*> buttons = grid.GetNode().GetAllInChildren<Button>();
    // Four names make four working buttons, and the grid is filled up to nine with five that
    // cannot be pressed.
    EXPECT_EQ(buttons.size(), 9u);
    EXPECT_EQ(std::ranges::count_if(buttons, &Button::IsInteractable), 4);

    // Joins the names of all icons that show their selection mark, so two marks at once would read
    // as "BC" and fail the comparison.
    const auto selected = [&] {
        std::string names;
        for (const Grid_Icon* icon : grid.gridIcons)
            names += icon->SelectedIcon->IsActive() ? icon->GetNode().Name() : "";
        return names;
    };
    EXPECT_EQ(selected(), "");
    buttons[2]->Press();
    EXPECT_EQ(selected(), "C");
    core.StoredCharacterData.HairNames = {"B"};
    // Stored data changed from outside reaches the grid only through this reload, which must also
    // take the mark off C.
    util.loadCharacter();
    EXPECT_EQ(selected(), "B");
}

TEST_F(CustomizerTest, ALoneSliderAboveOneLeavesTheOthersAlone) {
    Option_Proportional_Sliders& group = AddShares(2);
    util.Initialize(&core);
    EXPECT_EQ(group.GetNode().Get<Widget>()->SizeDelta().y, 210);
    // Any sharing out among the sliders would disturb a value as large as 7, so its survival shows
    // that moving the first slider to 1.5 leaves its neighbours untouched.
    group.sliderObjects[1]->Property.floatValue = 7;
    group.sliders[0]->SetValue(1.5f);
    EXPECT_EQ(group.sliderObjects[1]->Property.floatValue, 7);
}

TEST_F(CustomizerTest, ThePadReachesItsCornersAndPicksTheirPixels) {
    // The picture is blue except for the pixel at column 1, row 0, which is red. Row 0 is the top,
    // so red belongs to the upper right corner.
    Bitmap picture(2, 2, {0, 0, 255, 255});
    picture.At(1, 0) = {255, 0, 0, 255};
    Image& surface = kit::Box(canvas, kWhite).Size(200, 100);
    Image& handle = kit::Box(surface, kWhite).At(Anchor::BottomLeft);
    auto& pad = surface.GetNode().Add<Grid_Picker>();
    auto& picker = surface.GetNode().Add<Option_Grid_Picker>();
    picker.CustomizationType = Option_Grid_Picker::Type::Color;
    picker.colorTexture = Texture::FromBitmap(picture);
    pad.Picker = handle;
    // The pad knows nothing of colours: it passes on its coordinates, and the picker turns them
    // into a pixel.
    pad.m_onPickerDrag.Add([&](Vec2 coords) { picker.updateValue(coords); });
    util.Initialize(&core);
    Step();

    pad.UpdatePosition({5000, 5000});
    // The handle is kept 10 inside each edge of the 200 by 100 surface, which gives 190 and 90
    // here and 10 and 10 at the other end. The picked pixel still has to be the outermost one.
    EXPECT_EQ(handle.AnchoredPosition(), Vec2(190, 90));
    EXPECT_EQ(picker.ColorProperty.stringValue, "FF0000FF");
    pad.UpdatePosition({0, 0});
    EXPECT_EQ(handle.AnchoredPosition(), Vec2(10, 10));
    EXPECT_EQ(picker.ColorProperty.stringValue, "0000FFFF");
}

// Three and four digits are the short forms in which each digit stands for two, so F00 means
// FF0000. Any other length is refused, as is a minus sign, which a plain number parser might
// accept.
TEST_F(CustomizerTest, ColourTextIsReadInEveryLength) {
    for (const char* text : {"F00", "f00F", "FF0000", "ff0000ff"})
        EXPECT_EQ(ParseColor(text), Color::Hex(0xFF0000)) << text;
    for (const char* text : {"", "F", "FF000", "GG0000", "-F0000", "FF0000FF0"}) EXPECT_FALSE(ParseColor(text)) << text;
}

TEST_F(CustomizerTest, CounterScalingUndoesHalfTheHeightAndSkipsZero) {
    auto& scale = Node::Create("Head").Add<ScaleCharacter>();
    scale.Mode = ScaleCharacter::mode::CounterScale;
    scale.SetHeight(2);
    scale.SetWidth(0.5f);
    Step();
    EXPECT_EQ(scale.GetNode().LocalScale(), Vec3(0.75f, 1.5f, 1.5f));
    // A width of zero must be skipped, so the scale from the step before stays as it was.
    scale.SetWidth(0);
    Step();
    EXPECT_EQ(scale.GetNode().LocalScale(), Vec3(0.75f, 1.5f, 1.5f));
}

TEST_F(CustomizerTest, AGarmentCopiesTheBodysPoseAndOffsetsDoNotPileUp) {
    // Builds the same two joints, by the same names, for the body and for the garment, and returns
    // the foot.
    const auto addSkeleton = [](Node& owner) -> Node& {
        Node& hips = owner.AddChild("Hips");
        owner.Add<JointedRenderer>(nullptr, Vec3(0), 1.f).joints = {hips};
        return hips.AddChild("Foot");
    };
    addSkeleton(core.GetNode()).Add<TransformBone>().SetOffset({.HeightOffset = 5});
    Node& garment = core.GetNode().AddChild("Boots");
    Node& boot = addSkeleton(garment);
    garment.Add<CopyPose>();
    Step(10);
    // Only the body's foot has an offset, so the boot can get it only by copying. An offset of 5
    // moves the joint by 0.05, and it must still be that after ten frames; adding it anew in each
    // would give 0.5.
    EXPECT_FLOAT_EQ(boot.LocalPosition().x, 0.05f);
}

}  // namespace
}  // namespace Customizer
