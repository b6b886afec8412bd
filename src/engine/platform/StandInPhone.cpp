/*
 * Queues dialogs and draws the front one in a single window; an answer takes it off the queue,
 * brings up the next and then reports the button.
 */
#include "engine/platform/StandInPhone.h"

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

void StandInPhone::ShowDialog(Dialog dialog) {
    m_Waiting.push_back(std::move(dialog));
    if (m_Waiting.size() == 1) ShowFirst();
}

bool StandInPhone::IsAppInstalled(const std::string& packageId) const { return Contains(m_InstalledApps, packageId); }

void StandInPhone::Answer(int button) {
    if (m_Waiting.empty()) return;
    const Dialog dialog = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    // The queue and window are settled before the callback runs, since the callback may itself
    // call ShowDialog.
    ShowFirst();
    if (dialog.whenAnswered) dialog.whenAnswered(button);
}

void StandInPhone::Dismiss() {
    // Buttons without a label are inactive: with labels on the first two of three, this answers 1.
    int last = Count(m_Buttons) - 1;
    while (last > 0 && !m_Buttons[last]->IsActive()) --last;
    Answer(last);
}

void StandInPhone::ShowFirst() {
    m_Window->SetActive(false);
    if (m_Waiting.empty()) return;
    const Dialog& dialog = m_Waiting.front();
    m_Title->SetText(dialog.title);
    m_Message->SetText(dialog.message);
    for (int i = 0; i < Count(m_Buttons); ++i) {
        const std::string label = IsIndexOf(dialog.buttons, i) ? dialog.buttons[i] : "";
        m_Buttons[i]->SetText(label).SetActive(!label.empty());
    }
    m_Window->SetActive(true);
}
