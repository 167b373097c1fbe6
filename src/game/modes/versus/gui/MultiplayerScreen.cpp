/*
 * Runs the versus lobby, where the player fills a team of three, sees the map, boosts, rewards and
 * timers, picks ranked or unranked play and starts the search for an opponent. Initialize draws
 * the whole screen from the versus manager's data, and runs again when the loading flag changes
 * while the screen is active. m_Heroes is the team the rest works from: code that changes it must
 * then call ShowHeroes, which redraws slots, power, rewards and the best-team mark, and
 * UpdatePlayButton, which decides whether a match can start. Play downloads what is needed, hands
 * the team to the manager and begins the search. Button handlers last from FirstInitialize to
 * OnDestroy, while the rented reward cards go back in OnDisable.
 */
#include "game/modes/versus/gui/MultiplayerScreen.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/heroes/HeroTeam.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/gui/BoostedElementMultiplayerRecordGui.h"
#include "game/modes/versus/gui/MultiplayerHeroGui.h"
#include "game/modes/versus/gui/MultiplayerHeroSelectOverlayGUI.h"
#include "game/modes/versus/gui/MultiplayerInfoDialog.h"
#include "game/modes/versus/gui/MultiplayerLeaderBoardDialog.h"
#include "game/modes/versus/gui/MultiplayerLoadingOverlay.h"
#include "game/modes/versus/gui/MultiplayerRankDialog.h"
#include "game/modes/versus/gui/MultiplayerRequirementGui.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/store/VersusStore.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerScreen);

using Tarnwick::Core::NumberFormatting;

namespace {
// TeamOf brings team lists to this length, which is what lets ShowHeroes and ShowSlot index
// m_Heroes without a bounds check.
constexpr size_t kTeamSize = 3;
// A boosted hero's slot and the rows of its element flash together, once the team has been drawn.
constexpr float kBoostDelay = 0.42f;
// The ranked switch: how long it takes to change, the trophy's size while unranked, and the knob's place.
constexpr float kSwitchSeconds = 0.2f, kUnrankedTrophyScale = 0.75f, kKnobX = 34;
}  // namespace

