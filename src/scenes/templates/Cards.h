#pragma once

class Card3dUIGroup;
class CardUI;
class Node;

namespace scenes {

/// Fills the content's card art and the `Card3d` template, and adds the cache of downloaded art. Once a run.
void BuildCardArt(Node& managers);
/// The pool of faces.
void BuildCardPool(Node& root);

/// A card on a screen, `height` units high. Its node's `Widget` places it.
CardUI& AddCardPicture(Node& parent, float height);
/// A card that stays in the world, on that node.
Card3dUIGroup& BuildCardFace(Node& node);
/// A playing customer's cards, rising from the new child that is returned. Their backs face +z.
Node& AddCardFan(Node& hand);

}  // namespace scenes
