#include "game/menu/presets/KelvoColors.h"

#include "engine/scene/DefinitionAssets.h"

namespace Kelvo {

namespace {

// Loaded at the first read rather than by a static initialiser, which would run before the content is found.
template <class Preset>
const Engine::Ref<Preset>& LoadOnce(Engine::Ref<Preset>& slot, const char* path) {
    if (!slot) {
        slot = Engine::DefinitionAssets::Load<Preset>(path);
        if (!slot) Engine::ThrowNullReference(path);
    }
    return slot;
}

Engine::Ref<DataPresets::Colors> g_Colors;
Engine::Ref<DataPresets::Gradients> g_Gradients;

}  // namespace

const Engine::Ref<DataPresets::Colors>& KelvoColors::allColors() { return LoadOnce(g_Colors, kColorsPath); }

const Engine::Ref<DataPresets::Gradients>& KelvoColors::allGradients() { return LoadOnce(g_Gradients, kGradientsPath); }

}  // namespace Kelvo
