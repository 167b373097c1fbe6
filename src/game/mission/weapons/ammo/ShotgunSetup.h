#pragma once
#include "game/mission/weapons/ammo/BulletSetup.h"

namespace Kelvo {

/// One shotgun shell: how many pellets and how wide they spread, in degrees each way.
class ShotgunSetup : public BulletSetup {
public:
    int32_t pellets = 5;
    float angle = 20;
};

}  // namespace Kelvo
