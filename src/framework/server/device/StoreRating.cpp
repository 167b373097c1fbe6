/*
 * Hands the current platform a market link to its own package; the desktop records and logs it.
 */
#include "framework/server/device/StoreRating.h"

#include "framework/server/device/DevicePlatform.h"

namespace Tarnwick::Core {

void StoreRating::ShowRateUsNative() {
    DevicePlatform& platform = DevicePlatform::Current();
    platform.OpenLink("market://details?id=" + platform.PackageName());
}

}  // namespace Tarnwick::Core
