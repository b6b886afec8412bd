#pragma once

#include "art/Palette.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <optional>

class Animator;
class JointedRenderer;
class Node;
class RandomSource;
struct StudioShot;

// People. A figure stands on its origin, looks along +z, is about 1.7 m tall, and takes one draw call whatever it
// wears.
//
//     art::Figure figure = art::BuildFigure(node, look.body);
//     art::Dress(figure, look);
//
// Its animator knows the float "MoveSpeed" (above 0 it walks) and "Pace" (metres a second, for the stride); the bools
// "HoldingBag", "HandingOverCash", "IsHoldingBox", "IsBeingSprayed", "IsSitting" and "IsPlaying"; the triggers
// "GrabItem", "ScanItem", "ShakeHead", "Wave" and "PlayGameEmote"; and the integer "RandomPlayIndex", 0..4, which
// picks the emote.
namespace art {

// Seated, the origin stays on the floor under the hips.
constexpr float kSeatHeight = 0.45f;
// The table that the hands of a seated player are made for: its top, and its near edge in front of the origin.
constexpr float kPlayTableHeight = 0.75f;
constexpr float kPlayTableDistance = 0.3f;

enum class HairStyle { Short, Quiff, Spiky, Curly, Balding, Cap, Beanie, Bob, Long, Ponytail, Bun, Pigtails };
enum class TopStyle { TShirt, Striped, Hoodie, Jacket, ShirtAndTie, Sweater, Dungarees };
enum class BottomStyle { Trousers, Shorts, Skirt };
enum class ShoeStyle { Trainers, Boots };
enum class BeardStyle { None, Moustache, Goatee, Full };
enum class GlassesStyle { None, Round, Square, Shades };

struct Body {
    bool isFemale = false;
    Color skin = Rgb(0xE9B48C);
    // Of brows, hair and beard.
    Color hair = Rgb(0x5A3A26);
    // Picks the mouth and brows.
    int expression = 0;
};

// A style with its main colour and that of its trim.
template <class Style>
struct Garment {
    Style style{};
    Color color = kTeal;
    Color trim = kPaper;
};

struct Look {
    Body body;
    // The colours are those of a hat or hair band.
    Garment<HairStyle> hair;
    Garment<TopStyle> top;
    Garment<BottomStyle> bottom;
    Garment<ShoeStyle> shoes;
    BeardStyle beard = BeardStyle::None;
    Garment<GlassesStyle> glasses;
    std::optional<Color> apron;
};

struct Figure {
    Body body;
    // The child that carries the animator and the renderer.
    Ref<Node> root;
    Ref<Animator> animator;
    // Its `outline` highlights the whole figure.
    Ref<JointedRenderer> renderer;
    Ref<Node> head;
    // At the wrists; the fingers point along their -y.
    Ref<Node> handL;
    Ref<Node> handR;
};

// A head, hands and a contact shadow, as a child of `parent`; it is whole once it wears a top, a bottom and shoes.
Figure BuildFigure(Node& parent, const Body& body);

// Each adds one part and returns its node. A part shows while its node is active, and is not modelled before that.
Node& AddHair(const Figure& figure, const Garment<HairStyle>& hair);
Node& AddTop(const Figure& figure, const Garment<TopStyle>& top);
Node& AddBottom(const Figure& figure, const Garment<BottomStyle>& bottom);
Node& AddShoes(const Figure& figure, const Garment<ShoeStyle>& shoes);
Node& AddBeard(const Figure& figure, BeardStyle style);
Node& AddGlasses(const Figure& figure, const Garment<GlassesStyle>& glasses);
Node& AddApron(const Figure& figure, Color color);
// Adds all of a look's parts.
void Dress(const Figure& figure, const Look& look);

// Colours and styles that go together.
Look RandomLook(RandomSource& random, bool isFemale);

// The figure standing at ease, drawn when first shown.
TexturePtr Photograph(const Look& look, const StudioShot& shot);
// Head and shoulders, square, drawn when first shown.
TexturePtr Portrait(const Look& look, Color background = kClear, int size = 192);

}  // namespace art
