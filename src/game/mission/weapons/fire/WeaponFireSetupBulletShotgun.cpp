/*
 * Clones a shotgun's setup and builds each shell from the shared bullet values, adding the angle
 * and a pellet count.
 */
#include "game/mission/weapons/fire/WeaponFireSetupBulletShotgun.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/mission/weapons/ammo/ShotgunSetup.h"

namespace Kelvo {

KELVO_REGISTER(WeaponFireSetupBulletShotgun);

Engine::Ref<WeaponFireSetup> WeaponFireSetupBulletShotgun::Clone() const {
    auto copy = Engine::New<WeaponFireSetupBulletShotgun>();
    copy->CopyBulletValuesFrom(*this);
    copy->angle = angle;
    copy->minPellets = minPellets;
    copy->maxPellets = maxPellets;
    return copy;
}

// The pellet count is drawn on each call, so two shells can differ: the defaults 8 and 15 give 8
// to 14, while 8 and 8 give 8 each time.
Engine::Ref<BulletSetup> WeaponFireSetupBulletShotgun::Setup(float bonus) const {
    auto setup = Engine::New<ShotgunSetup>();
    FillSetup(*setup, bonus);
    setup->angle = angle;
    // A range that holds one number or none gives the lower bound.
    setup->pellets = maxPellets > minPellets ? Engine::Random::Shared().Range(minPellets, maxPellets) : minPellets;
    return setup;
}

}  // namespace Kelvo
