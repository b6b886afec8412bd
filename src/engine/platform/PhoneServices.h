#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// What the game needs of a phone's own system: its dialogs, and what it knows of the network and of other apps.
class PhoneServices : public Component {
public:
    struct Dialog {
        std::string title;
        std::string message;
        /// At most three; one with an empty label is left out.
        std::vector<std::string> buttons;
        /// Hears the place in `buttons` of the one that was pressed.
        std::function<void(int)> whenAnswered;
    };

    /// Waits its turn if another one is up.
    virtual void ShowDialog(Dialog dialog) = 0;
    virtual bool IsOnline() const = 0;
    virtual bool IsAppInstalled(const std::string& packageId) const = 0;
};
