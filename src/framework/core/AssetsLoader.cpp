#include "framework/core/AssetsLoader.h"

namespace Tarnwick::Core {
KELVO_REGISTER(AssetsLoader);
}
