/*
 * Keeps handlers in lists by event type and a queue of events waiting for Update. An event is
 * matched by its dynamic type twice: when queued, to drop it if nobody listens, and again when
 * delivered, so handlers added or removed in between count.
 */
#include "game/frame/CEventManager.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

std::vector<CEventManager::Listener>& CEventManager::LiveListeners(std::type_index type) {
    std::vector<Listener>& listeners = m_listeners[type];
    std::erase_if(listeners, [](const Listener& listener) { return !listener.target; });
    return listeners;
}

bool CEventManager::Has(std::type_index type, const Key& key) const {
    const auto entry = m_listeners.find(type);
    return entry != m_listeners.end() && std::ranges::any_of(entry->second, [&](const Listener& listener) {
               // A dead entry does not count, or a new object at the same address could be refused
               // registration.
               return listener.key == key && listener.target;
           });
}

void CEventManager::Add(std::type_index type, Listener listener) {
    if (!Has(type, listener.key)) m_listeners[type].push_back(std::move(listener));
}

void CEventManager::Remove(std::type_index type, const Key& key) {
    std::erase_if(m_listeners[type], [&](const Listener& listener) { return listener.key == key; });
}

bool CEventManager::QueueEventPrivate(std::unique_ptr<CEvent> evt) {
    const CEvent& posted = *evt;
    if (LiveListeners(typeid(posted)).empty()) return false;
    m_queueEvent.push_back(std::move(evt));
    return true;
}

// Handlers may register and unregister during the call, so it walks a copy.
void CEventManager::OnNotify(const CEvent& evt) {
    for (const Listener& listener : std::vector<Listener>(LiveListeners(typeid(evt)))) {
        World::Guarded(*listener.target, [&] { listener.call(evt); });
    }
}

void CEventManager::Update() {
    float used = 0;
    while (!m_queueEvent.empty() && (!m_limitQueueProcessing || used <= m_queueProcessTime)) {
        const std::unique_ptr<CEvent> evt = std::move(m_queueEvent.front());
        // The event leaves the queue before its handlers run, since they may queue more; without a
        // limit, those are delivered in this same loop.
        m_queueEvent.pop_front();
        OnNotify(*evt);
        // With a budget of 0.05 and frames of 0.02, three events pass, as the total is tested
        // before each one. A budget of 0 still lets one through.
        used += Time::Delta();
    }
}
