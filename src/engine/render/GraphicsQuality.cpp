#include "engine/render/GraphicsQuality.h"

namespace Engine {

GraphicsQuality& GraphicsQuality::current() {
    static GraphicsQuality quality;
    return quality;
}

}  // namespace Engine
