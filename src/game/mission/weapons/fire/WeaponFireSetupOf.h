#pragma once
#include "engine/core/Ref.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

/// A fire setup whose shots carry an ammunition setup of class T: the weapon asks it for one per shot.
template <class T>
class WeaponFireSetupOf : public WeaponFireSetup {
public:
    /// The setup of one shot with the bonus fraction of its damage.
    virtual Engine::Ref<T> Setup(float bonus) const = 0;
};

}  // namespace Kelvo
