#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

/// Base of whatever a `Ref` can point at.
class Tracked {
public:
    /// Outlives its object for as long as a reference holds it.
    struct Lifeline {
        int holders = 1;
        bool isAlive = true;
    };

    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifeline* GetLifeline() const { return m_Lifeline; }
    static void Release(Lifeline* lifeline);

protected:
    ~Tracked() {
        Expire();
        Release(m_Lifeline);
    }
    void Expire() { m_Lifeline->isAlive = false; }

private:
    Lifeline* m_Lifeline = new Lifeline;
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed. It converts to and from a plain pointer, and `T` may
/// be only forward-declared where the field is declared. Following an empty one throws, which ends the running hook
/// with a logged error instead of ending the game.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Lifeline(target ? target->GetLifeline() : nullptr) { Hold(); }
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : m_Target(other.m_Target), m_Lifeline(other.m_Lifeline) { Hold(); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
    ~Ref() {
        if (m_Lifeline) Tracked::Release(m_Lifeline);
    }

    Ref& operator=(Ref other) {
        std::swap(m_Target, other.m_Target);
        std::swap(m_Lifeline, other.m_Lifeline);
        return *this;
    }

    T* Get() const { return m_Lifeline && m_Lifeline->isAlive ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyReference(typeid(T*));
        return target;
    }

private:
    void Hold() {
        if (m_Lifeline) ++m_Lifeline->holders;
    }

    T* m_Target = nullptr;
    Tracked::Lifeline* m_Lifeline = nullptr;
};
