/*
 * Hands out one shared instance of T, adopting a live one or creating it at the first call of
 * Instance(). The reference is then kept until WhenDestroyed raises a flag, after which callers
 * get null and must be ready for it.
 */
#pragma once

#include "game/frame/CSingleton.h"

/// A chattier singleton base that never makes a new instance once one has been destroyed.
template <class T>
class Singleton : public SingletonBase<T> {
public:
    static T* Instance() {
        if (applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                Base::Name());
            return nullptr;
        }
        if (!_instance) FindOrCreate();
        return _instance;
    }

protected:
    // A T that overrides this has to call it too, or Instance() would not learn of the
    // destruction.
    void WhenDestroyed() override { applicationIsQuitting = true; }

private:
    using Base = SingletonBase<T>;

    static void FindOrCreate() {
        const std::vector<T*> live = Base::Live();
        if (live.empty()) {
            // Create has to fill _instance, since the log line reads the node's name through it.
            Base::Create("~" + Base::Name(), _instance);
            return Log::Info(
                "[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene changes.",
                Base::Name(), _instance->GetNode().Name());
        }
        // With several alive the first is used, and the others are left as they are.
        _instance = live.front();
        if (live.size() == 1) {
            return Log::Info("[Singleton] Using instance already created: {}", _instance->GetNode().Name());
        }
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
            "scene might fix it.");
    }

    static inline Ref<T> _instance;
    static inline bool applicationIsQuitting = false;
};
