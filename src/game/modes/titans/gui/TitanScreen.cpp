/*
 * Runs the fight screen of one titan: Initialize looks the titan up by the rarity in the screen
 * cache, draws its look, hearts, rewards and cap, auto-fills a team of three and sets the play
 * button. The team lives in m_Heroes, which auto-fill and the hero overlay change and
 * InitializeHeroes draws. Two flags steer the play button through UpdatePlayButton: m_Ticking,
 * while the titan can still be fought, and m_Starting, while a fight is being started. Manager
 * events refresh the hearts, rewards and team while the screen is connected. FirstInitialize hooks
 * up the buttons, slots and overlay once, and must run before clicks can reach the handlers.
 */
#include "game/modes/titans/gui/TitanScreen.h"

#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/modes/titans/gui/TitanHeroGui.h"
#include "game/modes/titans/gui/TitanHeroSelectOverlayGUI.h"
#include "game/modes/titans/gui/TitanLeaderboardDialog.h"
#include "game/modes/titans/gui/TitanShareGui.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/shop/preview/TitanCamera.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/heroes/HeroTeam.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/titans/gui/TitanInfoDialog.h"
#include "game/modes/titans/gui/TitansScreen.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/login/RelogEvent.h"

namespace Kelvo {

KELVO_REGISTER(TitanScreen);

using Alliances::TitanState;

namespace {
/// When a hero put into a slot plays its arrival.
constexpr float kArrivalDelay = 0.42f;
/// The rarity's colour on the bars and the rarity strip.
constexpr float kBarAlpha = 0.8f;
/// Between an icon and the count or time beside it.
constexpr float kIconSpace = 15;
}  // namespace
using Tarnwick::Core::NumberFormatting;

// Publishes the widgets under their member names. Injected services and run-time state such as
// m_Titan, m_Heroes and the flags are left out; Construct and Initialize set those up.
void TitanScreen::Describe(Engine::Type<TitanScreen>& type) {
    using S = TitanScreen;
    type.Name("Kelvo::TitanScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &S::m_CloseButton)
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_LeaderboardButton", &S::m_LeaderboardButton)
        .Field("m_TitanName", &S::m_TitanName)
        .Field("m_TitanIcon", &S::m_TitanIcon)
        .Field("m_BossImage", &S::m_BossImage)
        .Field("m_RarityGlow", &S::m_RarityGlow)
        .Field("m_RarityImage", &S::m_RarityImage)
        .Field("m_RarityText", &S::m_RarityText)
        .Field("m_ElementGlow", &S::m_ElementGlow)
        .Field("m_ElementImage", &S::m_ElementImage)
        .Field("m_ElementName", &S::m_ElementName)
        .Field("m_MechanicGlow", &S::m_MechanicGlow)
        .Field("m_MechanicBorder", &S::m_MechanicBorder)
        .Field("m_MechanicImage", &S::m_MechanicImage)
        .Field("m_MechanicName", &S::m_MechanicName)
        .Field("m_HintText", &S::m_HintText)
        .Field("m_ResetTimePart", &S::m_ResetTimePart)
        .Field("m_TimeIcon", &S::m_TimeIcon)
        .Field("m_TimeText", &S::m_TimeText)
        .Field("m_HeartsBar", &S::m_HeartsBar)
        .Field("m_HeartsIcon", &S::m_HeartsIcon)
        .Field("m_HeartsCount", &S::m_HeartsCount)
        .Field("m_RewardsTitle", &S::m_RewardsTitle)
        .Field("m_RewardGrid", &S::m_RewardGrid)
        .Field("m_RewardsError", &S::m_RewardsError)
        .Field("m_CapBar", &S::m_CapBar)
        .Field("m_CapCount", &S::m_CapCount)
        .Field("m_CapHint", &S::m_CapHint)
        .Field("m_Slots", &S::m_Slots)
        .Field("m_TeamPower", &S::m_TeamPower)
        .Field("m_AutoFillButton", &S::m_AutoFillButton)
        .Field("m_BestTeamPart", &S::m_BestTeamPart)
        .Field("m_PlayButton", &S::m_PlayButton)
        .Field("m_WarningPart", &S::m_WarningPart)
        .Field("m_HeroOfferPart", &S::m_HeroOfferPart)
        .Field("m_HeroOfferButton", &S::m_HeroOfferButton)
        .Field("m_HeroSelectOverlay", &S::m_HeroSelectOverlay)
        .Field("m_MenuNotification", &S::m_MenuNotification);
}

void TitanScreen::Construct(Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                            Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                            Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                            Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                            Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                            Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                            Engine::Optional<Engine::Ref<TitanCamera>> camera,
                            Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications) {
    m_Camera = std::move(camera.value);
    m_Notifications = std::move(notifications.value);
    // m_EventAggregator is not among the arguments, so it must already be set when Construct runs.
    m_HeroOffer.Construct(std::move(offersManager.value), std::move(offersGuiManager.value), m_EventAggregator);
    m_TitansManager = std::move(titansManager.value);
    m_DialogCache = std::move(dialogCache.value);
    m_HeroManager = std::move(heroManager.value);
    m_ScreenCache = std::move(screenCache.value);
    m_GuiPool = std::move(guiPool.value);
    // Without a menu the three references stay null, and the info, leaderboard and close buttons
    // then open nothing.
    if (!menu.value) return;
    m_TitansScreen = menu.value->Reference<TitansScreen>();
    m_InfoDialog = menu.value->Reference<TitanInfoDialog>();
    m_LeaderboardDialog = menu.value->Reference<TitanLeaderboardDialog>();
}

// Falls back to the id itself when there is no localization, so a text is still shown. The id must
// not be null, as the fallback builds a string from it.
std::string TitanScreen::Localize(const char* id) const { return localization ? localization->Localize(id) : id; }

void TitanScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    // A repeated call stops here, as adding the handlers twice would run each click twice.
    // OnDestroy clears the flag again.
    if (std::exchange(m_Connected, true)) return;
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &TitanScreen::OnCloseClicked);
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &TitanScreen::OnInfoClicked);
    if (m_LeaderboardButton) m_LeaderboardButton->onClick.Add(this, &TitanScreen::OnLeaderboardClicked);
    if (m_PlayButton) m_PlayButton->onClick.Add(this, &TitanScreen::OnPlayClicked);
    // The lambda drops the returned team, which the overlay's callback needs but a click does not.
    if (m_AutoFillButton) m_AutoFillButton->onClick.Add(this, [this] { AutoFillHeroes(); });
    // Slots hand back themselves rather than an index; OpenOverlayForSelectingHeroClick works out
    // the position.
    const TitanHeroGui::OpenSelectTitanHeroOverlay openSelectTitanHeroOverlay =
        [this](const Engine::Ref<MissionHeroGUI>& record) { OpenOverlayForSelectingHeroClick(record); };
    for (const auto& slot : m_Slots)
        if (slot) slot->AddReferences(openSelectTitanHeroOverlay);
    m_HeroOffer.Bind(m_HeroOfferPart, m_HeroOfferButton);
    m_Boss.Use(m_Camera, m_BossImage, m_TitanIcon);
    // Leaves early without an overlay, so set-up that does not need the overlay has to stay above
    // this line.
    if (!m_HeroSelectOverlay) return;
    // The overlay reports a picked or dropped hero through the first callback and asks for a fresh
    // auto-fill through the second, which returns the new team.
    m_HeroSelectOverlay->FirstInitialize(
        [this](const Engine::Ref<Hero>& hero, bool selected) { SelectHero(hero, selected); },
        [this] { return AutoFillHeroes(); });
}

