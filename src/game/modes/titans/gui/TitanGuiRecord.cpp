/*
 * Draws one titan's card from the titan's state and turns a tap into the step that state allows.
 * Initialize copies the state into m_State and repaints the whole record: rarity colours first,
 * then the visibility of the parts, then sprites, texts and rewards. A state change runs
 * Initialize again, so there is one drawing path and no partial repaint to keep in step. Between
 * repaints Update only moves the countdown. BeforeHide empties the reward grid and drops the
 * handlers, and OnDestroy goes through it as well.
 */
#include "game/modes/titans/gui/TitanGuiRecord.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/titans/TitanData.h"

namespace Kelvo {

KELVO_REGISTER(TitanGuiRecord);

using Alliances::TitanState;

namespace {
constexpr float kRarityBackgroundAlpha = 0.8f, kTitanGlowAlpha = 0.5f;
}  // namespace
using Tarnwick::Core::NumberFormatting;

void TitanGuiRecord::Describe(Engine::Type<TitanGuiRecord>& type) {
    using R = TitanGuiRecord;
    type.Name("Kelvo::TitanGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Notification", &R::m_Notification)
        .Field("m_Confetti", &R::m_Confetti)
        .Field("m_RarityGlow", &R::m_RarityGlow)
        .Field("m_RarityBackground", &R::m_RarityBackground)
        .Field("m_RarityText", &R::m_RarityText)
        .Field("m_StatusImage", &R::m_StatusImage)
        .Field("m_NameText", &R::m_NameText)
        .Field("m_UnknownPart", &R::m_UnknownPart)
        .Field("m_UnknownGlow", &R::m_UnknownGlow)
        .Field("m_TitanPart", &R::m_TitanPart)
        .Field("m_TitanGlow", &R::m_TitanGlow)
        .Field("m_Sunburst", &R::m_Sunburst)
        .Field("m_TitanIcon", &R::m_TitanIcon)
        .Field("m_DefeatedMark", &R::m_DefeatedMark)
        .Field("m_ProgressPart", &R::m_ProgressPart)
        .Field("m_ProgressBar", &R::m_ProgressBar)
        .Field("m_ProgressBackground", &R::m_ProgressBackground)
        .Field("m_ProgressIcon", &R::m_ProgressIcon)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_InfoText", &R::m_InfoText)
        .Field("m_ActionPart", &R::m_ActionPart)
        .Field("m_ActionText", &R::m_ActionText)
        .Field("m_ActionIntelIcon", &R::m_ActionIntelIcon)
        .Field("m_LoadingPart", &R::m_LoadingPart)
        .Field("m_RewardsCanvasGroup", &R::m_RewardsCanvasGroup)
        .Field("m_RewardsTitle", &R::m_RewardsTitle)
        .Field("m_RewardGrid", &R::m_RewardGrid)
        .Field("m_RewardsError", &R::m_RewardsError);
}

void TitanGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GuiPool = std::move(guiPool.value);
    m_Localization = std::move(localization.value);
}

