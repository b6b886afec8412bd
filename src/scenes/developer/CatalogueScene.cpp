/*
 * Builds a fitting room in which one figure tries on hair, glasses, tops, bottoms and shoes from
 * the racks. The model side hangs every rack entry on the figure as its own node and lists it,
 * with a name and an icon, in the customization manager. The screen side gives the interface's
 * managers two functions that make a category tab and an option tile, and these are called where a
 * prefab would be copied. Small scripts on the tabs and tiles read the current choice each frame,
 * so colours and ticks follow the state and need no messages.
 */
#include "art/figures/FigureMotion.h"
#include "engine/anim/Animator.h"
#include "engine/core/Strings.h"
#include "engine/platform/Locale.h"
#include "engine/render/Camera.h"
#include "engine/ui/Kit.h"
#include "game/customization/OptionCatalogueUI.h"
#include "game/frame/SoundManager.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/developer/Rack.h"
#include "scenes/developer/Stage.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

using namespace art;
using Manager = Character::CharacterCustomizationManager;

// Puts each entry of a rack on the figure, and lists it in the catalogue.
class Cataloguer {
public:
    Cataloguer(Manager& manager, const Figure& figure) : m_Manager(manager), m_Figure(figure) {}

    template <class Style, size_t Count>
    void Add(const char* term, const rack::Entry<Style> (&entries)[Count], Garment<Style> Look::*slot,
             Node& (*addPart)(const Figure&, const Garment<Style>&), Framing framing) {
        // The reference holds only until the next category is added, since the list may then move.
        // Each call therefore finishes its category before it returns.
        Character::CharacterCustomizationCategory& category = m_Manager.categories.emplace_back();
        category.id = term;
        category.name = Tr(term);
        for (const rack::Entry<Style>& entry : entries) {
            Node& model = addPart(m_Figure, entry.garment);
            // The node's name is also the key of its icon: an entry called "Long Bob" becomes
            // "Long_Bob" and is found under "Sprites/Long_Bob". All racks share one map, so a name
            // used twice would keep only the later icon.
            model.SetName(Replace(entry.name, " ", "_"));
            category.options.emplace_back().model = model;
            m_Sprites["Sprites/" + model.Name()] =
                PartIcon(rack::Wearing(rack::Outfit(m_Figure.body), slot, entry), framing);
        }
    }

    void Finish() {
        m_Manager.SetNames();
        // The lookup throws for a path that has no sprite, so this must wait until every rack has
        // been added. The function refers to this object, which is gone once BuildModel returns,
        // so it may be used only during the call.
        m_Manager.SetIcons([this](const std::string& path) { return m_Sprites.at(path); });
    }

private:
    Manager& m_Manager;
    Figure m_Figure;
    std::map<std::string, Sprite> m_Sprites;
};

std::shared_ptr<const AnimatorGraph> MotionThatWavesOnPlay() {
    // The graph is copied first, so the extra transition belongs to this figure alone and the
    // shared motion stays as it is. It leads from any state of the last layer to "Wave" when
    // "Play" is triggered.
    auto graph = std::make_shared<AnimatorGraph>(*FigureMotion());
    graph->layers.back().Go(AnimatorLayer::kAny, "Wave", {When::Trigger("Play")});
    return graph;
}

void BuildModel(Node& root) {
    Node& node = root.AddChild("Model", {}, Yaw(12));
    const Figure figure = BuildFigure(node, {.isFemale = true, .skin = Rgb(0xD9A070), .hair = Rgb(0x54341F)});
    figure.animator->SetGraph(MotionThatWavesOnPlay());
    auto& manager = node.Add<Manager>();
    manager.animator = figure.animator;

    Cataloguer catalogue(manager, figure);
    catalogue.Add("Hair", rack::kHair, &Look::hair, AddHair, Framing::Head);
    catalogue.Add("Glasses", rack::kGlasses, &Look::glasses, AddGlasses, Framing::Head);
    catalogue.Add("Tops", rack::kTops, &Look::top, AddTop, Framing::Trunk);
    catalogue.Add("Bottoms", rack::kBottoms, &Look::bottom, AddBottom, Framing::Legs);
    catalogue.Add("Shoes", rack::kShoes, &Look::shoes, AddShoes, Framing::Feet);
    catalogue.Finish();
}

void Click() { SoundManager::PlayAudio("SFX_ButtonLightTap", 0.6f); }

UI::UI_CategoryButton& BuildCategoryButton(Node& node) {
    auto& tab = node.Add<UI::UI_CategoryButton>();
    tab.selectButton = node.Add<Button>().Height(56).OnClick(Click);
    tab.categoryName = tab.selectButton->GetLabel();
    node.Add<SceneScript>().onFrame = [&tab] {
        // This has to be a reference to the manager's field. With nothing selected, the first tab
        // to run selects itself, and the next line then reads the new value through the same
        // reference; a copy would still be null there.
        const auto& selected = UI::UI_CusomizationManager::Instance->selectedCategory;
        if (!selected) tab.SelectCategory();  // the first one opens by itself
        tab.selectButton->SetColor(selected->id == tab.category.id ? Theme::kAccent : Theme::kCard);
    };
    return tab;
}

UI::UI_OptionButton& BuildOptionButton(Node& node) {
    const PictureTile tile = MakePictureTile(node);
    auto& choice = node.Add<UI::UI_OptionButton>();
    choice.selectButton = tile.button.OnClick(Click);
    choice.icon = tile.picture;
    // The tile is captured by value because it is a local, while the choice lives on the node.
    // Reading the model's state each frame also clears the tick when another option replaces this
    // one.
    node.Add<SceneScript>().onFrame = [&choice, tile] { tile.tick.SetActive(choice.option.model->IsActive()); };
    return choice;
}

void BuildScreen(Node& root) {
    Canvas& canvas = kit::Screen(root, "CatalogueScreen", kit::Layer::Screen);
    Image& panel = kit::Panel(canvas).Size(620, 520).At(Anchor::Left, {32, 0});
    Button& play = kit::PrimaryButton(AddHeading(panel, "Option catalogue", "people"), "Wave", "play");
    play.OnClick(play.GetNode().Add<UI::UI_PlayAnimationButton>(), &UI::UI_PlayAnimationButton::PlayAnimation);

    Widget& body = kit::Row(panel).Flex();
    auto& categories = panel.GetNode().Add<UI::UI_CusomizationManager>();
    categories.categoryButtonContainer = kit::Column(body, 10).Width(148);
    // The function itself stands in for a prefab: it receives an empty node and returns the
    // finished tab.
    categories.categoryButtonPrefab = BuildCategoryButton;
    auto& options = panel.GetNode().Add<UI::UI_OptionsPanel>();
    options.optionButtonContainer = kit::Grid(kit::Well(body).Flex(), {0, 124}, 3, 10);
    options.optionButtonPrefab = BuildOptionButton;
    NavigateWhileShown(panel, nullptr);
}

}  // namespace

void BuildCatalogueScene(Node& root) {
    BuildFittingRoom(root, Lighter(kGold, 0.5f));
    root.AddChild("Camera", {1, 1.2f, 3.3f}, Euler(7, 180, 0)).Add<Camera>().fieldOfView = 40;
    BuildScreen(root);
    BuildModel(root);
}

}  // namespace scenes
