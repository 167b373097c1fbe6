/*
 * Keeps one list of components per kind of update and one of those waiting for `Start`, and runs
 * them from the frame's phases. Each component stores its index in each list, so removal only
 * nulls that entry and needs no search. `Run` does the waiting starts first, then walks the list,
 * and `Compact` closes the holes once no pass is using it.
 */
#include "engine/scene/ComponentUpdates.h"

#include <algorithm>
#include <exception>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {
struct UpdateList {
    std::vector<Component*> entries;
    // Null entries in `entries`; `Count` subtracts them, so each removal must add one here.
    size_t holes = 0;
    // Depth of passes over this list; while above 0 the entries must keep their indices.
    int running = 0;
};

struct UpdateLists {
    UpdateList lists[3];
    // The kinds each class has been seen not to override, so that its next instances skip the lists.
    std::unordered_map<std::type_index, uint8_t> kindsOfClass;
    std::vector<Component*> pendingStart;
    bool installed = false;
};

UpdateLists& TheUpdateLists() {
    static UpdateLists lists;
    return lists;
}

void CallUpdate(Component& component, ComponentUpdates::Kind kind) {
    try {
        switch (kind) {
            case ComponentUpdates::Update:
                component.Update();
                break;
            case ComponentUpdates::FixedUpdate:
                component.FixedUpdate();
                break;
            case ComponentUpdates::LateUpdate:
                component.LateUpdate();
                break;
        }
    } catch (const std::exception& error) {
        Log::Exception(error, component.GetType().name);
    }
}
}  // namespace

void ComponentUpdates::Add(Component& component) {
    for (int kind = 0; kind < 3; ++kind) {
        // Bit `1 << kind` stands for the kind: 1 for `Update`, 2 for `FixedUpdate`, 4 for
        // `LateUpdate`. A slot of 0 or more means it is listed already, which makes a repeated
        // `Add` harmless.
        if (!(component.m_Updates & (1 << kind)) || component.m_UpdateSlots[kind] >= 0) continue;
        UpdateList& list = TheUpdateLists().lists[kind];
        // A kind that does not run for a while (fixed steps at time scale 0) closes its holes here instead.
        if (list.running == 0 && list.holes > 64 && list.holes * 2 > list.entries.size())
            Compact(static_cast<Kind>(kind));
        component.m_UpdateSlots[kind] = static_cast<int32_t>(list.entries.size());
        list.entries.push_back(&component);
    }
}

namespace {
void RemoveFromList(int kind, int32_t& slot) {
    if (slot < 0) return;
    UpdateList& list = TheUpdateLists().lists[kind];
    list.entries[static_cast<size_t>(slot)] = nullptr;
    ++list.holes;
    slot = -1;
}
}  // namespace

void ComponentUpdates::Remove(Component& component) {
    for (int kind = 0; kind < 3; ++kind) RemoveFromList(kind, component.m_UpdateSlots[kind]);
}

uint8_t ComponentUpdates::KindsOf(const Component& component) {
    auto& kinds = TheUpdateLists().kindsOfClass;
    auto found = kinds.find(typeid(component));
    return found == kinds.end() ? uint8_t{7} : found->second;
}

void ComponentUpdates::Drop(Component& component, Kind kind) {
    component.m_Updates &= static_cast<uint8_t>(~(1 << kind));
    // Remembered for the class as well: when the first instance drops `Update`, 7 becomes 6, and
    // `KindsOf` hands 6 to instances attached later.
    TheUpdateLists().kindsOfClass[typeid(component)] = component.m_Updates;
    RemoveFromList(kind, component.m_UpdateSlots[kind]);
}

void ComponentUpdates::AddPendingStart(Component& component) {
    if (component.m_StartSlot >= 0) return;
    auto& pending = TheUpdateLists().pendingStart;
    component.m_StartSlot = static_cast<int32_t>(pending.size());
    pending.push_back(&component);
}

void ComponentUpdates::RemovePendingStart(Component& component) {
    if (component.m_StartSlot < 0) return;
    TheUpdateLists().pendingStart[static_cast<size_t>(component.m_StartSlot)] = nullptr;
    component.m_StartSlot = -1;
}

void ComponentUpdates::RunStarts() {
    auto& pending = TheUpdateLists().pendingStart;
    // A start may enable more components; they join the end and start in this pass too.
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* component = pending[i];
        if (!component) continue;
        // Cleared before `RunStart`, so a `Start` that disables its component finds no slot left
        // to remove.
        pending[i] = nullptr;
        component->m_StartSlot = -1;
        component->RunStart();
    }
    pending.clear();
}

void ComponentUpdates::Run(Kind kind) {
    RunStarts();
    UpdateList& list = TheUpdateLists().lists[kind];
    // Taken before the loop, so components added during the pass wait for the next one. Indexing,
    // not iterators, survives the growth of the vector.
    const size_t count = list.entries.size();
    ++list.running;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list.entries[i];
        if (component) CallUpdate(*component, kind);
    }
    // Only the outermost pass compacts, since moving entries under a running loop would skip or
    // repeat components.
    if (--list.running == 0 && list.holes > 0) Compact(kind);
}

void ComponentUpdates::Compact(Kind kind) {
    UpdateList& list = TheUpdateLists().lists[kind];
    auto& entries = list.entries;
    size_t kept = 0;
    for (Component* component : entries) {
        if (!component) continue;
        // Order is kept and each slot follows its entry: A, null, B becomes A, B, and the slot of
        // B goes from 2 to 1.
        component->m_UpdateSlots[kind] = static_cast<int32_t>(kept);
        entries[kept++] = component;
    }
    entries.resize(kept);
    list.holes = 0;
}

size_t ComponentUpdates::Count(Kind kind) {
    const UpdateList& list = TheUpdateLists().lists[kind];
    return list.entries.size() - list.holes;
}

void ComponentUpdates::Install() {
    UpdateLists& lists = TheUpdateLists();
    if (lists.installed) return;
    lists.installed = true;
    Frame::Add(FramePhase::Fixed, [] { Run(FixedUpdate); });
    Frame::Add(FramePhase::Update, [] { Run(Update); });
    Frame::Add(FramePhase::LateUpdate, [] { Run(LateUpdate); });
}

}  // namespace Engine