// Fills the whole screen for the titan chosen in the screen cache, and stops before drawing when
// the managers or the titan are absent. The drawing methods below use m_Titan unchecked, so they
// must stay after that check.
void TitanScreen::Initialize() {
    GUIScreen::Initialize();
    if (!m_TitansManager || !m_ScreenCache) return;
    m_Titan = m_TitansManager->data()->GetTitan(static_cast<int32_t>(m_ScreenCache->titanRarity));
    if (!m_Titan) return;
    m_Titan->SaveSpawnedTitanSeen();
    m_Mission = m_Titan->titanMission();
    m_Ticking = m_Titan->state() == TitanState::Spawned;
    // A fight that began leaves m_Starting true; without this reset the play button would stay
    // disabled when the screen is filled again.
    m_Starting = false;
    ShowTitan();
    InitializeProgress();
    InitializeRewards();
    InitializeCapProgress();
    // Set before UpdateTime, which hides this part again when less than a second is left.
    if (m_ResetTimePart) m_ResetTimePart->SetActive(m_Ticking);
    // Forced, because m_LastTimeStep may still hold an equal step from an earlier fill, and the
    // new time would then not be written. It may also clear m_Ticking, which UpdatePlayButton
    // reads below.
    UpdateTime(true);
    // The team has to be chosen before the offers are told of it and the slots are drawn, since
    // both read m_Heroes.
    FillTeam();
    UpdateHeroOffer();
    TellAutoFill();
    InitializeHeroes();
    UpdatePlayButton();
    UpdateNotification();
}

