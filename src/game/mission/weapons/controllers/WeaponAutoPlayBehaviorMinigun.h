#pragma once
#include "game/mission/weapons/controllers/WeaponAutoPlayBehaviorBase.h"

namespace Kelvo {

/// How auto-play works a machine gun's trigger: as any other weapon's. The machine gun's own controller makes it,
/// so that its trigger work has a place of its own.
class WeaponAutoPlayBehaviorMinigun : public WeaponAutoPlayBehaviorBase {
public:
    static void Describe(Engine::Type<WeaponAutoPlayBehaviorMinigun>& type) {
        type.Name("Kelvo::WeaponAutoPlayBehaviorMinigun").Base<WeaponAutoPlayBehaviorBase>();
    }
};

}  // namespace Kelvo
