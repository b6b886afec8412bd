#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "game/frame/CSingleton.h"

class Button;
class ControllerScreenUIExtension;
class Label;
struct CEventPlayer_OnUnreadableSaveKept;

// Tells the player where the files of a save that could not be read were kept: before a new game takes its place, and
// after a save into its slot.
class UnreadableSaveNotice : public CSingleton<UnreadableSaveNotice> {
public:
    Ref<Node> m_ScreenGrp;
    Ref<Label> m_Text;
    Ref<Button> m_Button;
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;

    // `folder` is empty when the files could not be moved. `onClose` starts the new game.
    void Open(const std::optional<std::filesystem::path>& folder, std::function<void()> onClose);
    // Its only button.
    void OnPressClose();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    // A save is made from a menu, which keeps the pointer free once this closes.
    void OnUnreadableSaveKept(const CEventPlayer_OnUnreadableSaveKept& event);
    void Show(std::string text, std::string buttonTerm, std::string_view buttonIcon);

    std::function<void()> m_OnClose;
    bool m_HoldsPointer = false;
};
