/*
 * Loads and releases the model of a crate type and, for event crates, the logo shown on it.
 * `LoadCratePrefab` keeps what it loaded in members, and `UnloadCrate` uses them to decide what to
 * release. A caller therefore pairs the two on the same preset.
 */
#include "game/menu/presets/CrateTypePreset.h"

#include <exception>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/menu/shop/crates/preview/ModularCrateModel.h"

namespace Kelvo::DataPresets {

KELVO_REGISTER(CrateTypePreset);
KELVO_REGISTER(EventCrateTypePreset);

namespace {

/// None for a preset without a model or a model that cannot be loaded; the crate camera then shows no crate.
Engine::Ref<Engine::GameObject> LoadModel(const Engine::AssetReference& reference) {
    if (reference.key.empty()) return nullptr;
    try {
        return reference.Load<Engine::GameObject>();
    } catch (const std::exception& error) {
        Engine::Log::Error("the crate model {} cannot be loaded: {}", reference.key, error.what());
        return nullptr;
    }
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
    // Loaded before the model because `Set` below needs it.
    m_Logo = m_LogoReference.Load<Engine::Texture>();
    m_LoadedCrate = LoadModel(m_CrateReference);
    // A model without a `ModularCrateModel` is returned undecorated.
    if (m_LoadedCrate)
        if (auto modular = m_LoadedCrate->GetComponent<ModularCrateModel>()) modular->Set(m_Logo, crateColor);
    co_return m_LoadedCrate;
}

void EventCrateTypePreset::UnloadCrate() {
    // The qualified call runs the base version; an unqualified one would call this override again
    // without end.
    CrateTypePreset::UnloadCrate();
    if (m_Logo) Engine::Assets::Release<Engine::Texture>(m_LogoReference.key);
    m_Logo.Reset();
}

}  // namespace Kelvo::DataPresets
