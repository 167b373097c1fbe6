/*
 * Draws one world as a tappable row with its name, icon, lock, separator and highlight.
 * FirstInitialize stores the callback and connects the button, then Initialize can run any number
 * of times to give the row a world and refresh its look. The remembered highlight state tells
 * Initialize whether a change is worth animating. A tap passes the row's world to the callback.
 */
#include "game/modes/campaign/map/worlds/WorldRecordGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/map/MapParts.h"

namespace Kelvo {

KELVO_REGISTER(WorldRecordGui);

void WorldRecordGui::Describe(Engine::Type<WorldRecordGui>& type) {
    type.Name("Kelvo::WorldRecordGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &WorldRecordGui::m_RectTransform)
        .Field("m_Button", &WorldRecordGui::m_Button)
        .Field("m_BottomLine", &WorldRecordGui::m_BottomLine)
        .Field("m_Highlight", &WorldRecordGui::m_Highlight)
        .Field("m_LeftIcon", &WorldRecordGui::m_LeftIcon)
        .Field("m_LeftIconLock", &WorldRecordGui::m_LeftIconLock)
        .Field("m_WorldName", &WorldRecordGui::m_WorldName)
        .Field("m_Duration", &WorldRecordGui::m_Duration);
}

void WorldRecordGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                               Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                               Engine::Optional<Engine::Ref<CampaignManager>> campaignManager) {
    m_Localization = std::move(localization.value);
    m_SelectCampaignManager = std::move(selectCampaignManager.value);
    m_CampaignManager = std::move(campaignManager.value);
}

// Resets the scale and the horizontal offsets, keeping the vertical ones, so a row has the same
// horizontal fit whatever it held before. The callback is replaced on each call, but the click
// handler is added only once.
void WorldRecordGui::FirstInitialize(SelectWorld selectWorld) {
    m_SelectWorld = std::move(selectWorld);
    if (!m_RectTransform) m_RectTransform = GetComponent<Engine::RectTransform>();
    transform().SetLocalScale({1, 1, 1});
    if (m_RectTransform) {
        m_RectTransform->SetOffsetMin({0, m_RectTransform->offsetMin().y});
        m_RectTransform->SetOffsetMax({0, m_RectTransform->offsetMax().y});
    }
    if (m_Button && !m_ClickConnected) {
        m_Button->onClick.Add(this, &WorldRecordGui::OnClicked);
        m_ClickConnected = true;
    }
}

void WorldRecordGui::OnClicked() {
    // Ignores taps until the row has both a callback and a world.
    if (m_SelectWorld && m_World) m_SelectWorld(m_World);
}

void WorldRecordGui::CompleteTweens() { MapParts::KillAll(m_TweenList, true); }

void WorldRecordGui::Initialize(Engine::Ref<CampaignWorld> world, bool isLast, bool animate) {
    m_World = std::move(world);
    const bool current = m_SelectCampaignManager && m_World && m_SelectCampaignManager->IsCurrentWorld(m_World);
    // A row without a world counts as locked, so it shows the lock and the grey colours.
    const bool locked = !m_World || m_World->isLocked();
    const std::string icon = current ? "kelvo-menu-region-icon-selected" : "kelvo-menu-region-icon";
    // Earlier tweens must end before the new state is written; otherwise a delayed icon change
    // from the last call could overwrite the new sprite.
    CompleteTweens();
    MapParts::Show(m_BottomLine, !isLast);
    MapParts::Show(m_LeftIconLock, locked);
    if (m_WorldName) {
        m_WorldName->SetColor(locked ? KelvoColors::white176() : KelvoColors::white());
        const auto looks = m_CampaignManager ? m_CampaignManager->worldLooks() : Engine::Ref<WorldLooks>();
        // The id is empty when the looks or the world are missing. Without a localization module
        // the raw id is shown as the name.
        const std::string id = looks && m_World ? looks->GetLocalizationWithNumber(m_World->world) : std::string();
        m_WorldName->SetText(m_Localization ? m_Localization->Localize(id) : id);
    }
    if (m_LeftIcon) m_LeftIcon->SetColor(locked ? Engine::Color{0.5f, 0.5f, 0.5f, 1} : KelvoColors::white());
    // The current world's row cannot be tapped, so it is never selected again from here.
    if (m_Button) m_Button->SetInteractable(!current);
    const float target = current ? 1.f : 0.f;
    // Only rows whose highlight changes are animated. When the map moves from world 2 to world 3
    // with animate set, rows 2 and 3 fade while the others are set directly.
    if (!animate || current == m_IsHighlighted) {
        MapParts::SetAlpha(m_Highlight, target);
        if (m_LeftIcon) m_LeftIcon->SetSprite(icon);
    } else {
        m_TweenList.push_back(MapParts::Fade(m_Highlight, target, m_Duration));
        auto left = m_LeftIcon;
        // The icon changes halfway through the highlight fade: with a duration of 0.4 the swap
        // comes at 0.2. The lambda holds its own copies of the image reference and the sprite
        // name, so it does not read the row's members.
        m_TweenList.push_back(Engine::Tween::DelayedCall(
            m_Duration * 0.5f,
            [left, icon] {
                if (left) left->SetSprite(icon);
            },
            this));
    }
    // Stored last, because the test above compares the new state with the previous one.
    m_IsHighlighted = current;
}

bool WorldRecordGui::separatorShown() const { return MapParts::Shown(m_BottomLine); }
bool WorldRecordGui::lockShown() const { return MapParts::Shown(m_LeftIconLock); }

void WorldRecordGui::OnDestroy() {
    // Ends the pending tweens before the row goes away, then removes the handler only if it was
    // added.
    CompleteTweens();
    if (m_ClickConnected && m_Button) m_Button->onClick.Remove(this, &WorldRecordGui::OnClicked);
    m_ClickConnected = false;
}

}  // namespace Kelvo
