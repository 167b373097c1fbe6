/*
 * Runs a fading panel with one pooled row per world. FirstInitialize connects the events and rents
 * the rows, and Initialize resets the panel to hidden. Opening refreshes the rows from the manager
 * before the fade starts; a tapped row comes back through SelectedWorld, which either selects the
 * world and closes the panel or shows the locked dialog. All fades share m_Fade, so each new one
 * kills the last. OnDestroying undoes the connections and gives the rows back to the pool.
 */
#include "game/modes/campaign/map/worlds/ChooseWorldGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/map/worlds/WorldRecordGui.h"
#include "game/modes/campaign/notices/LocationLockedDialog.h"

namespace Kelvo {

KELVO_REGISTER(ChooseWorldGui);

void ChooseWorldGui::Describe(Engine::Type<ChooseWorldGui>& type) {
    type.Name("Kelvo::ChooseWorldGui")
        .Base<Engine::Component>()
        .Field("m_ShowButton", &ChooseWorldGui::m_ShowButton)
        .Field("m_RectTransform", &ChooseWorldGui::m_RectTransform)
        .Field("m_CanvasGroup", &ChooseWorldGui::m_CanvasGroup)
        .Field("m_CloseButton", &ChooseWorldGui::m_CloseButton)
        .Field("m_Grid", &ChooseWorldGui::m_Grid)
        .Field("m_Duration", &ChooseWorldGui::m_Duration);
}

void ChooseWorldGui::Construct(Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                               Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_SelectCampaignManager = std::move(selectCampaignManager.value);
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    m_GuiPool = std::move(guiPool.value);
    // Keeps a reference object only; the dialog itself is fetched with Value() when a locked world
    // is tapped.
    if (menu.value) m_LocationLockedDialog = menu.value->Reference<LocationLockedDialog>();
}

void ChooseWorldGui::FirstInitialize() {
    if (m_SelectCampaignManager) m_Worlds = m_SelectCampaignManager->worlds();
    // The handlers stay connected while the panel is inactive, because the show button must reach
    // it exactly then. The flag prevents double subscription on a repeated call.
    if (!m_Connected) {
        if (m_ShowButton) m_ShowButton->onClick.Add(this, &ChooseWorldGui::OnShowButtonClicked);
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &ChooseWorldGui::OnCloseClicked);
        if (m_SelectCampaignManager) m_SelectCampaignManager->WorldChanged.Add(this, &ChooseWorldGui::OnWorldChanged);
        m_Connected = true;
    }
    CreateRecords();
    SetSize();
}

// Only adds rows, never removes them: with 3 rows and 5 worlds it rents 2 more, and with 5 rows
// and 3 worlds it rents none. InitializeRecords deactivates the surplus.
void ChooseWorldGui::CreateRecords() {
    if (!m_GuiPool) return;
    Engine::Transform* parent = m_Grid ? &m_Grid->transform() : &transform();
    while (m_WorldRecords.size() < m_Worlds.size()) {
        auto row = m_GuiPool->Rent<WorldRecordGui>(parent);
        // A failed rent leaves the row count unchanged, so without this break the loop would never
        // end.
        if (!row) break;
        row->FirstInitialize([this](Engine::Ref<CampaignWorld> world) { SelectedWorld(std::move(world)); });
        m_WorldRecords.push_back(std::move(row));
    }
    if (m_Grid) m_Grid->Reposition();
}

// Sets the height only: 5 worlds give 5 * 128 + 270 = 910, and no worlds leave the margin of 270.
void ChooseWorldGui::SetSize() {
    if (!m_RectTransform) m_RectTransform = GetComponent<Engine::RectTransform>();
    if (!m_RectTransform) return;
    m_RectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                               static_cast<float>(m_Worlds.size()) * kRowHeight + kPanelMargin);
}

void ChooseWorldGui::Initialize() {
    // A fade still running would go on changing the alpha that is reset below.
    m_Fade.Kill();
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(0);
        m_CanvasGroup->SetInteractable(false);
    }
    gameObject().SetActive(false);
}

bool ChooseWorldGui::isOpen() const { return gameObject().activeSelf(); }

