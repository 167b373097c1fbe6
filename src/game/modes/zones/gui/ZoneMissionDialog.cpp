/*
 * Carries the course of a zone mission dialog from opening to launch, leaving the mission, the
 * team's filling and the start itself to the derived dialogs. First initialisation creates the
 * launch checks and connects the slots; each later initialisation takes in the selected mission
 * and draws the shared parts before the zone's own. Taps change m_Team, which the slots, the
 * checks and the launch all work from. Launching assigns that team, hides the dialogs and awaits
 * the start, with m_Launching set meanwhile.
 */
#include "game/modes/zones/gui/ZoneMissionDialog.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/hints/RecommendedPowerManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/dialog/MissionDialogParts.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"
#include "game/modes/campaign/records/BoostedElementRecordGui.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/zones/gui/ZoneLaunchChecks.h"
#include "game/modes/zones/gui/ZoneRequirementsGui.h"
#include "game/modes/zones/gui/ZoneTeamSlots.h"

namespace Kelvo {

KELVO_REGISTER(ZoneMissionDialog);

void ZoneMissionDialog::Describe(Engine::Type<ZoneMissionDialog>& type) {
    using D = ZoneMissionDialog;
    type.Name("Kelvo::ZoneMissionDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Name", &D::m_Name)
        .Field("m_Description", &D::m_Description)
        .Field("m_HeroOfferPart", &D::m_HeroOfferPart)
        .Field("m_HeroOfferButton", &D::m_HeroOfferButton)
        .Field("m_Boosted", &D::m_Boosted)
        .Field("m_Requirements", &D::m_Requirements)
        .Field("m_Heroes", &D::m_Heroes)
        .Field("m_RewardGrid", &D::m_RewardGrid)
        .Field("m_PlayButton", &D::m_PlayButton)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_DialogOpened", &D::m_DialogOpened);
}

void ZoneMissionDialog::Construct(Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<Wallet>> wallet,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                                  Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                                  Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                                  Engine::Optional<Engine::Ref<RecommendedPowerManager>> recommendedPower,
                                  Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    // Only the hero manager is required. The other services may be left out, so the methods here
    // test for null before calling into one.
    m_HeroManager = std::move(heroManager);
    m_Wallet = std::move(wallet.value);
    m_GuiPool = std::move(guiPool.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Menu = std::move(menu.value);
    m_HeroOffer.Construct(offersManager.value, offersGuiManager.value, m_EventAggregator);
    m_CampaignManager = std::move(campaignManager.value);
    m_RecommendedPower = std::move(recommendedPower.value);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_SoundsManager = std::move(soundsManager.value);
}

void ZoneMissionDialog::Show() {
    GUIDialog::Show();
    if (m_SoundsManager && m_DialogOpened) m_SoundsManager->PlayMenuSound(m_DialogOpened, false, 0);
}

void ZoneMissionDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Add(this, &ZoneMissionDialog::OnUnlockedHero);
    // The mission is looked up when an offer changes, not when the events connect, so the pack
    // follows whichever mission is shown by then. The callback holds a bare `this`, which is why
    // disconnecting has to drop it.
    m_HeroOffer.Connect([this] {
        if (const auto mission = shownMission()) m_HeroOffer.Update(mission);
    });
}

void ZoneMissionDialog::DisconnectEvents() {
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.RemoveAll(this);
    m_HeroOffer.Disconnect();
    GUIDialog::DisconnectEvents();
}

void ZoneMissionDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The checks copy the service references, so Construct must have run before this point.
    if (!m_Checks) m_Checks = Engine::New<ZoneLaunchChecks>(m_Menu, m_GuiModule, localization, m_DialogCache);
    // Guards the close button and the hero pack against being hooked twice. The slot and
    // requirement connections below are outside the guard and are made on each call.
    if (!m_ButtonsConnected) {
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &ZoneMissionDialog::OnCloseClicked);
        m_HeroOffer.Bind(m_HeroOfferPart, m_HeroOfferButton);
        m_ButtonsConnected = true;
    }
    ZoneTeamSlots::Connect(
        m_Heroes, heroSelectOverlay(), [this](int slot) { OpenOverlay(slot); },
        [this](const Engine::Ref<Hero>& hero, bool selected) { SelectHero(hero, selected); },
        [this] { return AutoFillTeam(); });
    // The second callback returns a copy of the team as it stands when asked, so later picks are
    // seen on the next request.
    if (m_Requirements) m_Requirements->Connect([this] { OnAutoFillClicked(); }, [this] { return m_Team; });
}