// Pairs each name with a member by hand. The compiler does not check that the string matches the
// member beside it, so a renamed or added field has to be changed here as well.
void MultiplayerScreen::Describe(Engine::Type<MultiplayerScreen>& type) {
    using S = MultiplayerScreen;
    type.Name("Kelvo::MultiplayerScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &S::m_CloseButton)
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_StoreButton", &S::m_StoreButton)
        .Field("m_LeaderboardButton", &S::m_LeaderboardButton)
        .Field("m_RanksButton", &S::m_RanksButton)
        .Field("m_TimeText", &S::m_TimeText)
        .Field("m_LoadingPart", &S::m_LoadingPart)
        .Field("m_ActivePart", &S::m_ActivePart)
        .Field("m_MapImage", &S::m_MapImage)
        .Field("m_MapName", &S::m_MapName)
        .Field("m_ElementRecords", &S::m_ElementRecords)
        .Field("m_LeaderRequirement", &S::m_LeaderRequirement)
        .Field("m_AutoFillButton", &S::m_AutoFillButton)
        .Field("m_BestTeamPart", &S::m_BestTeamPart)
        .Field("m_VictoryTokenButton", &S::m_VictoryTokenButton)
        .Field("m_DefeatTokenButton", &S::m_DefeatTokenButton)
        .Field("m_TokenTimeBackground", &S::m_TokenTimeBackground)
        .Field("m_TeamPower", &S::m_TeamPower)
        .Field("m_VictoryRectTransform", &S::m_VictoryRectTransform)
        .Field("m_RankedVictoryRectTransform", &S::m_RankedVictoryRectTransform)
        .Field("m_VictoryTokenText", &S::m_VictoryTokenText)
        .Field("m_VictoryTrophyText", &S::m_VictoryTrophyText)
        .Field("m_DefeatRectTransform", &S::m_DefeatRectTransform)
        .Field("m_RankedDefeatRectTransform", &S::m_RankedDefeatRectTransform)
        .Field("m_DefeatTokenText", &S::m_DefeatTokenText)
        .Field("m_DefeatTrophyText", &S::m_DefeatTrophyText)
        .Field("m_TokenPoolText", &S::m_TokenPoolText)
        .Field("m_TokenTimeText", &S::m_TokenTimeText)
        .Field("m_RankMode", &S::m_RankMode)
        .Field("m_RankModeButton", &S::m_RankModeButton)
        .Field("m_MenuNotification", &S::m_MenuNotification)
        .Field("m_OnOffTrophyIcon", &S::m_OnOffTrophyIcon)
        .Field("m_OnOffTrophyGlow", &S::m_OnOffTrophyGlow)
        .Field("m_RankedText", &S::m_RankedText)
        .Field("m_OnText", &S::m_OnText)
        .Field("m_OnOffSlideImage", &S::m_OnOffSlideImage)
        .Field("m_WarningPlayPart", &S::m_WarningPlayPart)
        .Field("m_PlayButton", &S::m_PlayButton)
        .Field("m_PlayButtonBackground", &S::m_PlayButtonBackground)
        .Field("m_HeroSlots", &S::m_HeroSlots)
        .Field("m_HeroSelectOverlay", &S::m_HeroSelectOverlay)
        .Field("m_HeroOfferPart", &S::m_HeroOfferPart)
        .Field("m_HeroOfferButton", &S::m_HeroOfferButton);
}

// The optionals are unwrapped without a presence check, so a service that was not supplied ends up
// as a null member. That is why the methods below test the services before they use them.
void MultiplayerScreen::Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                                  Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                  Engine::Optional<Engine::Ref<SettingsManager>> settingsManager,
                                  Engine::Optional<Engine::Ref<MultiplayerLoadingOverlay>> loadingOverlay,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                  Engine::Optional<Engine::Ref<PVP::VersusStore>> store,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                                  Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                                  Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                                  Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications) {
    m_AssetsLoader = std::move(assetsLoader.value);
    m_Notifications = std::move(notifications.value);
    m_HeroOffer.Construct(std::move(offersManager.value), std::move(offersGuiManager.value), m_EventAggregator);
    m_GuiPool = std::move(guiPool.value);
    m_Unlocks = std::move(unlocks.value);
    m_Versus = std::move(versus.value);
    m_Store = std::move(store.value);
    m_DialogCache = std::move(dialogCache.value);
    m_HeroManager = std::move(heroManager.value);
    m_SettingsManager = std::move(settingsManager.value);
    m_LoadingOverlay = std::move(loadingOverlay.value);
    // Has to come after m_DialogCache is set, since it takes the member and not the parameter,
    // which has been moved from by now. The menu is not moved for a similar reason: the references
    // below are still taken from it.
    m_RewardDetails = RewardDetails::Of(m_DialogCache, m_GuiModule, menu.value);
    if (menu.value) {
        m_GameModesScreen = menu.value->Reference<GameModesScreen>();
        m_InfoDialog = menu.value->Reference<MultiplayerInfoDialog>();
        m_LeaderboardDialog = menu.value->Reference<MultiplayerLeaderBoardDialog>();
        m_RankDialog = menu.value->Reference<MultiplayerRankDialog>();
        m_StoreDialog = menu.value->Reference<StoreDialog>();
    }
}

// The base call runs each time, but the hookup runs once: m_Connected stops a second call from
// adding the handlers again, which would make one click act twice.
void MultiplayerScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_Connected) return;
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &MultiplayerScreen::OnCloseClicked);
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &MultiplayerScreen::OnInfoClicked);
    if (m_StoreButton) m_StoreButton->onClick.Add(this, &MultiplayerScreen::OnStoreClicked);
    if (m_LeaderboardButton) m_LeaderboardButton->onClick.Add(this, &MultiplayerScreen::OnLeaderboardsClicked);
    if (m_RanksButton) m_RanksButton->onClick.Add(this, &MultiplayerScreen::OnRanksClicked);
    if (m_PlayButton) m_PlayButton->onClick.Add(this, &MultiplayerScreen::OnPlayClicked);
    if (m_RankModeButton) m_RankModeButton->onClick.Add(this, &MultiplayerScreen::OnRankedModeToggle);
    if (m_AutoFillButton) m_AutoFillButton->onClick.Add(this, &MultiplayerScreen::OnAutoFillClicked);
    // Both token buttons share one handler, so a click on the defeat tokens opens the same details
    // as a click on the victory tokens.
    for (const auto* button : {&m_VictoryTokenButton, &m_DefeatTokenButton})
        if (*button) (*button)->onClick.Add(this, &MultiplayerScreen::OnRewardClicked);
    m_HeroOffer.Bind(m_HeroOfferPart, m_HeroOfferButton);
    // The index is captured by value, so the callback keeps its own slot number after the loop has
    // ended. Slot 0 is the leader's.
    for (size_t i = 0; i < m_HeroSlots.size(); ++i)
        if (m_HeroSlots[i])
            m_HeroSlots[i]->AddReferences(MultiplayerHeroGui::OpenSelectMultiplayerHeroOverlay(
                [this, i](const Engine::Ref<MissionHeroGUI>&) { OpenOverlay(i); }));
    // The overlay holds no team of its own here: it reports a choice through the first callback,
    // and through the second asks for an automatic team and gets the new line-up back.
    if (m_HeroSelectOverlay)
        m_HeroSelectOverlay->FirstInitialize(
            [this](const Engine::Ref<Hero>& hero, bool selected) { SelectHero(hero, selected); },
            [this] { return AutoFillHeroes(); });
    m_Connected = true;
}

