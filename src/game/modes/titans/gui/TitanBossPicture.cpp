/*
 * Switches a window between the camera's live model of a titan and its small icon. Show resets to
 * the icon first and changes to the model only if the camera took the titan; m_Shown remembers
 * that, and Hide uses it to decide whether the camera is this window's to release. Use must supply
 * the widgets before a Show can have a visible effect.
 */
#include "game/modes/titans/gui/TitanBossPicture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/menu/shop/preview/TitanCamera.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/modes/titans/TitanData.h"

namespace Kelvo {

void TitanBossPicture::Use(Engine::Ref<TitanCamera> camera, Engine::Ref<Engine::RawImage> boss,
                           Engine::Ref<Engine::Image> icon) {
    m_Camera = std::move(camera);
    m_Boss = std::move(boss);
    m_Icon = std::move(icon);
}

void TitanBossPicture::Show(const Alliances::TitanData& titan, ElementType whenNone) {
    if (const auto preset = TitanGui::GetDefinition(titan.titanType()))
        Show(*preset, titan.element() == ElementType::None ? whenNone : titan.element());
    else
        Hide();
}

void TitanBossPicture::Show(const DataPresets::TitanPreset& preset, ElementType element) {
    // Starting from the hidden state lets every early exit below end with the icon on view.
    Hide();
    if (m_Icon) m_Icon->SetSprite(preset.smallSpriteName);
    if (!m_Camera || !m_Boss || !preset.zombieType) return;
    m_Camera->Show(preset.zombieType, element);
    // The camera refuses a second, different titan while another window shows one.
    m_Shown = m_Camera->zombieType() == preset.zombieType;
    if (m_Shown) m_Boss->SetTexture(m_Camera->texture());
    ShowModel(m_Shown);
}

void TitanBossPicture::Hide() {
    // A window that never got the camera must not hide the model another window is showing.
    if (std::exchange(m_Shown, false) && m_Camera) m_Camera->Hide();
    if (m_Boss) m_Boss->SetTexture({});
    ShowModel(false);
}

void TitanBossPicture::ShowModel(bool model) {
    if (m_Boss) m_Boss->gameObject().SetActive(model);
    if (m_Icon) m_Icon->gameObject().SetActive(!model);
}

}  // namespace Kelvo
