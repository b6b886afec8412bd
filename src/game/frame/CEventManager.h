#pragma once

#include "game/frame/CEvent.h"
#include "game/frame/CSingleton.h"

#include <array>
#include <bit>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

/// The event bus. Events are queued and delivered once a frame, oldest first, to the handlers of their exact type.
///
///     CEventManager::AddListener(this, &Hud::OnAddCoin);  // void OnAddCoin(const CEventPlayer_AddCoin&)
///     CEventManager::QueueEvent(CEventPlayer_AddCoin(5));
class CEventManager : public CSingleton<CEventManager> {
public:
    /// A handler is registered at most once. One whose target is destroyed is no longer called.
    template <class Target, class Owner, class Event>
    static void AddListener(Target* target, void (Owner::*method)(const Event&)) {
        if (IsQuitting()) return;
        Instance()->Add(typeid(Event), {KeyOf(target, method), target, [target, method](const CEvent& evt) {
                                            (target->*method)(static_cast<const Event&>(evt));
                                        }});
    }

    template <class Target, class Owner, class Event>
    static void RemoveListener(Target* target, void (Owner::*method)(const Event&)) {
        if (!IsQuitting() && Find()) Find()->Remove(typeid(Event), KeyOf(target, method));
    }

    /// An event whose type has no handler at this moment is dropped.
    template <class Event>
    static void QueueEvent(Event evt) {
        if (!IsQuitting()) Instance()->QueueEventPrivate(std::make_unique<Event>(std::move(evt)));
    }

    template <class Target, class Owner, class Event>
    bool HasListener(Target* target, void (Owner::*method)(const Event&)) const {
        return Has(typeid(Event), KeyOf(target, method));
    }

    bool QueueEventPrivate(std::unique_ptr<CEvent> evt);
    /// Delivers one event now.
    void OnNotify(const CEvent& evt);
    /// Forgets every handler; the queue stays.
    void RemoveAll() { m_listeners.clear(); }

    /// When on, a frame's delivery stops once the budget is used; each event counts as one frame time.
    bool m_limitQueueProcessing = false;
    float m_queueProcessTime = 0;

private:
    /// Handlers are equal when target and method are.
    struct Key {
        const Component* target;
        std::array<uintptr_t, 2> method;

        bool operator==(const Key&) const = default;
    };

    struct Listener {
        Key key;
        Ref<Component> target;
        std::function<void(const CEvent&)> call;
    };

    template <class Method>
    static Key KeyOf(const Component* target, Method method) {
        return {target, std::bit_cast<std::array<uintptr_t, 2>>(method)};
    }

    void Update() override;
    void Add(std::type_index type, Listener listener);
    void Remove(std::type_index type, const Key& key);
    bool Has(std::type_index type, const Key& key) const;
    std::vector<Listener>& LiveListeners(std::type_index type);

    std::deque<std::unique_ptr<CEvent>> m_queueEvent;
    std::unordered_map<std::type_index, std::vector<Listener>> m_listeners;
};
