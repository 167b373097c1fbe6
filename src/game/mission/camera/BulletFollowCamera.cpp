#include "game/mission/camera/BulletFollowCamera.h"

KELVO_REGISTER(Kelvo::BulletFollowCamera);
