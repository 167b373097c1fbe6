/*
 * Moves objects, optionally with their whole subtree, onto a physics layer, and tests an object's
 * layer against a bit mask.
 */
#include "game/mission/runtime/KelvoLayers.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Kelvo {

void KelvoLayers::Set(Engine::GameObject& object, int layer, bool recursive) {
    if (layer < 0 || layer > 31) {
        Engine::Log::Error("Attempted to set layer id out of range [0-31].");
        return;
    }
    object.SetLayer(layer);
    if (!recursive) return;
    Engine::Transform& transform = object.transform();
    for (size_t i = 0; i < transform.childCount(); ++i) Set(transform.GetChild(i).gameObject(), layer, true);
}

// Layer n is bit n: layer 8 gives 1 << 8 = 256, so mask 257 matches layers 8 and 0.
bool KelvoLayers::HasLayer(const Engine::GameObject& object, int32_t layerMask) {
    // Shifting into the sign bit is defined for unsigned numbers only.
    return (static_cast<uint32_t>(layerMask) & (1u << static_cast<uint32_t>(object.layer()))) != 0;
}

}  // namespace Kelvo
