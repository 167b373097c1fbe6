/*
 * Copies object trees and single records from their type descriptions. TreeCopier first builds the
 * objects and components and notes in m_Map which copy stands for which original; its second pass
 * copies the described fields and redirects references by that map. CloneRecord copies a single
 * record and, through CopyOwnedRecords, the owned records inside fields. A copied tree belongs to
 * no scene, so it sleeps until Place links it, when its fields are complete.
 */
#include "engine/scene/Instantiate.h"
#include "engine/scene/CloneAs.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/DescribedValues.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {
/// Gives an owned field of a copy its own copies of the records it references, in lists and maps too.
void CopyOwnedRecords(void* value, const TypeInfo& type) {
    auto copy = [](void* held, const TypeInfo& heldType) {
        // Records inside a value are copied with it; only references lead to records of their own.
        if (heldType.kind == TypeKind::Struct) return true;
        if (heldType.kind != TypeKind::Ref) return false;
        if (Ref<Object> record = heldType.getRef(held)) {
            // Objects and components are the tree's own, which the copy points at through its map.
            if (record.As<Component>() || record.As<GameObject>()) return true;
            // The field was copied as it stood, so it still shares the original's record here, and
            // goes on sharing it if the clone fails. CloneRecord comes back to this function for
            // the clone's own owned fields, so nested records are copied too.
            if (Ref<Object> clone = CloneRecord(*record)) heldType.setRef(held, clone);
        }
        return true;
    };
    VisitDescribedValues(value, type, copy);
}

template <class After>
void CopyDescribedFields(const Object& from, Object& to, After after) {
    const TypeInfo& type = from.GetType();
    // Both addresses are taken as the original's class, so the target may be of a derived class,
    // as CloneAs allows. Fields that class adds keep the values they were created with.
    void* target = type.fromObject(&to);
    const void* source = type.fromObject(const_cast<Object*>(&from));
    for (const FieldInfo& field : type.fields) {
        const TypeInfo& fieldType = field.type();
        if (!fieldType.copy) continue;
        void* value = field.At(target);
        fieldType.copy(value, field.At(source));
        // Owned records are replaced before the callback runs, so that Remap follows the clones
        // rather than the original's records.
        if (field.owned) CopyOwnedRecords(value, fieldType);
        after(value, fieldType, field.owned);
    }
}

/// Copies a tree in two passes: first every object and component, so that the second pass, which copies the
/// fields, can point inner references at the copies.
class TreeCopier {
public:
    // The classes are held by reference, and the default empty map lives only to the end of the
    // full expression. A copier is therefore made and used in one expression, as Clone and CloneAs
    // do.
    explicit TreeCopier(const ClassesOf& classes = {}) : m_Classes(classes) {}
    Ref<GameObject> Copy(const GameObject& original) {
        Ref<GameObject> root = CopyObjects(original);
        for (auto& [from, to] : m_Components) CopyFields(*from, *to);
        return root;
    }

private:
    Ref<GameObject> CopyObjects(const GameObject& original) {
        Ref<GameObject> copy = New<GameObject>(original.name());
        m_Map[&original] = copy.As<Object>();
        copy->SetTag(original.tag());
        copy->SetLayer(original.layer());
        // Outside any scene this only stores the flag; nothing wakes.
        copy->SetActive(original.activeSelf());
        const Transform& from = original.transform();
        const TypeInfo& transformType = from.GetType();
        // Has to come while the copy has neither parent nor children, or UseTransform refuses. The
        // pose is set afterwards, on whichever transform is then in place.
        if (transformType.id != typeid(Transform) && transformType.create)
            copy->UseTransform(transformType.create().As<Transform>());
        Transform& to = copy->transform();
        to.SetLocalPosition(from.localPosition());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
        m_Map[&from] = Ref<Object>(&to);
        // A plain transform is complete with its pose; a derived one also gets its described
        // fields in the second pass.
        if (&to.GetType() != &TypeOf<Transform>()) m_Components.emplace_back(&from, &to);
        for (const Ref<Component>& component : original.components()) {
            if (component.get() == &from) continue;
            CopyComponent(*component.get(), *copy);
        }
        for (size_t i = 0; i < from.childCount(); ++i) {
            Ref<GameObject> child = CopyObjects(from.GetChild(i).gameObject());
            child->transform().SetParent(&to, false);
        }
        return copy;
    }