// Without a localization module the id itself becomes the text. The formatted lines in ShowContent
// don't come through here and turn empty instead.
std::string TitanGuiRecord::Localize(const char* id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

namespace {

bool IsOneOf(TitanState state, std::initializer_list<TitanState> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Parts are optional in the layout, so a part that isn't assigned is passed over.
void Show(const Engine::Ref<Engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

// Both arguments are taken by value, which lets OnStateChanged pass the record's own m_Titan and
// m_Actions back in: the copies are made before the members are overwritten. A null titan ends the
// call early and leaves the last drawn look in place.
void TitanGuiRecord::Initialize(Engine::Ref<Alliances::TitanData> titan, Actions actions) {
    if (m_Titan != titan && m_Titan) m_Titan->StateChanged.RemoveAll(this);
    m_Titan = std::move(titan);
    m_Actions = std::move(actions);
    if (!m_Titan) return;
    // The drawing methods, the timer and the tap handler go by this copy and don't ask the titan
    // again, so what a tap does matches what the card shows.
    m_State = m_Titan->state();
    Engine::Log::Info("Initialize titan data with {} & state = {} & actual state {} in frame: {}", m_Titan->rarity(),
                      static_cast<int>(m_State), static_cast<int>(m_Titan->GetState()), Engine::Time::frameCount());
    if (!std::exchange(m_Connected, true)) {
        // Initialize runs on every reported state change; a second handler added here would answer
        // one tap twice.
        if (m_Button) m_Button->onClick.Add(this, &TitanGuiRecord::OnButtonClicked);
        m_Titan->StateChanged.Add(this, &TitanGuiRecord::OnStateChanged);
    }
    // These four states are also the ones that show the action part in ShowParts and have a case
    // in OnButtonClicked. A new tappable state has to be added in all three places.
    if (m_Button)
        m_Button->SetInteractable(
            IsOneOf(m_State, {TitanState::Open, TitanState::Spawned, TitanState::NotClaimed, TitanState::Escaped}));
    Show(m_Notification, m_Titan->hasNotification());
    Show(m_Confetti, m_State == TitanState::NotClaimed);
    ShowRarity();
    ShowParts();
    ShowContent();
    // Comes after ShowContent, because the size has to be taken from the sprite chosen there.
    if (m_StatusImage) m_StatusImage->SetNativeSize();
}

// Needs m_Titan and m_State to be set. A rarity without a definition gives the default colour and
// an empty rarity text, so nothing of an earlier titan's rarity stays on a reused record.
void TitanGuiRecord::ShowRarity() {
    const auto rarity = TitanRarityGui::GetDefinition(m_Titan->rarity());
    const Engine::Color colour = rarity ? rarity->rarityColor : Engine::Color{};
    if (m_RarityGlow) m_RarityGlow->SetColor(colour);
    if (m_RarityBackground) m_RarityBackground->SetColor(colour.WithAlpha(kRarityBackgroundAlpha));
    if (m_RarityText) {
        m_RarityText->SetText(rarity ? Localize(rarity->localizationId.c_str()) : std::string());
        m_RarityText->SetColor(colour);
    }
    if (m_RewardsTitle) m_RewardsTitle->SetColor(colour);
    // The glows and the bar's track take the colour and keep their own alpha.
    for (const auto& image : {m_UnknownGlow, m_ProgressBackground})
        if (image) image->SetColor(colour.WithAlpha(image->alpha()));
    // The titan can be fought, or a fight is being processed: only then do the glow and the
    // sunburst show. In the other states the glow gets alpha 0 and the sunburst is switched off.
    const bool out = IsOneOf(m_State, {TitanState::Spawned, TitanState::Processing});
    if (m_TitanGlow) m_TitanGlow->SetColor(colour.WithAlpha(out ? kTitanGlowAlpha : 0));
    if (m_Sunburst) {
        m_Sunburst->gameObject().SetActive(out);
        m_Sunburst->SetColor(colour);
    }
}

// Sets each part for every state, shown or hidden, so no part depends on the state before.
// Submitting, for example, shows the unknown part, the progress and the loading part but no
// action, while Open shows the action with the intel icon and no loading part.
void TitanGuiRecord::ShowParts() {
    const bool out = IsOneOf(m_State, {TitanState::Spawned, TitanState::Processing});
    // What an escaped titan would have paid shows faded.
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetAlpha(m_State == TitanState::Escaped ? 0.5f : 1);
    Show(m_UnknownPart,
         IsOneOf(m_State, {TitanState::Locked, TitanState::Open, TitanState::Submitting, TitanState::Cooldown}));
    Show(m_TitanPart, out || IsOneOf(m_State, {TitanState::NotClaimed, TitanState::Escaped}));
    // Half alpha applies to a defeated or an escaped titan; in the remaining states the titan part
    // is hidden and the value isn't seen.
    if (m_TitanIcon) m_TitanIcon->SetAlpha(out ? 1.0f : 0.5f);
    Show(m_DefeatedMark, m_State == TitanState::NotClaimed);
    Show(m_ProgressPart, out || IsOneOf(m_State, {TitanState::Open, TitanState::Submitting}));
    Show(m_LoadingPart, m_State == TitanState::Submitting || m_State == TitanState::Processing);
    // The submission's price is a number of intel.
    Show(m_ActionIntelIcon, m_State == TitanState::Open);
    Show(m_ActionPart,
         IsOneOf(m_State, {TitanState::Open, TitanState::Spawned, TitanState::NotClaimed, TitanState::Escaped}));
}

// Writes only what ShowParts leaves visible for the state: Locked and Cooldown set no action text,
// for instance, since their action part is hidden. Old text may stay in hidden widgets, so a part
// newly shown for a state needs its text set in that state's case.
void TitanGuiRecord::ShowContent() {
    const auto& titan = *m_Titan;
    // A titan type without a preset gets an empty name, and the icon keeps the sprite it had.
    const auto preset = TitanGui::GetDefinition(titan.titanType());
    const std::string titanName = preset ? Localize(preset->localizationId.c_str()) : std::string();
    if (preset && m_TitanIcon) m_TitanIcon->SetSprite(preset->smallSpriteName);
    const auto status = [this](const char* sprite) {
        if (m_StatusImage) m_StatusImage->SetSprite(sprite);
    };
    const auto name = [this](const std::string& text) {
        if (m_NameText) m_NameText->SetText(text);
    };
    const auto info = [this](const std::string& text) {
        if (m_InfoText) m_InfoText->SetText(text);
    };
    const auto action = [this](const std::string& text) {
        if (m_ActionText) m_ActionText->SetText(text);
    };
    switch (m_State) {
        case TitanState::Locked:
            status("kelvo-menu-titan-state-locked-icon");
            name(Localize("ID_TitanNotAvailable"));
            info(m_Localization
                     ? m_Localization->LocalizeFormat("ID_AllianceLevelXRequired",
                                                      {NumberFormatting::Format(titan.minimumAllianceLevel())})
                     : std::string());
            ShowRewards("ID_PossibleRewards", titan.maxRewards());
            break;
        case TitanState::Open:
        case TitanState::Submitting:
            status("kelvo-menu-titan-state-open-icon");
            name(Localize("ID_SearchingForTitan"));
            // The check avoids a division by zero when no intel is required. With 30 of 120 intel
            // the bar is filled to 0.25.
            ShowProgress(titan.requiredIntel() > 0
                             ? static_cast<float>(titan.actualIntel()) / static_cast<float>(titan.requiredIntel())
                             : 0.0f,
                         titan.actualIntel(), titan.requiredIntel(), "kelvo-menu-titan-intel-icon");
            info(Localize("ID_SubmitIntelToFindTitan"));
            action(m_Localization
                       ? m_Localization->LocalizeFormat("ID_SubmitX", {NumberFormatting::Format(titan.submitIntel())})
                       : std::string());
            ShowRewards("ID_PossibleRewards", titan.maxRewards());
            break;
        case TitanState::Spawned:
        case TitanState::Processing:
            status("kelvo-menu-titan-state-fight-icon");
            name(titanName);
            // The hearts shown stop at zero, so a negative count from the titan reads as none
            // left.
            ShowProgress(titan.guiProgress(), std::max(titan.guiHearts(), 0), titan.maxHearts(),
                         "kelvo-menu-titan-heart-icon");
            action(Localize("ID_Fight"));
            // Forced, because the info text may still hold another state's line while the timer
            // step happens to be the same as the last one.
            UpdateTimer(true);
            // Before the player has earned anything the grid is emptied and a hint takes its
            // place.
            if (titan.shouldGetRewards())
                ShowRewards("ID_YourRewards", titan.CalculateCurrentRewards());
            else
                ShowNoRewards("ID_BreakAtLeastOneHeart");
            break;
        case TitanState::NotClaimed:
            status("kelvo-menu-titan-state-reward-icon");
            name(titanName);
            info(Localize("ID_TitanDefeated"));
            action(Localize("ID_Claim"));
            if (titan.playerRewards().empty())
                ShowNoRewards("ID_ZeroHeartsAndIntel");
            else
                ShowRewards("ID_YourRewards", titan.playerRewards());
            break;
        case TitanState::Escaped:
            status("kelvo-menu-titan-state-escaped-icon");
            name(titanName);
            info(Localize("ID_TitanEscaped"));
            action(Localize("ID_Claim"));
            ShowRewards("ID_PossibleRewards", titan.CalculateMaxRewards(titan.playerRewards()));
            break;
        case TitanState::Cooldown:
            status("kelvo-menu-titan-state-cooldown-icon");
            name(Localize("ID_TitanRespawning"));
            UpdateTimer(true);
            ShowRewards("ID_PossibleRewards", titan.maxRewards());
            break;
    }
}

// Only the bar is limited to the range 0 to 1; the text keeps the amounts it was given. With 150
// of 120 intel the fill of 1.25 becomes 1, and the text still tells 150 against 120.
void TitanGuiRecord::ShowProgress(float fill, int32_t amount, int32_t whole, const char* icon) {
    if (m_ProgressBar) m_ProgressBar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    if (m_ProgressIcon) m_ProgressIcon->SetSprite(icon);
    if (m_ProgressText)
        m_ProgressText->SetText(NumberFormatting::Format(amount) + " / " + NumberFormatting::Format(whole));
}

// Also hides the error text, so a hint from an earlier state doesn't stay over new rewards. The
// grid is emptied before it is filled; otherwise each repaint would add its cards to the ones
// already there.
void TitanGuiRecord::ShowRewards(const char* title, const std::vector<Engine::Ref<GameReward>>& rewards) {
    if (m_RewardsTitle) m_RewardsTitle->SetText(Localize(title));
    if (m_RewardsError) m_RewardsError->gameObject().SetActive(false);
    m_Rewards = rewards;
    if (!m_RewardGrid) return;
    m_RewardGrid->MakeEmpty();
    FillRewardCells<RewardCardGui>(
        *m_RewardGrid, m_GuiPool, nullptr, m_Rewards,
        [](RewardCardGui& card, const Engine::Ref<GameReward>& reward) { card.Initialize(reward); });
}

// ShowRewards has to run first: it clears the grid with an empty list but also switches the error
// text off, which is then switched on again here.
void TitanGuiRecord::ShowNoRewards(const char* error) {
    ShowRewards("ID_YourRewards", {});
    if (!m_RewardsError) return;
    m_RewardsError->gameObject().SetActive(true);
    m_RewardsError->SetText(Localize(error));
}

// Processing isn't counted down here: its time is written once, by ShowContent, and stands until
// the next repaint.
void TitanGuiRecord::Update() {
    if (m_Titan && (m_State == TitanState::Spawned || m_State == TitanState::Cooldown)) UpdateTimer(false);
}

// Formats the text only when the visible value would change. The remaining seconds are divided by
// the unit that matters at that length: if the unit is 60, then 125 and 121 seconds both give step
// 2 and 119 gives step 1, which rewrites the text. The lower limit of 1 guards the division
// against a unit of zero. Requires a titan, which both callers make sure of.
void TitanGuiRecord::UpdateTimer(bool forced) {
    const bool cooldown = m_State == TitanState::Cooldown;
    const auto seconds = static_cast<int>(cooldown ? m_Titan->remainingCooldown() : m_Titan->remainingFightTime());
    const int step = seconds / std::max(Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds), 1);
    if (!forced && step == m_LastTimerStep) return;
    m_LastTimerStep = step;
    if (!m_InfoText || !m_Localization) return;
    const std::string time = NumberFormatting::FormatTime(seconds, *m_Localization);
    m_InfoText->SetText(m_Localization->LocalizeFormat(cooldown ? "ID_TitanAvailableInX" : "ID_EscapesInX", {time}));
}

// Acts on the state last drawn. Open and Spawned do nothing if the screen gave no matching action,
// while the two claiming states can fall back on the titan itself.
void TitanGuiRecord::OnButtonClicked() {
    if (!m_Titan) return;
    switch (m_State) {
        case TitanState::Open:
            if (m_Actions.submit) m_Actions.submit(m_Titan);
            break;
        case TitanState::Spawned:
            if (m_Actions.fight) m_Actions.fight(m_Titan);
            break;
        case TitanState::NotClaimed:
            // With nothing to present, or no claim action set, the reward is claimed on the titan
            // directly, so the tap still has an effect.
            if (!m_Titan->playerRewards().empty() && m_Actions.claim)
                m_Actions.claim(m_Titan);
            else
                m_Titan->ClaimReward(true);
            break;
        case TitanState::Escaped:
            m_Titan->ClaimReward(true);
            break;
        default:
            break;
    }
}

// May be called more than once: the grid is emptied each time, but the handlers are removed only
// while connected. Clearing m_Connected lets a later Initialize connect the record again.
void TitanGuiRecord::BeforeHide() {
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    if (!std::exchange(m_Connected, false)) return;
    if (m_Button) m_Button->onClick.RemoveAll(this);
    if (m_Titan) m_Titan->StateChanged.RemoveAll(this);
}

void TitanGuiRecord::OnDestroy() {
    // A record can be destroyed without having been hidden, and its handlers must not outlast it.
    BeforeHide();
    Component::OnDestroy();
}

}  // namespace Kelvo