// Which notification changed does not matter: the mark is worked out afresh, and is off when there
// is no manager.
void TitanScreen::UpdateNotification(Engine::Ref<GuiNotification> /*changed*/) {
    if (m_MenuNotification) m_MenuNotification->SetActive(m_Notifications && m_Notifications->HasNotification(nullptr));
}

// Takes the boss picture down before the base class shows the screen and puts it up afterwards,
// provided Initialize found a titan.
void TitanScreen::Show() {
    m_Boss.Hide();
    GUIScreen::Show();
    if (m_Titan) m_Boss.Show(*m_Titan, ElementType::None);
}

// Sends m_Heroes as it stands, so it belongs right after FillTeam, before the player swaps a hero
// by hand.
void TitanScreen::TellAutoFill() {
    if (m_Mission) m_HeroOffer.TellAutoFill(m_Mission.As<IMission>(), m_Heroes);
}

void TitanScreen::UpdateHeroOffer() { m_HeroOffer.Update(m_Mission ? m_Mission.As<IMission>() : nullptr); }

// Draws what depends on the titan's kind and rarity. A rarity without a definition gives a default
// colour; a kind without a preset empties the name but leaves the hint text as it was.
void TitanScreen::ShowTitan() {
    const auto rarity = TitanRarityGui::GetDefinition(m_Titan->rarity());
    const Engine::Color colour = rarity ? rarity->rarityColor : Engine::Color{};
    const auto preset = TitanGui::GetDefinition(m_Titan->titanType());
    if (m_TitanName) m_TitanName->SetText(preset ? Localize(preset->localizationId.c_str()) : std::string());
    ShowRarity(colour);
    ShowElement();
    ShowMechanic(colour);
    if (m_HintText && preset) m_HintText->SetText(Localize(preset->killHintLocalizationId.c_str()));
    if (m_RewardsTitle) m_RewardsTitle->SetColor(colour);
    if (m_HeartsBar) m_HeartsBar->SetColor(colour.WithAlpha(kBarAlpha));
    if (m_CapBar) m_CapBar->SetColor(colour.WithAlpha(kBarAlpha));
}

void TitanScreen::ShowRarity(Engine::Color colour) {
    const auto rarity = TitanRarityGui::GetDefinition(m_Titan->rarity());
    if (m_RarityGlow) m_RarityGlow->SetColor(colour);
    if (m_RarityImage) m_RarityImage->SetColor(colour.WithAlpha(kBarAlpha));
    if (!m_RarityText) return;
    m_RarityText->SetText(rarity ? Localize(rarity->localizationId.c_str()) : std::string());
    m_RarityText->SetColor(colour);
}

// Draws the element in its own colour, not the rarity's. A titan without an element is logged as
// an error and drawn as Nuclear, so the screen still has an icon and a name.
void TitanScreen::ShowElement() {
    ElementType element = m_Titan->element();
    if (element == ElementType::None) {
        Engine::Log::Error("Should not happen - titan should always have element set");
        element = ElementType::Nuclear;
    }
    const auto look = ElementTypeGui::GetDefinition(element);
    if (!look) return;
    // Takes the new hue but keeps the glow's present alpha, so its strength stays as it was set on
    // the widget.
    if (m_ElementGlow) m_ElementGlow->SetColor(look->elementColor.WithAlpha(m_ElementGlow->alpha()));
    if (m_ElementImage) {
        m_ElementImage->SetSprite(look->iconSpriteName);
        // Comes after SetSprite, so the size follows the new icon and not the one before it.
        m_ElementImage->SetNativeSize();
    }
    if (!m_ElementName) return;
    m_ElementName->SetText(Localize(look->localizationId.c_str()));
    m_ElementName->SetColor(look->elementColor);
}

