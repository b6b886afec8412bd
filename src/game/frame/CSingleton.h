#pragma once

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

#include <vector>

/// Knows every component of one singleton class, so that looking for it never walks the scene.
template <class T>
class SingletonBase : public Component {
public:
    ~SingletonBase() override { std::erase(All(), this); }

protected:
    SingletonBase() { All().push_back(this); }

    /// Those on active nodes, oldest first.
    static std::vector<T*> Live() {
        std::vector<T*> live;
        for (SingletonBase* component : All()) {
            if (component->GetNode().IsActiveInHierarchy()) live.push_back(static_cast<T*>(component));
        }
        return live;
    }

    /// The instance is stored before its hooks run, since they may ask for it.
    static void Create(const std::string& nodeName, Ref<T>& instance) {
        const BuildScope scope;
        Node& node = Node::Create(nodeName);
        node.KeepAcrossScenes();
        instance = node.Add<T>();
    }

    static std::string Name() { return TypeName(typeid(T)); }

private:
    static std::vector<SingletonBase*>& All() {
        static auto& all = *new std::vector<SingletonBase*>;
        return all;
    }
};

/// Base of the managers and screens that exist once: `class X : public CSingleton<X>`. Main thread only.
template <class T>
class CSingleton : public SingletonBase<T> {
public:
    /// Finds the instance, or creates one that survives scene changes. Empty once the class has heard of the quit.
    static T* Instance() {
        if (isQuitting) {
            Log::Warning("[Singleton] Cancel creating '{}' , application is closing.", Base::Name());
            return nullptr;
        }
        if (!Find()) Base::Create("(singleton)" + Base::Name(), instance);
        return instance;
    }

    /// The instance if there is one. It never creates and also answers during the quit, so teardown code uses it.
    static T* Find() {
        if (instance) return instance;
        const std::vector<T*> live = Base::Live();
        if (live.size() > 1) Log::Warning("[Singleton] More than 1 {} in the game", Base::Name());
        if (!live.empty()) instance = live.front();
        return instance;
    }

    static bool IsQuitting() { return isQuitting; }
    virtual void HandleApplicationQuit() { isQuitting = true; }

protected:
    void WhenQuitting() override { HandleApplicationQuit(); }

    /// For managers that last the whole run: the first one outlives its scene, and a later copy destroys its own node.
    /// Tells whether this is the first.
    bool KeepAsOnlyInstance() {
        if (Find() != this) {
            this->GetNode().Destroy();
            return false;
        }
        this->GetNode().KeepAcrossScenes();
        return true;
    }

private:
    using Base = SingletonBase<T>;

    static inline Ref<T> instance;
    static inline bool isQuitting = false;
};
