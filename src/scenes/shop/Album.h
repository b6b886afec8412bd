#pragma once

class Node;

namespace scenes {

/// The binder, its overlay and its menu. After the pack opening, whose value plate it borrows.
void BuildAlbum(Node& root);

}  // namespace scenes
