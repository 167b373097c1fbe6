/*
 * Keeps objects in a tree of local poses and works out world poses only when they are read. A
 * write marks the transform and its subtree dirty; a read recomputes through the parents and
 * caches the result. Moving in the tree goes through Unlink and then Link, which edit the parent's
 * two child lists together, or the scene's root list for an object without a parent. Child lists
 * hold the references, while links up to the parent are raw pointers.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

KELVO_REGISTER(Transform);

namespace {
// Scales the rotation's columns, so a point is scaled first, then rotated, then moved. With scale
// 2, no rotation and position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
Matrix4 PoseMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vector4(position, 1);
    return matrix;
}
}  // namespace

Transform::~Transform() {
    // A child may outlive its parent through a reference held elsewhere; its raw pointer must not
    // dangle.
    for (Transform* child : m_ChildTransforms) child->m_Parent = nullptr;
}

void Transform::SetLocalPosition(const Vector3& position) {
    m_LocalPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    m_LocalRotation = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    m_LocalScale = scale;
    MarkChanged();
}

void Transform::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    m_LocalPosition = position;
    m_LocalRotation = glm::normalize(rotation);
    m_LocalScale = scale;
    MarkChanged();
}

// Relies on a clean transform having clean ancestors, which holds because Recompute reads the
// parent first. The hook runs here on every call, but descendants are visited only when this
// transform was clean.
void Transform::MarkChanged() {
    // A dirty transform's subtree is dirty already.
    if (!m_Dirty) {
        m_Dirty = true;
        for (Transform* child : m_ChildTransforms) child->MarkChanged();
    }
    OnTransformChanged();
}

void Transform::Recompute() const {
    const Matrix4 local = PoseMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
    if (m_Parent) {
        m_World = m_Parent->localToWorldMatrix() * local;
        // Rotation is multiplied up separately, because the matrix mixes it with scale.
        m_WorldRotation = m_Parent->rotation() * m_LocalRotation;
    } else {
        m_World = local;
        m_WorldRotation = m_LocalRotation;
    }
    m_Dirty = false;
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (m_Dirty) Recompute();
    return m_World;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

Quaternion Transform::rotation() const {
    if (m_Dirty) Recompute();
    return m_WorldRotation;
}

// Multiplies scales axis by axis and ignores rotations between levels: (2, 1, 1) over (3, 1, 1)
// gives (6, 1, 1).
Vector3 Transform::lossyScale() const { return m_Parent ? m_Parent->lossyScale() * m_LocalScale : m_LocalScale; }

void Transform::SetPosition(const Vector3& position) {
    // Stored in the parent's space: under an unrotated, unscaled parent at (10, 0, 0), world (12,
    // 0, 0) becomes local (2, 0, 0).
    SetLocalPosition(m_Parent ? Vector3(m_Parent->worldToLocalMatrix() * Vector4(position, 1)) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1));
}

// Uses rotation alone, so scale does not change the direction's length.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(Quaternions::LookRotation(direction, worldUp));
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->m_Parent) at = at->m_Parent;
    return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at the transform itself, which therefore counts as its own child; SetParent relies on
    // this to refuse an object as its own parent.
    for (const Transform* at = this; at; at = at->m_Parent)
        if (at == &ancestor) return true;
    return false;
}

// An index past the end throws std::out_of_range.
Transform& Transform::GetChild(size_t index) const { return *m_ChildTransforms.at(index); }

// Takes one name per round: "Body/Head" looks for Body here, then for Head under it. The first
// child of a name wins, without trying later namesakes, and an empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Ref<GameObject>& child : at->m_Children)
            if (child.get()->name() == name) {
                next = child.get()->m_Transform;
                break;
            }
        at = next;
    }
    return const_cast<Transform*>(at);
}

size_t Transform::GetSiblingIndex() const {
    const Scene* scene = gameObject().scene();
    if (!m_Parent && !scene) return 0;
    const auto& siblings = m_Parent ? m_Parent->m_Children : scene->roots();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get()->m_Transform == this) return i;
    return 0;
}

void Transform::SetSiblingIndex(size_t index) {
    Transform* parent = m_Parent;
    Scene* scene = gameObject().scene();
    if (!parent && !scene) return;
    Ref<GameObject> self(&gameObject());
    Unlink();
    // The index counts the siblings left after Unlink: moving A to 1 in A, B, C gives B, A, C.
    Link(parent, index);
    if (parent) parent->OnChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    GameObject& object = gameObject();
    // An object with neither parent nor scene passes on even when the parent asked for is none.
    if (parent == m_Parent && (parent || object.scene())) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("#Scene# {} cannot go under its own descendant {}", object.name(), parent->gameObject().name());
        return;
    }
    // The world pose must be read before Unlink clears the parent it depends on.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    // The sibling list may hold the last reference, so this one keeps the object alive between
    // Unlink and Link.
    Ref<GameObject> self(&object);
    Transform* oldParent = m_Parent;
    Scene* scene = parent ? parent->gameObject().scene() : object.scene();
    // Unlink finds a root's list through the object's current scene and Link through the new one,
    // so the scene has to change between them.
    Unlink();
    object.SetSceneOfTree(scene);
    Link(parent, SIZE_MAX);
    if (keepWorldPose) {
        m_LocalPosition = parent ? Vector3(parent->worldToLocalMatrix() * Vector4(worldPosition, 1)) : worldPosition;
        m_LocalRotation = parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRotation) : worldRotation;
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1);
        // Undoes the parent's scale per axis: world 6 under parent 2 gives local 3. An axis where
        // the parent's scale is zero cannot be divided and takes the world value.
        m_LocalScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                               parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                               parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    // Needed even when the local pose is kept, since the new parent changes the world pose.
    MarkChanged();
    OnParentChanged();
    if (oldParent) oldParent->OnChildrenChanged();
    if (parent) parent->OnChildrenChanged();
    object.RefreshActive();
}

// Leaves the object's scene untouched, because Link reads it to choose the root list.
void Transform::Unlink() {
    GameObject& object = gameObject();
    Scene* scene = object.scene();
    if (m_Parent || scene) {
        auto& siblings = m_Parent ? m_Parent->m_Children : scene->m_Roots;
        std::erase_if(siblings, [&](const Ref<GameObject>& sibling) { return sibling.get() == &object; });
    }
    if (m_Parent) std::erase(m_Parent->m_ChildTransforms, this);
    m_Parent = nullptr;
}

// Expects an object already unlinked, or it would be listed twice. With neither parent nor scene
// it joins no list.
void Transform::Link(Transform* parent, size_t index) {
    GameObject& object = gameObject();
    m_Parent = parent;
    Scene* scene = object.scene();
    if (!parent && !scene) return;
    auto& siblings = parent ? parent->m_Children : scene->m_Roots;
    // Clamping turns SIZE_MAX into an append. The same position serves both child lists, as they
    // share one order.
    const size_t at = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), Ref<GameObject>(&object));
    if (parent)
        parent->m_ChildTransforms.insert(parent->m_ChildTransforms.begin() + static_cast<std::ptrdiff_t>(at), this);
}

}  // namespace Engine
