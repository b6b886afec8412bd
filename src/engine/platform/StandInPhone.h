#pragma once

#include "engine/platform/PhoneServices.h"
#include "engine/ui/UiFwd.h"

#include <deque>

/// Takes the place of the phone's system: its dialogs are drawn in the game, it is online, and it has no other apps.
class StandInPhone : public PhoneServices {
public:
    void ShowDialog(Dialog dialog) override;
    bool IsOnline() const override { return m_IsOnline; }
    bool IsAppInstalled(const std::string& packageId) const override;

    void Answer(int button);
    /// Presses the last button, which is always the one that does least.
    void Dismiss();

    bool m_IsOnline = true;
    std::vector<std::string> m_InstalledApps;
    Ref<Node> m_Window;
    Ref<Label> m_Title;
    Ref<Label> m_Message;
    std::vector<Ref<Button>> m_Buttons;

private:
    void ShowFirst();

    std::deque<Dialog> m_Waiting;
};
