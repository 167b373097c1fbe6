/*
 * Hands out the chosen store, or the shared preferences while none is chosen. The pointer is not
 * owned, so a chosen store must outlive its use.
 */
#include "framework/core/persistence/RecordStore.h"

#include "engine/platform/Preferences.h"

namespace Tarnwick::Core {

namespace {
Engine::Preferences*& Chosen() {
    static Engine::Preferences* chosen = nullptr;
    return chosen;
}
}  // namespace

Engine::Preferences& RecordStore::Get() { return Chosen() ? *Chosen() : Engine::Preferences::Shared(); }

void RecordStore::Use(Engine::Preferences* store) { Chosen() = store; }

}  // namespace Tarnwick::Core