// Without localization the bare value is shown in place of the sentence around it.
std::string MultiplayerScreen::Format(const char* id, const std::string& value) const {
    return localization ? localization->LocalizeFormat(id, {value}) : value;
}

// The size test is needed as well as the null test: all_of is true for an empty list, so a team
// that has not been filled yet would otherwise count as complete.
bool MultiplayerScreen::isAllSlotsFilled() const {
    return m_Heroes.size() == kTeamSize &&
           std::all_of(m_Heroes.begin(), m_Heroes.end(), [](const auto& hero) { return static_cast<bool>(hero); });
}

// Read from the settings at each call and not cached, so a toggle shows at once. Missing settings
// count as unranked.
bool MultiplayerScreen::isRanked() const {
    return m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->isRankedMatch();
}

// Draws everything from scratch. While the versus data loads, just the timers and the first-visit
// info are handled and the method stops early; the change of the loading flag brings it back for
// the rest.
void MultiplayerScreen::Initialize() {
    GUIScreen::Initialize();
    if (!m_Versus) return;
    m_IsLoadingMultiplayer = m_Versus->isMultiplayerDataLoading();
    if (m_LoadingPart) m_LoadingPart->SetActive(m_IsLoadingMultiplayer);
    if (m_ActivePart) m_ActivePart->SetActive(!m_IsLoadingMultiplayer);
    // Forced, because the remembered steps may equal the current ones and the texts would then be
    // left undrawn.
    ShowTimers(true);
    ShowInfoAtFirstVisit();
    if (m_IsLoadingMultiplayer) {
        // The overlay may still be open from before the reload, with choices made against data
        // that is being replaced.
        if (m_HeroSelectOverlay) m_HeroSelectOverlay->InstantHide();
        return;
    }
    const auto& data = *m_Versus->data();
    // A map whose look failed to load leaves its name and picture out rather than the rest of the lobby.
    const auto map = MultiplayerEnvironmentGui::GetDefinition(data.environment());
    if (m_MapName && localization) m_MapName->SetText(map ? localization->Localize(map->localizationId) : "");
    if (m_MapImage && map) m_MapImage->SetSprite(map->mapSpriteName);
    const auto& boosted = data.boostedElements();
    // The record views are fixed in number and the boosts are not. With three views and two
    // boosted elements the third view is hidden; boosts beyond the last view are not shown.
    for (size_t i = 0; i < m_ElementRecords.size(); ++i) {
        if (!m_ElementRecords[i]) continue;
        m_ElementRecords[i]->gameObject().SetActive(i < boosted.size());
        if (i < boosted.size()) m_ElementRecords[i]->Initialize(boosted[i]);
    }
    // The day's leader class, unless every class may lead.
    if (m_LeaderRequirement) m_LeaderRequirement->Initialize(ElementType::None, Faction::None, data.leaderType());
    m_Versus->data()->ResetCalculationOfTopHeroes();
    // The order from here on matters. The reward cards are rented before ShowHeroes fills them,
    // and the automatic team is worked out before FillHeroes may fall back on it and before
    // ShowHeroes compares the team with it. UpdatePlayButton then judges the finished team.
    CreateTokenPoolRewards();
    UpdateHeroOffer();
    UpdateAutofillHeroes();
    FillHeroes();
    ShowHeroes();
    UpdatePlayButton();
    InitializeAutoLaunchButton(false);
}

// Counterpart of DisconnectEvents: a subscription added here has to be dropped there, since the
// callbacks hold a bare pointer to this screen.
void MultiplayerScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    m_HeroOffer.Connect([this] { UpdateHeroOffer(); });
    m_BackBadge.Set(m_MenuNotification, m_Notifications);
    m_BackBadge.Connect();
    if (m_Versus)
        // The flag's value at the subscription is what the screen has just drawn.
        m_LoadingChanges = m_Versus->multiplayerDataLoading().Subscribe([this, first = true](const bool&) mutable {
            // std::exchange returns the old value, so the first call finds true and is skipped,
            // and later calls find false and redraw. The lambda is mutable so that it can keep
            // this flag between calls.
            if (!std::exchange(first, false)) OnLoadingStateChanged();
        });
}

