#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

/// A list of callbacks, called in the order they were added.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// The handler stays for as long as the signal does.
    void Add(Handler handler) { m_Slots.push_back({false, nullptr, std::move(handler)}); }
    /// The handler goes when its owner is destroyed.
    void Add(const Tracked* owner, Handler handler) { m_Slots.push_back({true, owner, std::move(handler)}); }
    void Remove(const Tracked* owner) {
        std::erase_if(m_Slots, [&](const Slot& slot) { return slot.hasOwner && slot.owner == owner; });
    }
    void Clear() { m_Slots.clear(); }
    bool IsEmpty() const { return m_Slots.empty(); }

    /// Handlers may add and remove handlers; that counts from the next call.
    void operator()(Args... args) {
        std::erase_if(m_Slots, [](const Slot& slot) { return !slot.IsLive(); });
        for (const Slot& slot : std::vector<Slot>(m_Slots)) {
            if (slot.IsLive()) slot.handler(args...);
        }
    }

private:
    struct Slot {
        bool hasOwner;
        Ref<const Tracked> owner;
        Handler handler;

        bool IsLive() const { return !hasOwner || owner; }
    };

    std::vector<Slot> m_Slots;
};