void ZoneMissionDialog::Initialize() {
    GUIDialog::Initialize();
    // The selection comes first because everything below reads the mission, and the early return
    // keeps a null one from being dereferenced.
    const auto mission = SelectMission();
    // A reload of the player data may have left nothing selected: there is nothing to show then.
    if (!mission) {
        Engine::Log::Warning("{}: no mission is selected", Engine::DemangledName(typeid(*this)));
        m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
        return;
    }
    GuiParts::SetText(m_Description, mission->missionDescription());
    MissionDialogParts::ShowBoosted(m_Boosted, *mission);
    m_HeroOffer.Update(mission);
    ShowMission();
}

void ZoneMissionDialog::OnAutoFillClicked() {
    // A launch has already handed its team over, so the auto-fill is ignored until the start has
    // finished.
    if (!shownMission() || m_Launching) return;
    AutoFillTeam();
    // The team has to be filled before the slots and buttons are refreshed, as they show its new
    // state. Passing no hero makes the flash apply to all slots and not just one.
    InitializeHeroes(nullptr);
    SetButtons();
}

void ZoneMissionDialog::OnBack() {
    // When the hero selection takes the key, the base handling is skipped and the mission dialog
    // stays open.
    if (!ZoneTeamSlots::CloseOnBack(heroSelectOverlay())) GUIDialog::OnBack();
}

Engine::Task<> ZoneMissionDialog::LaunchWithTeam() {
    // The local reference keeps the mission for the whole coroutine, whatever hiding the dialogs
    // or the wait does to the selection. The team is assigned before the dialogs hide, while the
    // dialog's state is still untouched.
    const auto mission = shownMission();
    AssignTeam();
    // Set before the wait and cleared after it whether or not the mission started. Play is
    // disabled for the same span to stop a second tap from launching again; after a successful
    // start it is not enabled here.
    m_Launching = true;
    if (m_PlayButton) m_PlayButton->SetInteractable(false);
    m_GuiModule->HideAllDialogs();
    const bool started = co_await Launch(mission);
    m_Launching = false;
    if (!started && m_PlayButton) m_PlayButton->SetInteractable(true);
}

Engine::Ref<Hero> ZoneMissionDialog::teamMember(size_t index) const {
    // An index past the end gives an empty reference, the same as an empty slot, so callers may
    // ask for a slot the team does not reach.
    return index < m_Team.size() ? m_Team[index] : Engine::Ref<Hero>();
}

// A missing wallet, or one without data yet, counts as no tickets.
int32_t ZoneMissionDialog::quickWinTickets() const {
    return m_Wallet && m_Wallet->data() ? m_Wallet->data()->quickWinTickets() : 0;
}

void ZoneMissionDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void ZoneMissionDialog::OnDisable() {
    for (const auto& slot : m_Heroes)
        if (slot) slot->BeforeHide();
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    if (m_Requirements) m_Requirements->StopCounting();
    // The launch checks put the address of this dialog's m_Team into the cache, so it is cleared
    // here and the cache does not keep pointing into a closed dialog.
    if (m_DialogCache) m_DialogCache->SetUpgradeHeroesList(nullptr);
    GUIDialog::OnDisable();
}

void ZoneMissionDialog::OnDestroy() {
    // Play is included although this class never connects it: a derived dialog's handler bound to
    // the same object is removed too.
    for (const auto& button : {m_PlayButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    m_HeroOffer.Release();
    GUIDialog::OnDestroy();
}

float ZoneMissionDialog::recommendedMultiplier() const {
    // Without a campaign manager the recommended power equals the mission's own: at 1.0 a mission
    // of 500 recommends 500.
    return m_CampaignManager ? m_CampaignManager->multiplierRecommendedPower() : 1.0f;
}

void ZoneMissionDialog::PlayWhenRecommended(int32_t teamPower, int32_t requiredPower,
                                            std::function<void(bool)> play) const {
    // The checks exist only after the first initialisation; without them the mission plays with no
    // warning.
    if (!m_Checks) return play(true);
    m_Checks->PlayWhenRecommended(m_Team, teamPower, requiredPower, recommendedMultiplier(), m_RecommendedPower.get(),
                                  std::move(play));
}

void ZoneMissionDialog::ShowRewards(std::vector<Engine::Ref<GameReward>> rewards) {
    // Stored before the grid is tested, so m_Rewards is current even in a layout without a grid.
    // The cells below are filled from the member because `rewards` has been moved from.
    m_Rewards = std::move(rewards);
    if (!m_RewardGrid) return;
    // Emptied first, since otherwise the new cards would join those of the previous mission.
    m_RewardGrid->MakeEmpty();
    FillRewardCells<RewardCardGui>(
        *m_RewardGrid, m_GuiPool, nullptr, m_Rewards,
        [](RewardCardGui& card, const Engine::Ref<GameReward>& reward) { card.Initialize(reward); });
}

}  // namespace Kelvo
