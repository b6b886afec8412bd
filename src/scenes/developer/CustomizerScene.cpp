/*
 * Builds a scene where two figures can be restyled, each with its own screen, tables of clothes
 * and window for its proportions. For each figure the look is decided first, then the figure is
 * built and rigged, the tables are filled from the same racks, and the screen is tied to both. The
 * sliders act directly on the rig's components, while the look panel works through the figure's
 * CharacterCustomization. The figures share one parent, which the look manager receives at the
 * end, after both have been added.
 */
#include "art/Surfaces.h"
#include "art/Svg.h"
#include "art/figures/Anatomy.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Locale.h"
#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Kit.h"
#include "game/customization/Panels.h"
#include "game/customization/PreviewCameraController.h"
#include "game/customization/Rigging.h"
#include "scenes/developer/CustomizerScreen.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/developer/Rack.h"
#include "scenes/developer/Stage.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

using namespace art;
using namespace Customizer;

// The shape is registered and later set by this name, so both places must use the same constant.
constexpr const char* kBigHead = "BigHead";

// The two numbers are indices from 0 and are used without a check, so they must lie within their
// racks: 6 and 3 mean the seventh hairstyle and the fourth top.
struct Sitter {
    const char* name;
    Body body;
    int hair, top;  // on the rack
};

// The components that really shape a figure.
struct Rig {
    JointedRenderer& mesh;
    std::vector<ScaleCharacter*> scales = {};
    std::vector<TransformBone*> heels = {};
};

// Scales along turned axes, and gives the node that is upright again.
Node& AddScaling(Node& parent, Quat turn, ScaleCharacter::mode mode) {
    // The outer node turns, its scaling works along the turned axes, and the inner node turns back
    // so that children stand as before. After a quarter turn about x, the turned z axis lies along
    // the upright, so scaling z changes the height.
    Node& turned = parent.AddChild("Scaling", {}, turn);
    turned.Add<ScaleCharacter>().Mode = mode;
    return turned.AddChild("Scaled", {}, glm::inverse(turn));
}

Rig BuildRig(Node& character, const Look& look) {
    const Figure figure = BuildFigure(AddScaling(character, Euler(-90, 0, 0), ScaleCharacter::mode::Scale), look.body);
    Dress(figure, look);
    JointedRenderer& mesh = *figure.renderer;
    // The mesh's head joint is moved to the new inner node, so the head's vertices follow the
    // counter-scaling. If it stayed on the old node, the added component would have no effect on
    // the mesh.
    mesh.joints[anatomy::kHead] = AddScaling(*figure.head, Euler(0, 0, 90), ScaleCharacter::mode::CounterScale);
    mesh.AddBlendshape({kBigHead, anatomy::kHead, [](Vec3 position) { return position * 0.4f; }});
    // Parsing comes after the shape is added, so that the manager can find it.
    figure.root->Add<BlendshapeManager>().parseBlendshapes();

    mesh.joints[anatomy::kHips]->Add<TransformBone>().Axis = TransformBone::axis::Y;
    for (int foot : {anatomy::kFootL, anatomy::kFootR})
        mesh.joints[foot]->Add<TransformBone>().Mode = TransformBone::mode::FootRotation;
    // The lists are taken last because they hold only what exists at this moment. A scaling or
    // bone component added later would not follow the sliders.
    return {mesh, character.GetAllInChildren<ScaleCharacter>(), character.GetAllInChildren<TransformBone>()};
}

