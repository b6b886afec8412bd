#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "game/frame/CSingleton.h"

class ControllerScreenUIExtension;
class Label;

// Tells the player, before a new game takes the place of a save that could not be read, where its files were kept.
class UnreadableSaveNotice : public CSingleton<UnreadableSaveNotice> {
public:
    Ref<Node> m_ScreenGrp;
    Ref<Label> m_Text;
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;

    // `folder` is empty when the files could not be moved. `onClose` starts the new game.
    void Open(const std::optional<std::filesystem::path>& folder, std::function<void()> onClose);
    // Its only button.
    void OnPressClose();

private:
    std::function<void()> m_OnClose;
};
