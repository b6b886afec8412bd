#pragma once

#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "tests/support/SceneTest.h"

/// A new game's state, listening on the bus.
class PlayerDataTest : public SceneTest {
protected:
    template <class Event>
    struct Recorder : Component {
        void Hear(const Event& event) { heard.push_back(event); }
        std::vector<Event> heard;
    };

    PlayerDataTest() {
        CPlayerData::Instance();
        Step();
    }

    /// Every event of this type from now on.
    template <class Event>
    const std::vector<Event>& Listen() {
        auto& recorder = Node::Create("Recorder").Add<Recorder<Event>>();
        CEventManager::AddListener(&recorder, &Recorder<Event>::Hear);
        return recorder.heard;
    }

    template <class Event>
    void Send(Event event) {
        CEventManager::QueueEvent(event);
        Step();
    }
};
