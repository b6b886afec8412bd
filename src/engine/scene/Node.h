#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A named place in the scene. It owns its children and components; everything else holds a `Ref` to it.
class Node final : public Tracked {
public:
    enum class Keep { WorldPose, LocalPose };

    /// A new node without a parent, in the current scene.
    static Node& Create(std::string name);
    Node& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {1, 0, 0, 0});
    /// At the end of the frame, with all its children.
    void Destroy();
    /// Takes the node out of its parent and lets it outlive the scene, with its children.
    void KeepAcrossScenes();

    /// Unique for the whole run.
    int Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// Not inherited by children.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayer(std::string_view name);

    /// The node's own flag.
    bool IsActive() const { return m_IsActive; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool isActive);

    // The tree.
    Node* Parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
    /// Null puts the node at the top of the scene.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    const std::vector<Node*>& Children() const { return m_Children; }
    int ChildCount() const { return int(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(index); }
    /// The first descendant of that name, active or not.
    Node* Find(std::string_view name) const;
    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    /// Clamped, so a large index makes it the last.
    void SetSiblingIndex(int index);

    // The pose in the parent's frame.
    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, Quat rotation);

    // The pose in the world.
    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Takes the other's world position and rotation.
    void MatchPose(const Node& other) { SetPose(other.Position(), other.Rotation()); }
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Whether WorldMatrix would only read, as a thread beside the main one must.
    bool IsPoseFresh() const { return !m_IsPoseStale; }
    /// Changes whenever the world pose has, for whoever caches something made from it.
    unsigned PoseVersion() const;
    /// Brings the pose into the cache ahead of a loop that reads it.
    void Prefetch() const {
        __builtin_prefetch(&m_IsPoseStale);
        __builtin_prefetch(&m_WorldMatrix);
        __builtin_prefetch(reinterpret_cast<const char*>(&m_WorldMatrix) + 63);
    }

    // Components. Inside a scene or template builder their hooks wait until it has finished; elsewhere they run at
    // once, unless a `BuildScope` holds them.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !m_Parent ? own : m_Parent->GetInParents<T>();
    }
    /// On this node or a descendant, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < m_Children.size(); ++i) found = m_Children[i]->GetInChildren<T>();
        return found;
    }
    /// On this node and its descendants, active or not, parents first.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        ForEachComponent([&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    /// The visitor must not change the tree.
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

private:
    friend class Component;
    friend class World;

    Node(std::string name, Node* parent);
    ~Node();

    Component& Attach(std::unique_ptr<Component> component);
    void Detach();
    void MarkMoved();
    void UpdateWorldPose() const;
    void RefreshActivity();
    void SpreadActivity(bool isActive, std::vector<Component*>& affected);

    int m_Id;
    std::string m_Name;
    Node* m_Parent;
    std::vector<Node*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    int m_Layer = 0;
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy;
    bool m_IsPersistent = false;
    bool m_HasWatchers = false;

    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation{1, 0, 0, 0};
    Vec3 m_LocalScale{1};

    mutable bool m_IsPoseStale = true;
    mutable unsigned m_PoseVersion = 0;
    mutable Mat4 m_WorldMatrix{1};
    mutable Quat m_WorldRotation{1, 0, 0, 0};
};

/// The top of the tree: every node without a parent is its child.
Node& WorldRoot();

/// The first component of a type anywhere, active or not. It searches the whole tree: wire with it, don't poll.
template <class T>
T* FindComponent() {
    return WorldRoot().GetInChildren<T>();
}

/// Every component of a type on an active node.
template <class T>
std::vector<T*> FindActiveComponents() {
    std::vector<T*> found = WorldRoot().GetAllInChildren<T>();
    std::erase_if(found, [](T* component) { return !component->GetNode().IsActiveInHierarchy(); });
    return found;
}

/// While one exists, new components wait; their created and enabled hooks run, in the order they were added, when the
/// outermost scope ends.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope() noexcept(false);
};

/// A ready-made object: a function that fills a new node and returns its main component (or, for `Template<Node>`,
/// the node).
template <class T>
using Template = std::function<T&(Node&)>;

/// Makes a copy at a pose in the parent's frame. Its created and enabled hooks have run when this returns, unless a
/// scene or another template is still being built.
template <class T>
T& Spawn(const Template<T>& build, Node* parent = nullptr, Vec3 position = {}, Quat rotation = {1, 0, 0, 0}) {
    const BuildScope scope;
    return build((parent ? *parent : WorldRoot()).AddChild("Copy", position, rotation));
}
