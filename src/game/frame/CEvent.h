#pragma once

/// Base of everything that travels on the event bus.
struct CEvent {
    virtual ~CEvent() = default;
};