// The glow and border take the rarity colour even when the kind has no preset; the icon and name
// are then left untouched.
void TitanScreen::ShowMechanic(Engine::Color colour) {
    if (m_MechanicGlow) m_MechanicGlow->SetColor(colour.WithAlpha(m_MechanicGlow->alpha()));
    if (m_MechanicBorder) m_MechanicBorder->SetColor(colour);
    const auto preset = TitanGui::GetDefinition(m_Titan->titanType());
    if (!preset) return;
    if (m_MechanicImage) {
        m_MechanicImage->SetSprite(preset->mechanicSpriteName);
        m_MechanicImage->SetNativeSize();
    }
    if (!m_MechanicName) return;
    m_MechanicName->SetText(Localize(preset->mechanicLocalizationId.c_str()));
    m_MechanicName->SetColor(colour);
}

// Like the rewards and cap methods below, this needs m_Titan; both callers, Initialize and
// OnDataChanged, check it first.
void TitanScreen::InitializeProgress() {
    if (m_HeartsBar) m_HeartsBar->SetFillAmount(m_Titan->guiProgress());
    // Hearts below zero are written as 0, so -5 shows as 0.
    const std::string hearts = NumberFormatting::Format(std::max(m_Titan->guiHearts(), 0));
    // Icon and count are placed as a pair, so both must be present; if one is missing, the count
    // is not written.
    if (m_HeartsCount && m_HeartsIcon)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_HeartsIcon, *m_HeartsCount, hearts, kIconSpace);
}

void TitanScreen::InitializeRewards() {
    TitanShareGui::ShowRewards(*m_Titan, m_RewardGrid.get(), m_RewardsError.get(), m_GuiPool, m_Rewards);
}

void TitanScreen::InitializeCapProgress() {
    TitanShareGui::ShowCap(*m_Titan, m_CapBar.get(), m_CapCount.get(), m_CapHint.get(), localization.get());
}

// Runs the countdown while the titan can be fought. Once m_Ticking is off this costs nothing until
// Initialize or OnRelog turns it on.
void TitanScreen::Update() {
    if (m_Titan && m_Ticking) UpdateTime(false);
}

// Writes the time left, or closes the fight when it has run out. `forced` rewrites the text even
// if the step has not changed.
void TitanScreen::UpdateTime(bool forced) {
    // The cast drops the fraction, so 0.9 seconds left counts as 0 and the titan as escaped.
    const auto seconds = static_cast<int>(m_Titan->remainingFightTime());
    // Can turn the ticking off but not on, so a titan that was not out when the screen was filled
    // stays unfightable whatever time it reports.
    m_Ticking = seconds > 0 && m_Ticking;
    if (seconds < 1) {
        // The titan escaped while the screen was open.
        if (m_ResetTimePart) m_ResetTimePart->SetActive(false);
        if (m_PlayButton) m_PlayButton->SetInteractable(false);
        return;
    }
    // Counts the time in the unit the text is refreshed by. If the relevant seconds are 60, then
    // 179 and 120 seconds both give step 2 and the text is left alone; 119 gives 1 and it is
    // rewritten. The max keeps the divisor from being 0.
    const int step = seconds / std::max(Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds), 1);
    if (!forced && step == m_LastTimeStep) return;
    m_LastTimeStep = step;
    if (m_TimeText && m_TimeIcon && localization)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(
            *m_TimeIcon, *m_TimeText,
            localization->LocalizeFormat("ID_EscapesInX", {NumberFormatting::FormatTime(seconds, *localization)}),
            kIconSpace);
}

