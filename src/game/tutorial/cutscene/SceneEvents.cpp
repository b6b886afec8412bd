/*
 * TimelineEvent mirrors its node's active state into its own flag, the one on ControllsHandler and
 * the cameras, then signals. ButtonEventsAssign takes over a button and gives it up, emptied and
 * hidden, after one click.
 */
#include "game/tutorial/cutscene/SceneEvents.h"

#include "engine/ui/Button.h"
#include "game/tutorial/ControllsHandler.h"

void TimelineEvent::SetRunning(bool isRunning) {
    IsTimeline = isRunning;
    // Find may give null; the timeline then still switches its own flag and cameras.
    if (ControllsHandler* controls = ControllsHandler::Find()) controls->IsTimeline = isRunning;
    if (cameras) cameras->SetActive(isRunning);
}

void TimelineEvent::WhenEnabled() {
    SetRunning(true);
    OnTimelineStart();
}

void TimelineEvent::WhenDisabled() {
    SetRunning(false);
    OnTimelineEnd();
}

namespace Cutscene {

void ButtonEventsAssign::AssignEvents() {
    if (!Button) Button = ControllsHandler::Instance()->actionButton;
    Button->SetActive(true);
    Button->onClick.Clear();
    Button->OnClick(*this, &ButtonEventsAssign::Events);
}

void ButtonEventsAssign::Events() {
    OnButtonClick();
    if (ConditionalEvents) ConditionalEvents->OnEvent();
    Button->onClick.Clear();
    Button->SetActive(false);
}

}  // namespace Cutscene
