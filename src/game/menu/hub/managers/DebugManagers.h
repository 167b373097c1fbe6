#pragma once
#include "framework/core/scenes/GameManager.h"

// Managers that the menu scene carries for the debugging tools of the arena, the campaign, the dark zone, the alien
// gift and the crates; they add nothing of their own.
namespace Kelvo {

#define KELVO_DEBUG_MANAGER(Class)                                           \
    class Class : public Tarnwick::Core::GameManager {                       \
    public:                                                                  \
        static void Describe(Engine::Type<Class>& type) {                    \
            type.Name("Kelvo::" #Class).Base<Tarnwick::Core::GameManager>(); \
        }                                                                    \
    }

KELVO_DEBUG_MANAGER(DebugArenaManager);
KELVO_DEBUG_MANAGER(DebugCampaignManager);
KELVO_DEBUG_MANAGER(DebugDarkZoneManager);
KELVO_DEBUG_MANAGER(DebugAlienGiftManager);
KELVO_DEBUG_MANAGER(DebugCratesManager);

#undef KELVO_DEBUG_MANAGER

}  // namespace Kelvo