// The team the auto-fill would pick now, at the length the hero manager returns it. Without a hero
// manager or mission it is one empty entry, which IsBestTeam does not match with an empty team: 0
// heroes against 1 entry.
std::vector<Engine::Ref<Hero>> TitanScreen::AutoFillList() const {
    if (!m_HeroManager || !m_Mission) return std::vector<Engine::Ref<Hero>>(1);
    const auto manager = m_TitansManager;
    return m_HeroManager->GetAutoFillHeroes(
        [manager](const Hero& hero) { return manager->FilterHeroForThisMode(hero, false); }, m_Mission->leaderType(),
        m_Mission->wingMenType(), m_Mission->enemyProbabilities());
}

void TitanScreen::FillTeam() {
    auto heroes = AutoFillList();
    // Pads a short list with empty slots and cuts a long one, so m_Heroes has exactly three
    // entries. InitializeHeroes and OnPlayClicked index it without checking its length.
    heroes.resize(kTeamSize);
    m_Heroes = heroes;
}

// Replaces the whole team, tells the offers and redraws. The team is returned for the overlay,
// which calls this through its second callback.
std::vector<Engine::Ref<Hero>> TitanScreen::AutoFillHeroes() {
    FillTeam();
    TellAutoFill();
    InitializeHeroes();
    UpdatePlayButton();
    return m_Heroes;
}

bool TitanScreen::isAllSlotsFilled() const {
    return std::all_of(m_Heroes.begin(), m_Heroes.end(), [](const auto& hero) { return static_cast<bool>(hero); });
}

void TitanScreen::InitializeHeroes(const Engine::Ref<Hero>& selectedHero) {
    // Decided for the team as a whole: one hero with an unlocked passive skill turns the display
    // on for all slots, the others included.
    const bool showPassiveSkill = std::any_of(m_Heroes.begin(), m_Heroes.end(), [](const Engine::Ref<Hero>& hero) {
        return hero && !hero->isPassiveSkillLocked();
    });
    int32_t power = 0, bonusPower = 0;
    // Does not run at all without a mission, and the team's power then reads 0.
    for (size_t i = 0; i < kTeamSize && i < m_Slots.size() && m_Mission; ++i) {
        if (!m_Slots[i]) continue;
        const auto& hero = m_Heroes[i];
        // Slot 0 is the leader and the others share the wingman type. With no selected hero each
        // slot is given its own hero as the selected one, so after an auto-fill all of them may
        // play their arrival; after a single pick only that hero's slot may.
        m_Slots[i]->Initialize(hero, i == 0 ? m_Mission->leaderType() : m_Mission->wingMenType(),
                               m_Mission->requiredTier(), m_Mission->element(), m_Mission->faction(),
                               m_Mission->enemyProbabilities(), i == 0, kArrivalDelay, power, bonusPower, m_Heroes,
                               selectedHero ? selectedHero : hero, showPassiveSkill, GameModesGui::GameMode::Titan,
                               false);
    }
    if (m_TeamPower) m_TeamPower->SetText(NumberFormatting::Format(power + bonusPower));
    // Compared with a freshly made list, since m_Heroes may have been changed by hand. The list is
    // not cut or padded here, as IsBestTeam relies on its true length.
    const bool best = IsBestTeam(m_Heroes, AutoFillList());
    if (m_AutoFillButton) m_AutoFillButton->gameObject().SetActive(!best);
    if (m_BestTeamPart) m_BestTeamPart->SetActive(best);
}

// A missing slot counts as 0 rather than being skipped, so the positions still match the slots.
std::vector<int32_t> TitanScreen::staminaShown() const {
    std::vector<int32_t> lit;
    for (const auto& slot : m_Slots) lit.push_back(slot ? slot->staminaShown() : 0);
    return lit;
}

// Order does not matter: with the list {A, B}, the teams {A, B, empty} and {B, A, empty} both
// match. With the list {empty, A, B} the same heroes do not, as 2 heroes stand against 3 entries.
bool TitanScreen::IsBestTeam(const std::vector<Engine::Ref<Hero>>& team,
                             const std::vector<Engine::Ref<Hero>>& autoFill) {
    const auto filled =
        std::count_if(team.begin(), team.end(), [](const auto& hero) { return static_cast<bool>(hero); });
    if (static_cast<size_t>(filled) != autoFill.size()) return false;
    return std::all_of(team.begin(), team.end(), [&autoFill](const auto& hero) {
        // Empty slots pass here, as the count above has already dealt with them.
        return !hero || std::find(autoFill.begin(), autoFill.end(), hero) != autoFill.end();
    });
}