    void CopyComponent(const Component& original, GameObject& owner) {
        const auto derived = m_Classes.find(&original);
        const TypeInfo& type = derived != m_Classes.end() ? *derived->second : original.GetType();
        if (!type.create) {
            // The component is missing from m_Map too, so references to it are not redirected to a
            // copy.
            Log::Error("#Scene# {} on {} cannot be copied: its class is not registered", type.name, owner.name());
            return;
        }
        Ref<Component> copy = type.create().As<Component>();
        copy->SetEnabled(original.enabled());
        m_Map[&original] = copy.As<Object>();
        m_Components.emplace_back(&original, copy.get());
        // The owner sleeps, so Add runs no hook before the fields are filled.
        owner.Add(copy);
    }

    void CopyFields(const Component& from, Component& to) {
        CopyDescribedFields(from, to,
                            [this](void* value, const TypeInfo& type, bool owned) { Remap(value, type, owned); });
    }

    /// Points references at the copies; the copy's own records (a path and its segments, say) are followed too,
    /// so that what they reference inside the tree is the copy's as well.
    void Remap(void* value, const TypeInfo& type, bool owned) {
        auto remap = [this](void* at, const TypeInfo& kind, bool ownedHere) {
            if (kind.kind != TypeKind::Ref && kind.kind != TypeKind::Weak) return false;
            if (Ref<Object> referenced = kind.getRef(at)) {
                // If A refers to its child B, A's copy now refers to B's copy. An object outside
                // the tree is not in the map, so the reference to it stays.
                auto found = m_Map.find(referenced.get());
                if (found != m_Map.end())
                    kind.setRef(at, found->second);
                else if (ownedHere && kind.kind == TypeKind::Ref)
                    RemapRecord(*referenced);
            }
            return true;
        };
        VisitDescribedValues(value, type, remap, owned);
    }

    void RemapRecord(Object& record) {
        // Records may refer to each other in a ring; meeting one a second time ends the walk.
        if (!m_Followed.insert(&record).second) return;
        const TypeInfo& type = record.GetType();
        void* at = type.fromObject ? type.fromObject(&record) : nullptr;
        if (!at) return;
        for (const FieldInfo& field : type.fields) Remap(field.At(at), field.type(), field.owned);
    }

    std::unordered_map<const Object*, Ref<Object>> m_Map;
    std::unordered_set<const Object*> m_Followed;
    std::vector<std::pair<const Component*, Component*>> m_Components;
    const ClassesOf& m_Classes;
};
}  // namespace

Ref<GameObject> Clone(const GameObject& original) { return TreeCopier().Copy(original); }

Ref<GameObject> CloneAs(const GameObject& original, const ClassesOf& classes) {
    for (const auto& [component, type] : classes)
        if (!type->create || !type->IsA(component->GetType())) {
            Log::Error("#Scene# {} cannot take the place of a {}", type->name, component->GetType().name);
            return Clone(original);
        }
    return TreeCopier(classes).Copy(original);
}

void Place(GameObject& copy, Transform* parent) {
    if (parent)
        copy.transform().SetParent(parent, false);
    else
        SceneManager::active().AddRoot(copy);
}

Ref<Object> CloneRecord(const Object& original) {
    const TypeInfo& type = original.GetType();
    if (!type.create) {
        Log::Error("#Scene# {} cannot be copied: its class is not registered", type.name);
        return {};
    }
    Ref<Object> copy = type.create();
    // No references are redirected here: plain ones stay shared with the original, while fields
    // marked owned get records of their own.
    CopyDescribedFields(original, *copy, [](void*, const TypeInfo&, bool) {});
    return copy;
}

Ref<GameObject> Instantiate(const GameObject& original, Transform* parent) {
    Ref<GameObject> copy = Clone(original);
    // Placing may wake the tree at once, so it comes after both passes.
    Place(*copy, parent);
    return copy;
}

}  // namespace Engine
