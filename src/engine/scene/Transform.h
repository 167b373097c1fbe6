#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Quaternions.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where an object is: a local position, rotation and scale under its parent. The world pose is computed when it is
/// read and is right at once after any write above it. Children are kept in sibling order, which is draw order.
/// Derived transforms (the UI's rectangles) learn of changes through the virtual hooks.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type) { type.Name("Engine::Transform").Base<Component>(); }
    ~Transform() override;

    const Vector3& localPosition() const { return m_LocalPosition; }
    const Quaternion& localRotation() const { return m_LocalRotation; }
    const Vector3& localScale() const { return m_LocalScale; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    /// All three at once, for a pose written every frame: the subtree is marked as moved once.
    void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    /// Yaw, pitch and roll in degrees as (pitch, yaw, roll), each read back in 0..360; positive pitch looks down.
    Vector3 localEulerAngles() const { return Quaternions::ToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternions::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    /// The world scale along the local axes; a mirrored axis reads negative.
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return Quaternions::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternions::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* parent() const { return m_Parent; }
    Transform& root();
    /// Moves under another parent, or to the scene's roots for none; keeps the world pose unless told not to.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    size_t childCount() const { return m_Children.size(); }
    Transform& GetChild(size_t index) const;
    /// The descendant at a path of names, "Body/Head"; none when missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    /// The local pose changed, or a parent's did.
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    friend void DestroyImmediate(GameObject& object);

    void MarkChanged();
    void Recompute() const;
    void Unlink();
    void Link(Transform* parent, size_t index);

    Vector3 m_LocalPosition{0, 0, 0};
    Quaternion m_LocalRotation = Quaternions::identity;
    Vector3 m_LocalScale{1, 1, 1};
    Transform* m_Parent = nullptr;
    std::vector<Ref<GameObject>> m_Children;
    /// The children's transforms in the same order, so that marking a moved subtree visits one object a child.
    std::vector<Transform*> m_ChildTransforms;
    mutable Matrix4 m_World{1};
    mutable Quaternion m_WorldRotation = Quaternions::identity;
    mutable bool m_Dirty = true;
};

}  // namespace Engine