// Must be called after a change to the team or to m_Starting, as the button does not follow them
// by itself. UpdateTime disables the button directly when the time runs out.
void TitanScreen::UpdatePlayButton() {
    const bool filled = isAllSlotsFilled();
    if (m_WarningPart) m_WarningPart->SetActive(!filled);
    if (m_PlayButton) m_PlayButton->SetInteractable(m_Ticking && filled && !m_Starting);
}

// Heroes on a raid or out of stamina are listed too: choosing one says why it cannot fight, and the scared-hero
// dialog is where its stamina is bought back.
bool TitanScreen::IsHeroOk(const Hero& hero) const {
    // Which type fits depends on the slot the choice was opened for. The mission is used
    // unchecked, because OpenOverlay hands out this filter only after checking it.
    return HeroTeam::FitsSlot(hero, m_Choice.slot() == 0 ? m_Mission->leaderType() : m_Mission->wingMenType());
}

// Opens the hero choice for one slot: 0 for the leader, 1 or 2 for a wingman. Other indexes are
// ignored.
void TitanScreen::OpenOverlay(size_t slot) {
    if (!m_HeroSelectOverlay || !m_Mission || slot >= kTeamSize) return;
    m_Choice.Open(
        *m_HeroSelectOverlay, slot, [this](const Hero& hero) { return IsHeroOk(hero); }, m_Mission.As<IMission>(),
        m_Heroes, GameModesGui::GameMode::Titan, m_HeroOffer.offer());
}

// Finds the slot by identity and turns its place in m_Slots into the index, so the second slot
// gives 1. A slot that is not in the list opens nothing.
void TitanScreen::OpenOverlayForSelectingHeroClick(const Engine::Ref<MissionHeroGUI>& slot) {
    const auto found =
        std::find_if(m_Slots.begin(), m_Slots.end(), [&slot](const auto& own) { return own.get() == slot.get(); });
    if (found != m_Slots.end()) OpenOverlay(static_cast<size_t>(found - m_Slots.begin()));
}

void TitanScreen::SelectHero(const Engine::Ref<Hero>& hero, bool selected) {
    // Place works on m_Heroes directly; when it returns false there is nothing to redraw.
    if (!m_Choice.Place(m_Heroes, hero, selected)) return;
    // Passing the hero limits the arrival to its slot. The offers are not told, since this team
    // was not chosen by the auto-fill.
    InitializeHeroes(hero);
    UpdatePlayButton();
}

void TitanScreen::ConnectEvents() {
    m_HeroOffer.Connect([this] { UpdateHeroOffer(); });
    if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &TitanScreen::UpdateNotification);
    // These two subscriptions are held by disposables(), which is why DisconnectEvents does not
    // name them.
    disposables().Add(m_EventAggregator->Subscribe<HeroUnlockedEvent>(this, &TitanScreen::OnHeroUnlocked));
    disposables().Add(m_EventAggregator->Subscribe<RelogEvent>(this, &TitanScreen::OnRelog));
    // The manager's events come last because of this early return; subscriptions that do not need
    // the manager belong above it.
    if (!m_TitansManager) return;
    m_TitansManager->HeroStatusChanged.Add(this, &TitanScreen::OnHeroStatusChanged);
    m_TitansManager->DataChanged.Add(this, &TitanScreen::OnDataChanged);
}

void TitanScreen::DisconnectEvents() {
    m_HeroOffer.Disconnect();
    if (m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
    if (!m_TitansManager) return;
    m_TitansManager->HeroStatusChanged.RemoveAll(this);
    m_TitansManager->DataChanged.RemoveAll(this);
}

// Picks the team anew, so heroes the player placed by hand are replaced as well.
void TitanScreen::OnHeroStatusChanged() {
    FillTeam();
    InitializeHeroes();
    UpdatePlayButton();
}

// A new hero may belong in the best team, so the auto-fill runs again, over a hand-picked team
// too.
void TitanScreen::OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& /*unlocked*/) { AutoFillHeroes(); }