template <class Style, size_t Count>
ApparelAsset ApparelTable(const char* term, const rack::Entry<Style> (&entries)[Count], Garment<Style> Look::*slot,
                          const Look& look, Framing framing) {
    ApparelAsset table{.Items = {}, .Label = Tr(term)};
    for (const rack::Entry<Style>& entry : entries) {
        // Name stays the rack's own key, by which a stored look refers to the item, and only
        // DisplayName is translated.
        table.Items.push_back({.Name = entry.name,
                               .DisplayName = Tr(entry.name),
                               .Icon = PartIcon(rack::Wearing(look, slot, entry), framing)});
    }
    // Only the first item of a table offers a choice of materials. There always is a first item,
    // since the entries come as an array and an array cannot be empty.
    table.Items.front().Materials = {{Tr("Teal"), {{kTeal}}}, {Tr("Coral"), {{kCoral}}}};
    return table;
}

void FillTables(CharacterCustomization& core, const Sitter& sitter, const Look& look) {
    HairAsset& hair = core.HairTables.emplace_back();
    for (const auto& entry : rack::kHair)
        hair.Hairstyles.push_back(
            {.Name = entry.name, .Icon = PartIcon(rack::Wearing(look, &Look::hair, entry), Framing::Head)});
    core.ApparelTables = {ApparelTable("Tops", rack::kTops, &Look::top, look, Framing::Trunk),
                          ApparelTable("Bottoms", rack::kBottoms, &Look::bottom, look, Framing::Legs),
                          ApparelTable("Shoes", rack::kShoes, &Look::shoes, look, Framing::Feet)};

    LookCharacterData& stored = core.StoredCharacterData;
    core.CharacterName = stored.CharacterName = sitter.name;
    // Stored names must be spelled as in the tables above, so both are read from the racks. Hair
    // and top use the sitter's indices, the same ones that dressed the figure; bottoms and shoes
    // take the first entry.
    stored.HairNames = {rack::kHair[sitter.hair].name};
    stored.HairColor = {{"HairTint", ColorText(look.body.hair)}};
    stored.ApparelNames = {rack::kTops[sitter.top].name, rack::kBottoms[0].name, rack::kShoes[0].name};
    stored.Blendshapes = {{"Slim", "", 0.5f}, {"Stocky", "", 0.3f}, {"Round", "", 0.2f}};
}

TexturePtr CursorPicture(Color color) {
    return Svg(28, 28).Circle(14, 14, 10, Alpha(color, 0.7f)).Stroke(kPaper, 3).Circle(14, 14, 3, kInk).ToTexture();
}

void AddRigWindow(Canvas& canvas, const Rig& rig) {
    Image& window = kit::Panel(canvas).Named("RigWindow").Width(300).At(Anchor::TopRight, {-16, -16});
    auto& fold = window.GetNode().Add<ExpandableWindow>();
    fold.ExpandedHeight = 296;
    fold.ClosedHeight = 84;
    fold.Expanded = true;

    // The content is clipped, so when the window folds from 296 to 84 the sliders are cut off
    // instead of hanging out below it.
    Widget& content = kit::Column(window, 8).Fill(Theme::kPadding).Clip();
    Widget& bar = AddHeading(content, "Figure", "move");
    bar.GetNode().Add<DragHandle>().WindowToDrag = window;
    bar.GetNode().Add<SetCursor>().cursorTexture = CursorPicture(kGold);
    kit::IconButton(bar, "sort").Named("Fold").Size(44, 44).OnClick(fold, &ExpandableWindow::setExpandedState);

    // Each slider keeps its own copy of the rig, because the one in BuildSitter is a local that is
    // gone before anyone moves a slider.
    AddSliderRow(content, "Height", 0.8f, 1.1f, 1).onChanged.Add([rig](float height) {
        for (ScaleCharacter* scale : rig.scales) scale->SetHeight(height);
    });
    AddSliderRow(content, "Width", 0.8f, 1.3f, 1).onChanged.Add([rig](float width) {
        for (ScaleCharacter* scale : rig.scales) scale->SetWidth(width);
    });
    AddSliderRow(content, "Head").onChanged.Add([rig](float size) {
        // BuildRig puts the manager on the figure's root, so this relies on the renderer sitting
        // on that same node.
        rig.mesh.GetNode().Get<BlendshapeManager>()->setBlendshape(kBigHead, size);
    });
    AddSliderRow(content, "Heels").onChanged.Add([rig](float lift) {
        // Hips and feet get the same pair of values, and the Axis and Mode set in BuildRig tell
        // the bones apart. A lift of 0.5 sends a height of 3.5 and a foot rotation of 17.5.
        for (TransformBone* bone : rig.heels) bone->SetOffset({.HeightOffset = 7 * lift, .FootRotation = 35 * lift});
    });
}

