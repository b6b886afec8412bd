#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

class Button;

/// Marks a timeline as running for as long as its node is active.
class TimelineEvent : public Component {
public:
    Ref<Node> cameras;
    bool IsTimeline = false;
    Signal<> OnTimelineStart;
    Signal<> OnTimelineEnd;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void SetRunning(bool isRunning);
};

class ConditionalTriggerEvents : public Component {
public:
    void OnEvent() { OnTriggerEvent(); }

    Signal<> OnTriggerEvent;
};

namespace Cutscene {

/// Borrows a button for one click.
class ButtonEventsAssign : public Component {
public:
    void AssignEvents();
    void Events();
    void AddConditionalEvent(ConditionalTriggerEvents* events) { ConditionalEvents = events; }
    void RemoveConditionalEvent() { ConditionalEvents = nullptr; }

    /// The context action button, unless set.
    Ref<::Button> Button;
    Signal<> OnButtonClick;
    Ref<ConditionalTriggerEvents> ConditionalEvents;
};

}  // namespace Cutscene
