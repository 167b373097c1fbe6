#include "game/menu/presets/CrateTypePreset.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace Kelvo::DataPresets {

KELVO_REGISTER(CrateTypePreset);
KELVO_REGISTER(EventCrateTypePreset);

namespace {

Engine::Ref<Engine::GameObject> LoadModel(const Engine::AssetReference& reference) {
    auto model = reference.Load<Engine::GameObject>();
    if (!model) throw std::runtime_error("the crate model " + reference.key + " cannot be loaded");
    return model;
}

}  // namespace

Engine::Task<Engine::Ref<Engine::GameObject>> CrateTypePreset::LoadCratePrefab() {
    m_LoadedCrate = LoadModel(m_CrateReference);
    co_return m_LoadedCrate;
}

void CrateTypePreset::UnloadCrate() {
    if (m_LoadedCrate) Engine::Assets::Release<Engine::GameObject>(m_CrateReference.key);
    m_LoadedCrate.Reset();
}

Engine::Task<Engine::Ref<Engine::GameObject>> EventCrateTypePreset::LoadCratePrefab() {
    m_Logo = m_LogoReference.Load<Engine::Texture>();
    m_LoadedCrate = LoadModel(m_CrateReference);
    // TODO(crates): the modular crate model takes the logo and the colour once it exists.
    co_return m_LoadedCrate;
}

void EventCrateTypePreset::UnloadCrate() {
    CrateTypePreset::UnloadCrate();
    if (m_Logo) Engine::Assets::Release<Engine::Texture>(m_LogoReference.key);
    m_Logo.Reset();
}

}  // namespace Kelvo::DataPresets