void TitanScreen::OnRelog(const Engine::Ref<RelogEvent>& /*relog*/) {
    if (!m_Titan) return;
    // Unlike UpdateTime and OnDataChanged, this can turn the ticking back on. It takes fractions
    // as well: with 0.5 seconds left it becomes true, and the next UpdateTime turns it off again.
    m_Ticking = m_Titan->remainingFightTime() > 0;
    UpdatePlayButton();
}

// Refreshes hearts, rewards and cap but leaves the team alone. The ticking can only go off here,
// once the titan is no longer in the Spawned state.
void TitanScreen::OnDataChanged() {
    if (!m_Titan) return;
    m_Ticking = m_Ticking && m_Titan->state() == TitanState::Spawned;
    InitializeProgress();
    InitializeRewards();
    InitializeCapProgress();
    if (!m_Ticking && m_ResetTimePart) m_ResetTimePart->SetActive(false);
    UpdatePlayButton();
}

void TitanScreen::OnPlayClicked() {
    // Without a leader the click opens the leader's choice instead of starting a fight.
    if (!m_Heroes[0]) return OpenOverlay(0);
    if (!m_Mission || !m_Titan || m_Starting) return;
    m_GuiModule->HideAllDialogs();
    // The mission gets its team before Play, because PlayMission is given no heroes of its own.
    m_Mission->AssignHeroes(m_Heroes[0], m_Heroes[1], m_Heroes[2]);
    // Not awaited, so the click returns without the result; m_Starting turns further clicks away
    // while the start is under way.
    Play().Forget();
}

// Starts the fight and waits to learn whether it began. The button is disabled before the wait,
// and stays so after a success until Initialize runs again.
Engine::Task<> TitanScreen::Play() {
    m_Starting = true;
    UpdatePlayButton();
    const bool started = co_await m_Titan->PlayMission();
    // A fight that did not begin leaves the team as it was and the button ready again.
    m_Starting = started;
    UpdatePlayButton();
}

void TitanScreen::PutTitanInDialogCache() {
    if (m_DialogCache && m_Titan) m_DialogCache->SetTitanRarity(static_cast<Alliances::TitanRarity>(m_Titan->rarity()));
}

void TitanScreen::OnInfoClicked() {
    // Has to come before ShowDialog, or the dialog could read the rarity of another titan.
    PutTitanInDialogCache();
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void TitanScreen::OnLeaderboardClicked() {
    PutTitanInDialogCache();
    if (const auto dialog = m_LeaderboardDialog ? m_LeaderboardDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

// Leaves by showing the titans screen in place of this one. If that screen cannot be had, this one
// stays.
void TitanScreen::OnCloseClicked() {
    if (const auto screen = m_TitansScreen ? m_TitansScreen->Value() : nullptr)
        m_GuiModule->ShowScreen(screen.As<Tarnwick::Core::GUIScreen>());
}

// Closes the hero overlay first if it is open; the next press then leaves the screen.
void TitanScreen::OnBack() {
    if (m_HeroSelectOverlay && m_HeroSelectOverlay->isShown())
        m_HeroSelectOverlay->OnCloseClicked();
    else
        OnCloseClicked();
}

// Empties the reward grid, takes down the boss picture and warns the slots before the base class
// does its own part.
void TitanScreen::OnDisable() {
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    m_Boss.Hide();
    for (const auto& slot : m_Slots)
        if (slot) slot->BeforeHide();
    GUIScreen::OnDisable();
}

void TitanScreen::OnDestroy() {
    // Undoes FirstInitialize only if it ran, and clears the flag so that a second call has nothing
    // left to remove.
    if (std::exchange(m_Connected, false)) {
        for (const auto& button : {m_CloseButton, m_InfoButton, m_LeaderboardButton, m_PlayButton, m_AutoFillButton})
            if (button) button->onClick.RemoveAll(this);
        m_HeroOffer.Release();
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
