#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

/// A volume that rays and overlap tests find, on its node's layer. It follows the node's pose and
/// scale, and is switched with `SetEnabled`. Unless it is a trigger it also stops the walker and
/// loose bodies; give a trigger to whatever is only there to be aimed at or tested against.
class Collider : public Component {
public:
    bool IsTrigger() const { return m_IsTrigger; }
    Collider& SetTrigger(bool isTrigger = true);
    Vec3 Center() const { return m_Center; }
    Collider& SetCenter(Vec3 center);

    virtual Shape WorldShape() const = 0;

protected:
    explicit Collider(Vec3 center);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override { Changed(); }
    void WhenLayerChanged() override { Changed(); }
    void Changed();

private:
    friend class PhysicsWorld;

    int m_Serial;
    Vec3 m_Center;
    bool m_IsTrigger = false;
    struct ColliderProxy* m_Proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Collider(center), m_Size(size) {}

    Vec3 Size() const { return m_Size; }
    BoxCollider& SetSize(Vec3 size);
    Shape WorldShape() const override;

private:
    Vec3 m_Size;
};

/// Stands along the node's y axis; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0))
        : Collider(center), m_Radius(radius), m_Height(height) {}

    float Radius() const { return m_Radius; }
    float Height() const { return m_Height; }
    Shape WorldShape() const override;

private:
    float m_Radius;
    float m_Height;
};

class SphereCollider : public CapsuleCollider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : CapsuleCollider(radius, 0, center) {}
};

/// Derive a component from this too and put it on the node of a trigger collider: it then hears of
/// the walker and of rigid bodies that come and go. The player is the one whose node has a `Walker`.
class TriggerListener {
public:
    virtual void WhenTriggerEntered(Collider& /*other*/) {}
    virtual void WhenTriggerLeft(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};