// An inactive screen is left alone. Nothing is lost by that, because Initialize reads the loading
// flag afresh whenever it runs.
void MultiplayerScreen::OnLoadingStateChanged() {
    if (gameObject().activeInHierarchy()) Initialize();
}

void MultiplayerScreen::DisconnectEvents() {
    m_LoadingChanges.Dispose();
    m_HeroOffer.Disconnect();
    m_BackBadge.Disconnect();
    GUIScreen::DisconnectEvents();
}

// Also called back by the offer itself, outside Initialize, so it checks for the manager and its
// data on its own.
void MultiplayerScreen::UpdateHeroOffer() {
    if (m_Versus && m_Versus->data()) m_HeroOffer.Update(m_Versus->data()->leaderType());
}

void MultiplayerScreen::ShowInfoAtFirstVisit() {
    const auto record = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (!record || !record->IsScreenUnlockNotification(GameModesGui::GameMode::Multiplayer)) return;
    // Marked as seen before the dialog opens. Initialize runs again once loading ends, and would
    // open the info a second time if the mark were still unset.
    record->SetUnlockAsSeen(GameModesGui::GameMode::Multiplayer, true);
    OnInfoClicked();
}

void MultiplayerScreen::OnInfoClicked() {
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void MultiplayerScreen::OnLeaderboardsClicked() {
    if (const auto dialog = m_LeaderboardDialog ? m_LeaderboardDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void MultiplayerScreen::OnRanksClicked() {
    if (const auto dialog = m_RankDialog ? m_RankDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

// All three parts are checked before the cache is touched, so a store that cannot open leaves no
// versus data behind in the shared cache. The cache is filled before ShowDialog because the dialog
// is opened without arguments.
void MultiplayerScreen::OnStoreClicked() {
    const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
    if (!m_Store || !m_DialogCache || !dialog) return;
    // Opened from versus, the store shows the versus slots alone.
    m_DialogCache->SetStoreData(Engine::Ref<IStoreData>(m_Store.get()));
    m_DialogCache->SetCanChangeStore(false);
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

// Asks the roster for a team from the heroes that can play now, given the day's leader class and
// the enemy probabilities. The list is returned as it comes; callers that need three places pass
// it through TeamOf. Without a hero manager it is empty.
std::vector<Engine::Ref<Hero>> MultiplayerScreen::BestTeam() const {
    if (!m_HeroManager) return {};
    const auto& data = *m_Versus->data();
    auto heroes =
        m_HeroManager->GetAutoFillHeroes([](const Hero& hero) { return PVP::PlayerVsPlayerManager::CanPlay(hero); },
                                         data.leaderType(), WeaponType::All, data.enemyProbabilities());
    return heroes;
}

// Pads with empty references or cuts off the surplus: two heroes become those two and an empty
// third slot. The list is taken by value, so the caller's own, such as m_AutofillHeroes, keeps its
// length.
std::vector<Engine::Ref<Hero>> MultiplayerScreen::TeamOf(std::vector<Engine::Ref<Hero>> heroes) {
    heroes.resize(kTeamSize);
    return heroes;
}

// Compares the teams regardless of order and gaps. With best {A, B}, equipped {B, empty, A} has
// two heroes set and both are found, so it matches; {A, empty, empty} has one and fails on the
// count. The equipped heroes are taken to be distinct. Two empty teams match, so with nobody
// available the best-team mark shows and the fill button is hidden.
bool MultiplayerScreen::IsAutoFillHeroes(const std::vector<Engine::Ref<Hero>>& equipped,
                                         const std::vector<Engine::Ref<Hero>>& best) {
    const auto set = std::ranges::count_if(equipped, [](const auto& hero) { return static_cast<bool>(hero); });
    return static_cast<size_t>(set) == best.size() && std::ranges::all_of(equipped, [&best](const auto& hero) {
               return !hero || std::ranges::find(best, hero) != best.end();
           });
}

// Keeps the list and the offer in step: the offer is told of the new automatic team whenever it is
// worked out again.
void MultiplayerScreen::UpdateAutofillHeroes() {
    m_AutofillHeroes = BestTeam();
    m_HeroOffer.TellAutoFill(m_AutofillHeroes, m_Versus->data()->leaderType());
}

// The leader slot alone decides. If the previous team has no hero there, the whole of it is
// dropped for the automatic team, even when other slots are filled. TeamOf pads first, so front()
// exists even when there is no previous team.
void MultiplayerScreen::FillHeroes() {
    const auto previous = TeamOf(m_Versus->GetPreviousHeroes());
    m_Heroes = previous.front() ? previous : TeamOf(m_AutofillHeroes);
}

// Slot 0 has to meet the day's leader class, the other slots take any class. The slot comes from
// m_Choice, so the answer is about the slot the overlay was last opened for.
bool MultiplayerScreen::IsHeroOk(const Hero& hero) const {
    // A resting hero is listed too: choosing it tells that it rests.
    return HeroTeam::FitsSlot(hero, m_Choice.slot() == 0 ? m_Versus->data()->leaderType() : WeaponType::All);
}

// Does nothing without an overlay or a mission, or for a slot view beyond the team size. The hero
// test is passed as a callback and looks up the slot when it is called.
void MultiplayerScreen::OpenOverlay(size_t slot) {
    const auto mission = m_Versus ? m_Versus->CreateMission() : nullptr;
    if (!m_HeroSelectOverlay || !mission || slot >= kTeamSize) return;
    m_Choice.Open(
        *m_HeroSelectOverlay, slot, [this](const Hero& hero) { return IsHeroOk(hero); }, mission.As<IMission>(),
        m_Heroes, GameModesGui::GameMode::Multiplayer, m_HeroOffer.offer());
}

void MultiplayerScreen::SelectHero(const Engine::Ref<Hero>& hero, bool selected) {
    // Read before Place runs, so the roster entry written below belongs to the slot the choice was
    // made for, whatever Place does to its own state.
    const int slot = m_Choice.slot();
    // A refused choice ends here: team, roster and screen stay as they were.
    if (!m_Choice.Place(m_Heroes, hero, selected)) return;
    // The roster keeps the choice, as the mission dialogs' slots do.
    if (m_HeroManager) m_HeroManager->selectedHeroes()[static_cast<size_t>(slot)] = hero;
    ShowHeroes(hero);
    UpdatePlayButton();
}

// The overlay's way to fill the team. Unlike OnAutoFillClicked it works the best team out again
// first, and it returns the result, empty slots included, so that the overlay can show it.
std::vector<Engine::Ref<Hero>> MultiplayerScreen::AutoFillHeroes() {
    // A hero unlocked since the lobby was shown may lead now.
    UpdateAutofillHeroes();
    m_Heroes = TeamOf(m_AutofillHeroes);
    ShowHeroes();
    UpdatePlayButton();
    return m_Heroes;
}

// Back closes one layer at a time: the hero overlay if it is open, otherwise the lobby.
void MultiplayerScreen::OnBack() {
    if (m_HeroSelectOverlay && m_HeroSelectOverlay->isShown())
        m_HeroSelectOverlay->OnCloseClicked();
    else
        OnCloseClicked();
}

// Redraws all that depends on the team. Power and bonus start at zero and are handed by reference
// through the slots, so the count-up can only start after the loop. Without a selected hero, as
// after an automatic fill, ShowSlot uses each slot's own hero instead.
void MultiplayerScreen::ShowHeroes(const Engine::Ref<Hero>& selectedHero) {
    int32_t power = 0, bonus = 0;
    bool flashed = false;
    for (size_t i = 0; i < kTeamSize; ++i)
        if (ShowSlot(i, selectedHero, power, bonus)) {
            // A true result from ShowSlot is taken to mean that the slot holds a boosted hero, so
            // the hero is used here without a null test.
            AnimateBoost(m_Heroes[i]->damageType());
            flashed = true;
        }
    m_PowerCountUp.Show(this, m_TeamPower, power, bonus, flashed, kBoostDelay);
    ShowRewards();
    ShowBestTeamMark();
}

bool MultiplayerScreen::ShowSlot(size_t i, const Engine::Ref<Hero>& selectedHero, int32_t& power, int32_t& bonusPower) {
    // A slot without a view reports no boost and adds nothing to the power, though its hero stays
    // in the team.
    if (i >= m_HeroSlots.size() || !m_HeroSlots[i]) return false;
    const auto& data = *m_Versus->data();
    // Decided for the team as a whole: a single hero with an unlocked passive skill turns the
    // display on in all the slots, so that they are drawn alike.
    const bool showPassiveSkill = std::any_of(m_Heroes.begin(), m_Heroes.end(), [](const Engine::Ref<Hero>& hero) {
        return hero && !hero->isPassiveSkillLocked();
    });
    return m_HeroSlots[i]->Initialize(m_Heroes[i], i == 0 ? data.leaderType() : WeaponType::All, 0, ElementType::None,
                                      Faction::None, data.enemyProbabilities(), i == 0, kBoostDelay, power, bonusPower,
                                      m_Heroes, selectedHero ? selectedHero : m_Heroes[i], showPassiveSkill,
                                      GameModesGui::GameMode::Multiplayer, false);
}

void MultiplayerScreen::AnimateBoost(ElementType element) {
    // Hidden records are skipped because Initialize does not reset them, so they can still hold an
    // element from an earlier draw.
    for (const auto& record : m_ElementRecords)
        if (record && record->gameObject().activeSelf() && record->element() == element) record->Animate(kBoostDelay);
}

// The mark and the fill button exclude each other: the button goes once pressing it would change
// nothing but the order of the heroes.
void MultiplayerScreen::ShowBestTeamMark() {
    const bool best = IsAutoFillHeroes(m_Heroes, m_AutofillHeroes);
    if (m_AutoFillButton) m_AutoFillButton->gameObject().SetActive(!best);
    if (m_BestTeamPart) m_BestTeamPart->SetActive(best);
}

// Uses the automatic team already held, the same one ShowBestTeamMark compares with, so the button
// gives way to the mark after the fill.
void MultiplayerScreen::OnAutoFillClicked() {
    m_Heroes = TeamOf(m_AutofillHeroes);
    ShowHeroes();
    UpdatePlayButton();
}

void MultiplayerScreen::OnRewardClicked() {
    if (m_Versus && m_Versus->data())
        OpenRewardDetails(m_RewardDetails, m_Versus->data()->victoryTokens(), false).Forget();
}

// Colours the count by what the pool can still pay. With 30 tokens for a victory and 10 for a
// defeat, 30 left stays plain, 12 turns amber because only a defeat is covered, and 5 turns red.
// An exact match counts as covered.
std::string MultiplayerScreen::PoolCountText(int32_t remaining, int32_t victory, int32_t defeat) {
    const std::string count = NumberFormatting::Format(remaining);
    if (remaining >= victory) return count;
    return (remaining >= defeat ? "<color=#EEA800>" : "<color=#DB272E>") + count + "</color>";
}

// The amounts depend on the team, so they are calculated before any is read. Missing token rewards
// count as 0, which also keeps PoolCountText from colouring the pool on their account.
void MultiplayerScreen::ShowRewards() {
    auto& data = *m_Versus->data();
    data.CalculateWinAndLoseTokensAndTrophies(m_Heroes);
    const int32_t victory = data.victoryTokens() ? data.victoryTokens()->amount() : 0;
    const int32_t defeat = data.defeatTokens() ? data.defeatTokens()->amount() : 0;
    if (m_VictoryTokenText) m_VictoryTokenText->SetText(NumberFormatting::Format(victory));
    if (m_DefeatTokenText) m_DefeatTokenText->SetText(NumberFormatting::Format(defeat));
    if (m_VictoryTrophyText) m_VictoryTrophyText->SetText(NumberFormatting::Format(data.victoryTrophies()));
    if (m_DefeatTrophyText) m_DefeatTrophyText->SetText(NumberFormatting::Format(data.defeatTrophies()));
    m_VictoryReward.Show(data.victoryTokens());
    m_DefeatReward.Show(data.defeatTokens());
    if (m_TokenPoolText && localization)
        m_TokenPoolText->SetText(localization->LocalizeFormat(
            "ID_TokenPoolXY",
            {PoolCountText(data.remainingInPool(), victory, defeat), NumberFormatting::Format(data.poolCapacity())}));
}

// Shows one pair of reward blocks and hides the other, so victory and defeat are always in the
// same mode.
void MultiplayerScreen::SetTokenPoolRewards() {
    const bool ranked = isRanked();
    if (m_RankedVictoryRectTransform) m_RankedVictoryRectTransform->SetActive(ranked);
    if (m_RankedDefeatRectTransform) m_RankedDefeatRectTransform->SetActive(ranked);
    if (m_VictoryRectTransform) m_VictoryRectTransform->SetActive(!ranked);
    if (m_DefeatRectTransform) m_DefeatRectTransform->SetActive(!ranked);
}

// The cards are rented into the unranked blocks only, and are hidden along with them in ranked
// mode. OnDisable gives them back, so they have to be rented anew here on the next draw.
void MultiplayerScreen::CreateTokenPoolRewards() {
    SetTokenPoolRewards();
    if (m_VictoryRectTransform) m_VictoryReward.Rent(m_GuiPool.get(), &m_VictoryRectTransform->transform());
    if (m_DefeatRectTransform) m_DefeatReward.Rent(m_GuiPool.get(), &m_DefeatRectTransform->transform());
}

// Draws the ranked switch and the play button's background from the saved setting. Initialize sets
// the state at once; a toggle by the player animates it.
void MultiplayerScreen::InitializeAutoLaunchButton(bool animate) {
    // Tweens from an earlier toggle would go on pulling towards the old state. Two quick taps
    // would otherwise have both directions running on the same graphics.
    m_OnOffTweenList.KillAll();
    const bool ranked = isRanked();
    // An unranked match's play keeps the gold of the menus' main action.
    if (m_PlayButtonBackground) m_PlayButtonBackground->SetSprite(ranked ? "kelvo-menu-button-purple" : "button_main");
    // The alphas for unranked; ranked is 1 for all of them. A value of 0 hides the graphic
    // outright, so the glow and the "on" text vanish while the others are dimmed to half.
    const std::pair<Engine::Graphic*, float> unrankedAlphas[] = {{m_OnOffTrophyIcon.get(), 0.5f},
                                                                 {m_OnOffTrophyGlow.get(), 0},
                                                                 {m_RankedText.get(), 0.5f},
                                                                 {m_OnText.get(), 0},
                                                                 {m_OnOffSlideImage.get(), 0.5f}};
    for (const auto& [graphic, unranked] : unrankedAlphas) {
        if (!graphic) continue;
        const float alpha = ranked ? 1 : unranked;
        if (animate)
            m_OnOffTweenList.Keep(Engine::UiTweens::Fade(*graphic, alpha, kSwitchSeconds));
        else
            graphic->SetAlpha(alpha);
    }
    MoveSwitch(ranked, animate);
}

void MultiplayerScreen::MoveSwitch(bool ranked, bool animate) {
    if (m_OnOffTrophyIcon) {
        const float size = ranked ? 1 : kUnrankedTrophyScale;
        auto& trophy = m_OnOffTrophyIcon->transform();
        if (animate)
            m_OnOffTweenList.Keep(Engine::UiTweens::ScaleTo(trophy, {size, size, 1}, kSwitchSeconds));
        else
            trophy.SetLocalScale({size, size, 1});
    }
    if (m_OnOffSlideImage) {
        auto& knob = m_OnOffSlideImage->rectTransform();
        // The knob sits at 34 when ranked and at -34 when not, mirrored around its anchor. Its
        // height is left as laid out.
        const float x = ranked ? kKnobX : -kKnobX;
        if (animate)
            m_OnOffTweenList.Keep(Engine::UiTweens::AnchoredX(knob, x, kSwitchSeconds));
        else
            knob.SetAnchoredPosition({x, knob.anchoredPosition().y});
    }
}

// An incomplete team hides the ranked switch, disables play and shows the warning, all from one
// test so that they cannot disagree.
void MultiplayerScreen::UpdatePlayButton() {
    const bool filled = isAllSlotsFilled();
    if (m_RankMode) m_RankMode->SetActive(filled);
    if (m_PlayButton) m_PlayButton->SetInteractable(filled);
    if (m_WarningPlayPart) m_WarningPlayPart->SetActive(!filled);
}

void MultiplayerScreen::OnRankedModeToggle() {
    if (!m_SettingsManager || !m_SettingsManager->data()) return;
    // Stored first, because the redraws below read the mode back through isRanked.
    m_SettingsManager->data()->SetIsRankedMatch(!isRanked());
    SetTokenPoolRewards();
    UpdatePlayButton();
    InitializeAutoLaunchButton(true);
}

// Runs on each Update, so a text is rewritten only when its step changes or a draw is forced. The
// steps last shown are kept in m_ShownTime and m_PoolShownTime.
void MultiplayerScreen::ShowTimers(bool force) {
    if (!m_Versus || !localization) return;
    const auto& data = *m_Versus->data();
    // Turns seconds into a count of the unit that matters at that size. With a unit of 60, both
    // 179 and 120 give 2, so nothing is redrawn in between. Negative times all become -1, which
    // stands for a reset that has passed. The unit must be non-zero even for 0 seconds, as it is
    // the divisor.
    const auto stepOf = [](int64_t seconds) {
        if (seconds < 0) return int64_t{-1};
        const auto whole = static_cast<int>(seconds);
        return static_cast<int64_t>(whole / Tarnwick::Core::TimeTools::GetRelevantSeconds(whole));
    };
    // Held at 0 once the reset is due, so the step cannot be -1 and the text stays up. The pool
    // time below is left negative on purpose, as that is what hides its text.
    const int64_t remaining = std::max<int64_t>(0, data.timeRemaining());
    if (const int64_t step = stepOf(remaining); (force || step != m_ShownTime) && m_TimeText) {
        m_ShownTime = step;
        m_TimeText->SetText(
            Format("ID_VersusResetsInX", NumberFormatting::FormatTime(static_cast<int>(remaining), *localization)));
    }
    const int64_t pool = data.poolResetTimeRemaining();
    // Visibility changes along with the step: the text and its background go away when the step
    // becomes -1 and come back when a new wait begins.
    if (const int64_t step = stepOf(pool); (force || step != m_PoolShownTime) && m_TokenTimeText) {
        m_PoolShownTime = step;
        // A pool whose reset has passed is full: no refresh to wait for.
        m_TokenTimeText->gameObject().SetActive(step >= 0);
        if (m_TokenTimeBackground) m_TokenTimeBackground->SetActive(step >= 0);
        if (step >= 0)
            m_TokenTimeText->SetText(
                Format("ID_PoolRefreshInX", NumberFormatting::FormatTime(static_cast<int>(pool), *localization)));
    }
}

void MultiplayerScreen::Update() {
    if (m_Versus) ShowTimers(false);
}

// The task runs on without being awaited, so the button returns at once; m_Starting keeps a
// further click from starting a second run.
void MultiplayerScreen::OnPlayClicked() {
    if (m_Versus && isAllSlotsFilled()) Play().Forget();
}

Engine::Task<> MultiplayerScreen::Play() {
    // A second tap while the download runs starts nothing more.
    if (std::exchange(m_Starting, true)) co_return;
    const bool ready = co_await PreDownloadGuiAssets();
    // Cleared before the outcome is looked at, so a declined download can be tried again. The team
    // is tested once more below because it may have changed during the wait.
    m_Starting = false;
    // A declined or failed download leaves the lobby as it was, and so does a lobby left meanwhile.
    if (!ready || !gameObject().activeInHierarchy() || !isAllSlotsFilled()) co_return;
    // The team is set before the search starts, so the search runs with the line-up on screen.
    m_Versus->SetHeroes(m_Heroes);
    m_Versus->SearchForOpponent(false);
    if (m_LoadingOverlay) m_LoadingOverlay->ShowOverlay();
}

// Gathers the versus assets and the textures of all the heroes in the roster, not just the chosen
// three. The result tells Play whether it may go on.
Engine::Task<bool> MultiplayerScreen::PreDownloadGuiAssets() {
    // Without a loader every asset is built in.
    if (!m_AssetsLoader) co_return true;
    auto keys = m_Versus->GetAssetsToDownload();
    if (m_HeroManager)
        for (const auto& hero : m_HeroManager->heroes())
            if (hero) keys.push_back(hero->textureAsset().key);
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = "multiplayer screen";
    args->dialogText = "ID_DownloadRequiredToOpenGui";
    co_return co_await m_AssetsLoader->PreDownloadAndQueueAsync(std::move(keys), args);
}

// Leaves by opening the hub at the versus entry. If the hub cannot be had, the lobby stays open.
void MultiplayerScreen::OnCloseClicked() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr)
        hub->ShowScreenScrolledTo(GameModesGui::GameMode::Multiplayer);
}

// Gives back what a draw has taken: the two cards and the running switch tweens, which would
// otherwise go on changing graphics of a disabled screen.
void MultiplayerScreen::OnDisable() {
    // The reward cards are the pool's while the lobby is away.
    m_VictoryReward.Return(m_GuiPool.get());
    m_DefeatReward.Return(m_GuiPool.get());
    m_OnOffTweenList.KillAll();
    GUIScreen::OnDisable();
}

// Undoes FirstInitialize, and only if it ran. A button hooked up there needs its removal here, or
// its event keeps a pointer to a destroyed screen.
void MultiplayerScreen::OnDestroy() {
    if (m_Connected) {
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
        if (m_InfoButton) m_InfoButton->onClick.RemoveAll(this);
        if (m_StoreButton) m_StoreButton->onClick.RemoveAll(this);
        if (m_LeaderboardButton) m_LeaderboardButton->onClick.RemoveAll(this);
        if (m_RanksButton) m_RanksButton->onClick.RemoveAll(this);
        if (m_PlayButton) m_PlayButton->onClick.RemoveAll(this);
        if (m_RankModeButton) m_RankModeButton->onClick.RemoveAll(this);
        for (const auto* button : {&m_AutoFillButton, &m_VictoryTokenButton, &m_DefeatTokenButton})
            if (*button) (*button)->onClick.RemoveAll(this);
        m_HeroOffer.Release();
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