void ChooseWorldGui::Hide() {
    if (isOpen()) OnCloseClicked();
}

void ChooseWorldGui::OnShowButtonClicked() {
    // The panel does not open over a visible dialog.
    if (MapParts::AnyDialogVisible(m_GuiModule)) return;
    InitializeRecords(false);
    m_Fade.Kill();
    MapParts::SetAlpha(m_CanvasGroup, 0);
    gameObject().SetActive(true);
    m_Fade = MapParts::Fade(m_CanvasGroup, 1, m_Duration).OnComplete([this] {
        // Interaction, switched off by Initialize and by closing, returns only once the fade-in is
        // complete.
        if (m_CanvasGroup) m_CanvasGroup->SetInteractable(true);
    });
}

void ChooseWorldGui::OnCloseClicked() {
    if (m_CanvasGroup) m_CanvasGroup->SetInteractable(false);
    m_Fade.Kill();
    m_Fade = MapParts::Fade(m_CanvasGroup, 0, m_Duration);
    // An inactive tween would never report completion, so in that case the panel is deactivated
    // directly instead of staying open.
    if (m_Fade.IsActive())
        m_Fade.OnComplete([this] { gameObject().SetActive(false); });
    else
        gameObject().SetActive(false);
}

void ChooseWorldGui::SelectedWorld(Engine::Ref<CampaignWorld> world) {
    if (!world) return;
    // A reload of the player's data builds the worlds anew: the row's world is looked up again by its number.
    if (m_SelectCampaignManager)
        if (auto current = m_SelectCampaignManager->GetWorld(world->world)) world = std::move(current);
    // With a dialog already visible the tap selects nothing and only closes the panel. A locked
    // world returns early and leaves the panel open behind its dialog.
    if (!MapParts::AnyDialogVisible(m_GuiModule)) {
        if (world->isLocked()) {
            // The world goes into the cache before the dialog is shown, so it is already there
            // when the dialog opens.
            if (m_DialogCache) m_DialogCache->SetCampaignWorld(world);
            const auto dialog =
                m_LocationLockedDialog ? m_LocationLockedDialog->Value() : Engine::Ref<LocationLockedDialog>();
            if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
            return;
        }
        if (m_SelectCampaignManager) m_SelectCampaignManager->SelectWorld(world, false);
    }
    OnCloseClicked();
}

void ChooseWorldGui::InitializeRecords(bool animate) {
    // The rows show the worlds of the latest build of the campaign, not those of the first show.
    if (m_SelectCampaignManager) m_Worlds = m_SelectCampaignManager->worlds();
    CreateRecords();
    // Rows beyond the world count are switched off but kept for reuse. With 5 worlds, index 4 is
    // the last, since 4 + 1 == 5.
    for (size_t i = 0; i < m_WorldRecords.size(); ++i) {
        const auto& row = m_WorldRecords[i];
        if (!row) continue;
        const bool active = i < m_Worlds.size();
        row->gameObject().SetActive(active);
        if (active) row->Initialize(m_Worlds[i], i + 1 == m_Worlds.size(), animate);
    }
}

void ChooseWorldGui::OnWorldChanged(Engine::Ref<CampaignWorld> /*previous*/, Engine::Ref<CampaignWorld> /*current*/) {
    // A hidden panel can skip the update, because OnShowButtonClicked refreshes the rows before
    // every opening.
    if (gameObject().activeInHierarchy()) InitializeRecords(true);
}

void ChooseWorldGui::OnDestroying() {
    if (m_Connected) {
        if (m_ShowButton) m_ShowButton->onClick.Remove(this, &ChooseWorldGui::OnShowButtonClicked);
        if (m_CloseButton) m_CloseButton->onClick.Remove(this, &ChooseWorldGui::OnCloseClicked);
        if (m_SelectCampaignManager)
            m_SelectCampaignManager->WorldChanged.Remove(this, &ChooseWorldGui::OnWorldChanged);
        m_Connected = false;
    }
    if (m_GuiPool) m_GuiPool->ReturnItems(m_WorldRecords);
}

}  // namespace Kelvo
