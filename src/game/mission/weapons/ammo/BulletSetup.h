#pragma once
#include "game/mission/weapons/ammo/AmmoSetup.h"

namespace Kelvo {

/// A bullet's shot: its visible speed and whether it goes on through what it hits.
class BulletSetup : public AmmoSetup {
public:
    float bulletSpeed = 80;
    bool penetrate = false;
};

}  // namespace Kelvo
