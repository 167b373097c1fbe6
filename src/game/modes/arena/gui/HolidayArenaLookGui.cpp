/*
 * Dresses a window in the theme's pictures once their remote atlas is at hand. Show chooses the
 * atlas, frees the former one and listens to the loader; SetLook draws what is ready, and runs
 * again when the loader announces the chosen atlas. OnDisable stops the listening and frees the
 * atlas, so Show has to be called again after the window is enabled.
 */
#include "game/modes/arena/gui/HolidayArenaLookGui.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaLookGui);

namespace {
// The order is that of m_Images: the image at index 0 gets the top sprite, 1 the boss and 2 the
// bottom.
constexpr std::array<const char*, 3> kSprites = {"kelvo-holiday-arena-top", "kelvo-holiday-arena-boss",
                                                 "kelvo-holiday-arena-bottom"};
}  // namespace

void HolidayArenaLookGui::Describe(Engine::Type<HolidayArenaLookGui>& type) {
    type.Name("Kelvo::HolidayArenaLookGui")
        .Base<Engine::Component>()
        .Field("m_Images", &HolidayArenaLookGui::m_Images)
        .Field("m_BossGlow", &HolidayArenaLookGui::m_BossGlow)
        .Field("m_Loading", &HolidayArenaLookGui::m_Loading);
}

void HolidayArenaLookGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> loader) {
    m_Loader = std::move(loader.value);
}

void HolidayArenaLookGui::Show(ArenaTheme theme) {
    const auto preset = ArenaThemeGui::GetDefinition(theme);
    const std::string atlasId = preset ? "Arena/" + preset->atlasId : std::string();
    // Unload frees the atlas named by m_AtlasId, so it must run before the new id is stored. The
    // same theme shown twice keeps its atlas.
    if (atlasId != m_AtlasId) Unload();
    m_AtlasId = atlasId;
    if (m_BossGlow && preset) m_BossGlow->SetColor(preset->screenBossGlowColor);
    if (m_Loader && !m_Listening) {
        m_Loader->SpriteAtlasReadyToShow.Add(this, &HolidayArenaLookGui::OnAtlasReady);
        m_Listening = true;
    }
    SetLook();
}

void HolidayArenaLookGui::OnAtlasReady(std::string id) {
    if (id == m_AtlasId) SetLook();
}

void HolidayArenaLookGui::SetLook() {
    // The first ask starts the download; the loader's announcement brings the window back here.
    const bool shown = m_Loader && !m_AtlasId.empty() && m_Loader->GetRemoteAtlas(m_AtlasId);
    // The shorter of the two lists sets the end, so a layout with fewer images works too.
    for (size_t i = 0; i < m_Images.size() && i < kSprites.size(); ++i) {
        if (!m_Images[i]) continue;
        // Without the atlas no image may name its sprites: no atlas would have them.
        m_Images[i]->SetSprite(shown ? kSprites[i] : std::string());
        m_Images[i]->gameObject().SetActive(shown);
    }
    if (m_BossGlow) m_BossGlow->gameObject().SetActive(shown);
    // An empty id means there is nothing to wait for, so no loading sign is shown.
    if (m_Loading) m_Loading->SetActive(!shown && !m_AtlasId.empty());
}

void HolidayArenaLookGui::Unload() {
    if (m_Loader && !m_AtlasId.empty()) m_Loader->FreeRemoteAtlas(m_AtlasId);
    // With the id cleared, a second call does not free the same atlas twice.
    m_AtlasId.clear();
}

void HolidayArenaLookGui::OnDisable() {
    // The loader may go first when the scene is unloaded.
    if (m_Loader && m_Listening) m_Loader->SpriteAtlasReadyToShow.Remove(this, &HolidayArenaLookGui::OnAtlasReady);
    m_Listening = false;
    Unload();
    Component::OnDisable();
}

}  // namespace Kelvo
