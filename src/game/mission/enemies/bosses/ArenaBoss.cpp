/*
 * Looks the boss's health up on its own game object at each call.
 */
#include "game/mission/enemies/bosses/ArenaBoss.h"

#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(ArenaBoss);

Engine::Ref<DestroyableObject> ArenaBoss::destroyableObject() const { return GetComponent<DestroyableObject>(); }

}  // namespace Kelvo