void AddCameraHints(Canvas& canvas) {
    Image& chip = kit::Chip(canvas).AsColumn(6, {14, 10}).AlignItems(Align::Start).At(Anchor::BottomRight, {-16, 16});
    for (const char* term : {"Right button: turn", "Middle button: pan", "Wheel: zoom", "F: first view"})
        kit::Text(chip, term, kit::kCaption).SetColor(kWhite);
}

void BuildSitter(Node& root, Node& characters, const Sitter& sitter) {
    // This one look both dresses the figure and serves as the base for every icon, so each icon
    // shows the sitter with a single piece exchanged.
    const Look look = rack::Outfit(sitter.body, sitter.hair, sitter.top);
    Node& character = characters.AddChild(sitter.name);
    const Rig rig = BuildRig(character, look);
    auto& core = character.Add<CharacterCustomization>();
    core.MainMesh = rig.mesh;
    FillTables(core, sitter, look);

    Canvas& canvas = kit::Screen(root, std::string(sitter.name) + "Screen", kit::Layer::Screen);
    core.UI = canvas;
    auto& util = canvas.GetNode().Add<LookUI_Util>();
    AddCameraHints(canvas);
    AddLookPanel(canvas, util);
    AddRigWindow(canvas, rig);
    NavigateWhileShown(canvas, nullptr);
    // Initialising waits for the scene's start, when the second sitter and the look manager have
    // been built too. The references stay good because both components live on nodes of the scene.
    root.Add<SceneScript>().onStart = [&util, &core] { util.Initialize(&core); };
}

void BuildOrbitCamera(Node& root) {
    Node& pivot = root.AddChild("CameraPivot", {0, 0.92f, 0}, Euler(7, 180, 0));
    auto& orbit = pivot.Add<PreviewCameraController>();
    orbit.cursorTexture = CursorPicture(kTeal);
    // The camera hangs from the pivot, so turning the pivot carries it round the figure. It begins
    // at the farthest zoom, and the sideways 0.27 puts the figure off the middle of the view.
    pivot.AddChild("Camera", {-0.27f, 0, orbit.ZoomMax}).Add<Camera>().fieldOfView = 46;
}

}  // namespace

void BuildCustomizerScene(Node& root) {
    BuildFittingRoom(root, Lighter(kTeal, 0.55f));
    auto& sharpFloor = root.Add<MipBiasAdjust>();
    sharpFloor.Textures = {Planks().material->texture};
    // Each bias belongs to the texture at the same place in the list above, so the two must stay
    // equally long. A negative bias picks more detailed mip levels, which keeps the planks sharper
    // at a slant.
    sharpFloor.MipBias = {-0.5f};
    BuildOrbitCamera(root);

    Node& characters = root.AddChild("Characters");
    BuildSitter(root, characters, {"Juniper", {.isFemale = true, .hair = Rgb(0xC2622D)}, 0, 0});
    BuildSitter(root, characters, {"Tobias", {.skin = Rgb(0x9A6441), .hair = Rgb(0x2B2530), .expression = 3}, 6, 3});

    Node& node = root.AddChild("LookManager");
    node.Add<AudioSource>().SetVolume(0.3f);
    auto& manager = node.Add<LookUI_Manager>();
    manager.CharacterParent = characters;
    manager.UISounds = {Audio::LoadClip("SFX_ButtonLightTap")};
}

}  // namespace scenes
