/*
 * Declares the builder of the labels and the menu for an album.
 */
#pragma once

class CollectionBinderFlipAnimCtrl;
class CollectionBinderUI;
class Node;

namespace scenes {

CollectionBinderUI& BuildAlbumOverlay(Node& root, CollectionBinderFlipAnimCtrl& album);

}  // namespace scenes
