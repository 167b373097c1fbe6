/*
 * Draws the running power fight from the manager's data and keeps it moving. Initialize redraws
 * the whole screen, and runs again after a submission and whenever the loading flag flips; Update
 * then advances the two countdowns, the hero carousel and a pending scroll of the days. The top
 * alliances come from the cache instead, which refreshes between ConnectEvents and
 * DisconnectEvents and reports each change by group id. The Draw methods dereference m_Manager
 * without a test, so their callers have to make sure it is there.
 */
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiParticles.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightCache.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightGroup.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightSubmission.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightInfoDialog.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightLeaderBoardsDialog.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightMissedSubmissionsDialog.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightRelevantHeroesDialog.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightRewardsDialog.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightSubmissionRecord.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightGuiNotification.h"
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightResultDialog.h"
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightTopPositionRecord.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightScreen);

using Tarnwick::Core::NumberFormatting;

namespace {

/// Seconds between the carousel's heroes, and of each half of its fade.
constexpr double kCarouselDuration = 2.0;
constexpr double kCarouselFade = 0.2;

}  // namespace

void AlliancePowerFightScreen::Describe(Engine::Type<AlliancePowerFightScreen>& type) {
    using S = AlliancePowerFightScreen;
    type.Name("Kelvo::AlliancePowerFightScreen")
        .Base<AllianceActivityScreen>()
        .Field("m_LoadingPart", &S::m_LoadingPart)
        .Field("m_PowerFightPart", &S::m_PowerFightPart)
        .Field("m_Waiting", &S::m_Waiting)
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_RewardsButton", &S::m_RewardsButton)
        .Field("m_LeaderboardButton", &S::m_LeaderboardButton)
        .Field("m_HeroesButton", &S::m_HeroesButton)
        .Field("m_SubmitButton", &S::m_SubmitButton)
        .Field("m_EndsInText", &S::m_EndsInText)
        .Field("m_MiddleBackground", &S::m_MiddleBackground)
        .Field("m_Glows", &S::m_Glows)
        .Field("m_ThemeText", &S::m_ThemeText)
        .Field("m_ThemeTexture", &S::m_ThemeTexture)
        .Field("m_FactionPicture", &S::m_FactionPicture)
        .Field("m_LeftParticles", &S::m_LeftParticles)
        .Field("m_RightParticles", &S::m_RightParticles)
        .Field("m_CarouselGroup", &S::m_CarouselGroup)
        .Field("m_HeroCard", &S::m_HeroCard)
        .Field("m_HeroName", &S::m_HeroName)
        .Field("m_TopWaiting", &S::m_TopWaiting)
        .Field("m_TopLeaderboards", &S::m_TopLeaderboards)
        .Field("m_TopRecords", &S::m_TopRecords)
        .Field("m_DaysView", &S::m_DaysView)
        .Field("m_DayGrid", &S::m_DayGrid)
        .Field("m_DayWidth", &S::m_DayWidth)
        .Field("m_SubmitBadge", &S::m_SubmitBadge)
        .Field("m_SubmitIcon", &S::m_SubmitIcon)
        .Field("m_SubmitValue", &S::m_SubmitValue)
        .Field("m_DayResetText", &S::m_DayResetText)
        .Field("m_OtherBadges", &S::m_OtherBadges);
}

void AlliancePowerFightScreen::Construct(
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightCache>> cache,
    Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_Manager = std::move(manager.value);
    m_Notifications = std::move(notifications.value);
    m_TexturesLoader = std::move(texturesLoader.value);
    m_Cache = std::move(cache.value);
    m_RewardParsing = std::move(rewardParsing.value);
    const auto& guiMenu = menu.value;
    // The services above are stored first, so a missing menu costs only the dialogs.
    if (!guiMenu) return;
    m_InfoDialog = guiMenu->Reference<AlliancePowerFightInfoDialog>();
    m_RewardsDialog = guiMenu->Reference<AlliancePowerFightRewardsDialog>();
    m_LeaderboardDialog = guiMenu->Reference<AlliancePowerFightLeaderBoardsDialog>();
    m_ResultDialog = guiMenu->Reference<AlliancePowerFightResultDialog>();
    m_MissedDialog = guiMenu->Reference<AlliancePowerFightMissedSubmissionsDialog>();
    m_HeroesDialog = guiMenu->Reference<AlliancePowerFightRelevantHeroesDialog>();
}

// Chooses by submission first and by pool second. With nothing submitted, a pool of 50 gives the
// reset text and a pool of 0 the hint to upgrade heroes; once submitted, the pool no longer
// matters, and only a day that is not the last announces a next submission.
const char* AlliancePowerFightScreen::DayResetKey(bool submittedToday, bool lastDay, int32_t pool) {
    if (submittedToday) return lastDay ? "" : "ID_NextSubmissionInX";
    return pool > 0 ? "ID_PowerResetsInX" : "ID_UpgradeRelevantHeroes";
}

std::optional<float> AlliancePowerFightScreen::DaysScrollX(int32_t day, int32_t count, float itemWidth,
                                                           float viewWidth) {
    // Guards the division below; the caller treats the missing value as position 0.
    if (itemWidth <= 0) return std::nullopt;
    // Truncated, so only days that fit whole are counted.
    const int32_t visible = static_cast<int32_t>(viewWidth / itemWidth);
    if (visible >= count) return std::nullopt;
    // With days 136 wide, a view of 408 and 7 days, 3 are visible. Day 4 gives 136 * (4 - 2) =
    // 272, which puts its centre, at 476 in the row, at 204, the middle of the view. Day 1 would
    // give a negative offset and stays at 0.
    const float offset =
        itemWidth * std::max(static_cast<float>(day) - (static_cast<float>(visible) * 0.5f + 0.5f), 0.0f);
    // Stops at the row's right end: in the same example day 7 asks for 680 but gets 952 - 408 =
    // 544. The result is negative because the content moves left.
    return -std::min(offset, itemWidth * static_cast<float>(count) - viewWidth);
}

// The buttons are wired here and not in Initialize, which runs repeatedly while the screen is
// open.
void AlliancePowerFightScreen::FirstInitialize() {
    AllianceActivityScreen::FirstInitialize();
    OpensOnClick(m_InfoButton, m_InfoDialog);
    OpensOnClick(m_RewardsButton, m_RewardsDialog);
    OpensOnClick(m_LeaderboardButton, m_LeaderboardDialog);
    OpensOnClick(m_HeroesButton, m_HeroesDialog);
    Wire(m_SubmitButton, [this] { Submit(); });
}

void AlliancePowerFightScreen::Initialize() {
    AllianceActivityScreen::Initialize();
    // Without a definition there is no fight to draw, and Update stops at the same test.
    if (!m_Manager || !m_Manager->data()->hasDefinition()) return;
    const auto& data = *m_Manager->data();
    // Kept as the state that was drawn, against which OnLoadingChanged compares later
    // notifications.
    m_WasLoading = m_Manager->dataLoading();
    m_LoadingPart->SetActive(m_WasLoading);
    m_PowerFightPart->SetActive(!m_WasLoading);
    if (m_Waiting) m_Waiting->Initialize(m_WasLoading);
    // Both timers are forced in this method, since their text may be out of date even when the
    // step count is unchanged.
    DrawTopTimer(true);
    SetTheme();
    StartCarousel();
    // Passes the current group's own id, so the filter meant for cache events lets this call
    // through.
    DrawTopAlliances(Alliances::AlliancePowerFightCache::IdOf(data.currentGroupNumber()));
    DrawDays();
    // One reading drives both the button and its badge, so the two cannot disagree.
    const bool canSubmit = data.canSubmitToday();
    m_SubmitButton->SetInteractable(canSubmit);
    m_SubmitBadge->SetActive(canSubmit);
    Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_SubmitIcon, *m_SubmitValue,
                                                  NumberFormatting::Format(data.poolToSubmit()));
    ShowOtherBadges();
    DrawBottomTimer(true);
    // Held back until the data is in, as the choice of dialog depends on it. The redraw after a
    // submission comes through here too and evaluates the conditions afresh.
    if (!m_WasLoading) OpenArrivalDialog();
}

void AlliancePowerFightScreen::Update() {
    if (!m_Manager || !m_Manager->data()->hasDefinition()) return;
    DrawTopTimer(false);
    DrawBottomTimer(false);
    // A negative index means no heroes or a disabled screen, and keeps StepCarousel from taking a
    // remainder by zero.
    if (m_CarouselIndex >= 0) StepCarousel();
    // The exchange clears the request as it is read, so each DrawDays scrolls once and the player
    // can move the row freely afterwards.
    if (std::exchange(m_ScrollPending, false)) ScrollToToday();
}

namespace {

/// The value a countdown shows in its steps: seconds in the last hour, minutes in the last day, hours before.
int32_t Steps(int32_t seconds) { return seconds / std::max(Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds), 1); }

}  // namespace

void AlliancePowerFightScreen::DrawTopTimer(bool forced) {
    const int32_t seconds = std::max(m_Manager->data()->secondsTillPowerFightEnd(), 0);
    // Formatting and setting the text is skipped on frames where the shown value would be the
    // same.
    if (!forced && Steps(seconds) == m_TopTime) return;
    m_TopTime = Steps(seconds);
    if (localization)
        m_EndsInText->SetText(localization->LocalizeFormat("ID_PowerFightEndsIn",
                                                           {NumberFormatting::FormatTime(seconds, *localization)}));
}

void AlliancePowerFightScreen::DrawBottomTimer(bool forced) {
    const auto& data = *m_Manager->data();
    const int32_t seconds = std::max(data.secondsTillDayEnd(), 0);
    // The step count alone decides here. A change in the pool or in today's submission shows at
    // the next step, or at once through the forced draw in Initialize.
    if (!forced && Steps(seconds) == m_BottomTime) return;
    m_BottomTime = Steps(seconds);
    const std::string key = DayResetKey(data.hasSubmittedToday(), data.isLastDay(), data.poolToSubmit());
    // An empty key is the answer for a member who has nothing left to wait for, and clears the
    // line.
    if (!localization || key.empty()) return m_DayResetText->SetText("");
    m_DayResetText->SetText(localization->LocalizeFormat(key, {NumberFormatting::FormatTime(seconds, *localization)}));
}

// An element wins over a faction when both are set. With neither, the look keeps its defaults:
// white, no name, no texture and no sprite.
AlliancePowerFightScreen::ThemeLook AlliancePowerFightScreen::ThemeOf(ElementType element, Faction faction) {
    ThemeLook look;
    if (element != ElementType::None) {
        look.name = ElementTypeGui::GetLocalizationName(element);
        look.color = ElementTypeGui::GetColor(element);
        look.texture = ElementTypeGui::GetPowerFightTexture(element);
        look.particleMaterial = ElementTypeGui::GetParticleMaterial(element);
    } else if (faction != Faction::None) {
        look.name = FactionGui::GetLocalizationName(faction);
        // The colour does not depend on which faction it is, unlike the name, texture, material
        // and sprite.
        look.color = KelvoColors::blueFaction();
        look.texture = FactionGui::GetPowerFightTexture(faction);
        look.particleMaterial = FactionGui::GetParticleMaterial(faction);
        look.factionSprite = FactionGui::GetBackgroundSpriteName(faction);
    }
    // A reference without a key counts as no texture, so SetTheme hands the loader an empty
    // optional and not an unusable reference.
    if (look.texture && look.texture->key.empty()) look.texture.reset();
    return look;
}

void AlliancePowerFightScreen::SetTheme() {
    const auto& data = *m_Manager->data();
    const auto look = ThemeOf(data.element(), data.faction());
    // A theme without a name clears the text, which would otherwise keep the previous theme's
    // name.
    m_ThemeText->SetText(localization && !look.name.empty() ? localization->Localize(look.name) : std::string());
    ShowFactionPicture(look.factionSprite);
    // The loader shows the picture once its texture is in, and hides it while there is none.
    if (m_TexturesLoader && m_ThemeTexture) m_TexturesLoader->SetTexture(look.texture, m_LoadedTheme, m_ThemeTexture);
    ShowParticles(look.particleMaterial);
    // The pictures take the theme's colour and keep their own alpha.
    const auto& color = look.color;
    for (const auto& picture : m_Glows)
        if (picture) picture->SetColor({color.r, color.g, color.b, picture->color().a});
    if (m_MiddleBackground) m_MiddleBackground->SetColor({color.r, color.g, color.b, m_MiddleBackground->color().a});
}

void AlliancePowerFightScreen::ShowFactionPicture(const std::string& sprite) {
    if (!m_FactionPicture) return;
    m_FactionPicture->gameObject().SetActive(!sprite.empty());
    if (sprite.empty()) return;
    m_FactionPicture->SetSprite(sprite);
    // Comes after SetSprite because the native size is that of the sprite just set.
    m_FactionPicture->SetNativeSize();
}

void AlliancePowerFightScreen::ShowParticles(const Engine::AssetReference& material) {
    const auto loaded = material.Load<Engine::UiMaterial>();
    // The emitters get a copy, so the loaded asset itself is not handed to them. If nothing loads,
    // the copy is null and both emitters are switched off.
    const auto copy = loaded ? loaded->Copy() : nullptr;
    for (const auto& emitter : {m_LeftParticles, m_RightParticles}) {
        if (!emitter) continue;
        emitter->gameObject().SetActive(static_cast<bool>(copy));
        if (copy) emitter->SetMaterial(copy);
    }
}

// Each full redraw fetches the heroes again and restarts at the first one. With no heroes the
// group is made transparent and the index stays at -1.
void AlliancePowerFightScreen::StartCarousel() {
    m_Heroes = m_Manager->GetRelatedHeroes();
    m_CarouselIndex = m_Heroes.empty() ? -1 : 0;
    m_CarouselGroup->SetAlpha(m_Heroes.empty() ? 0.0f : 1.0f);
    if (m_Heroes.empty()) return;
    m_HeroCard->Initialize(m_Heroes.front().get());
    m_HeroName->SetText(m_Heroes.front()->name());
    // Unscaled time keeps the carousel running at the same pace whatever the game's time scale is.
    m_NextCarouselChange = Engine::Time::unscaledTime() + kCarouselDuration;
}

void AlliancePowerFightScreen::StepCarousel() {
    // Fades out before the change and in after it, each over a fifth of a second.
    const double left = m_NextCarouselChange - Engine::Time::unscaledTime();
    if (left > kCarouselFade) {
        const double since = kCarouselDuration - left;
        m_CarouselGroup->SetAlpha(static_cast<float>(std::clamp(since / kCarouselFade, 0.0, 1.0)));
        return;
    }
    m_CarouselGroup->SetAlpha(static_cast<float>(std::clamp(left / kCarouselFade, 0.0, 1.0)));
    if (left > 0) return;
    // Wraps to the first hero after the last; a single hero fades out and returns as itself.
    m_CarouselIndex = (m_CarouselIndex + 1) % static_cast<int32_t>(m_Heroes.size());
    const auto& hero = m_Heroes[static_cast<size_t>(m_CarouselIndex)];
    m_HeroCard->Initialize(hero.get());
    m_HeroName->SetText(hero->name());
    // Counted from now and not from the missed deadline, so after a long frame the new hero still
    // gets its full time and none are skipped.
    m_NextCarouselChange = Engine::Time::unscaledTime() + kCarouselDuration;
}

// Serves as the handler of the cache's update event as well as a step of Initialize. Updates for
// groups other than the current one are ignored.
void AlliancePowerFightScreen::DrawTopAlliances(const std::string& id) {
    const auto& data = *m_Manager->data();
    const int32_t group = data.currentGroupNumber();
    if (id != Alliances::AlliancePowerFightCache::IdOf(group) || !m_Cache) return;
    const auto alliances = m_Cache->GetAlliances(group);
    // An empty list is taken as not yet arrived: the waiting part and the leaderboard are never
    // shown together.
    m_TopWaiting->SetActive(alliances.empty());
    m_TopLeaderboards->SetActive(!alliances.empty());
    // The list of groups is tested before the current one is asked for; without it the records are
    // drawn with no rank.
    const auto current = data.groups().empty() ? nullptr : data.currentGroup();
    // The records are fixed slots of the screen. With 3 slots and 2 alliances the third is hidden,
    // and alliances beyond the last slot are not shown.
    for (size_t i = 0; i < m_TopRecords.size(); ++i) {
        const bool shown = i < alliances.size();
        m_TopRecords[i]->gameObject().SetActive(shown);
        if (!shown) continue;
        // Positions count from 1 and follow the order of the cache's list.
        const auto position = static_cast<int32_t>(i + 1);
        m_TopRecords[i]->Initialize(alliances[i], position, current ? current->GetRankFromPosition(position) : nullptr,
                                    true);
    }
}

void AlliancePowerFightScreen::DrawDays() {
    // Returns the records of the previous draw first, since this runs again on every redraw.
    ClearDays();
    if (!m_Pool) return;
    for (const auto& entry : m_Manager->data()->submissions()) {
        auto record = m_Pool->Rent<AlliancePowerFightSubmissionRecord>(&m_DayGrid->transform());
        // Ends the draw when the pool has no record to give; the days already added stay, and no
        // scroll is requested.
        if (!record) return;
        record->Initialize(*entry);
        m_Days.push_back(std::move(record));
    }
    m_ScrollPending = true;
}

void AlliancePowerFightScreen::ScrollToToday() {
    if (!m_DaysView || !m_DayGrid) return;
    const auto count = static_cast<int32_t>(m_Days.size());
    const float view = m_DaysView->rect().width;
    // The row is as wide as its days, and never narrower than the view, in whose middle days that fit stand.
    m_DayGrid->SetSizeDelta({std::max(view, m_DayWidth * static_cast<float>(count)), m_DayGrid->sizeDelta().y});
    const auto x = DaysScrollX(m_Manager->data()->currentPowerFightDay(), count, m_DayWidth, view);
    // Only the horizontal position changes. When all days fit there is no scroll value, and 0
    // undoes an earlier offset.
    m_DayGrid->SetAnchoredPosition({x.value_or(0), m_DayGrid->anchoredPosition().y});
}

void AlliancePowerFightScreen::ClearDays() {
    if (m_Pool) m_Pool->ReturnItems(m_Days);
}

// Opens at most one dialog per call. A pending result comes first and leaves the other flags
// untouched, so the rules or the missed days can still appear on a later call.
void AlliancePowerFightScreen::OpenArrivalDialog() {
    const auto& data = *m_Manager->data();
    const auto unlocks = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (data.hasResult()) {
        Open(m_ResultDialog);
    } else if (unlocks && !unlocks->powerFightInfoShown()) {
        // Recorded as soon as the dialog is about to open, so the next call passes on to the
        // missed days. Without unlock data the rules are skipped altogether.
        unlocks->powerFightInfoShown(true);
        Open(m_InfoDialog);
    } else if (data.showMissedSubmit()) {
        Open(m_MissedDialog);
        // Tells the data that the missed days were presented, after the request to open the
        // dialog.
        m_Manager->data()->SetShown();
    }
}

void AlliancePowerFightScreen::Submit() {
    // A second tap before the screen redraws submits nothing, and so is paid nothing.
    if (!m_Manager || !m_Manager->data()->Submit()) return;
    if (m_RewardParsing) {
        // Built only to be converted and shown as a reward; the amount is the manager's price for
        // a submission.
        auto reward = Engine::New<DatabaseReward>();
        reward->type = RewardType::Soft;
        reward->amount = m_Manager->softPriceForSubmission();
        ShowRewards({m_RewardParsing->ConvertToGameReward(reward)}, "ID_SubmissionReward");
    }
    // Redraws everything, so the button, badge, pool value, days and reset line reflect the
    // submission. This happens even when there is no reward parsing.
    Initialize();
}

void AlliancePowerFightScreen::ShowOtherBadges() {
    if (m_OtherBadges)
        m_OtherBadges->SetActive(m_Notifications &&
                                 m_Notifications->HasOtherNotification({&typeid(PowerFightGuiNotification)}));
}

void AlliancePowerFightScreen::OnLoadingChanged(bool loading) {
    // A repeated value must not redraw, since Initialize would also restart the carousel and
    // scroll the days back.
    if (loading != m_WasLoading) Initialize();
}

void AlliancePowerFightScreen::ConnectEvents() {
    AllianceActivityScreen::ConnectEvents();
    if (m_Cache) {
        // Attached before refreshing starts, so an update caused by that start already finds its
        // handler.
        m_Cache->DataUpdated.Add(this, &AlliancePowerFightScreen::DrawTopAlliances);
        m_Cache->StartRefreshing();
    }
    if (m_Notifications)
        m_Notifications->UpdateNotification.Add(this,
                                                [this](const Engine::Ref<GuiNotification>&) { ShowOtherBadges(); });
    if (m_Manager)
        m_LoadingSubscription =
            m_Manager->isDataLoading().Subscribe([this](const bool& loading) { OnLoadingChanged(loading); });
}

void AlliancePowerFightScreen::DisconnectEvents() {
    if (m_Cache) {
        m_Cache->DataUpdated.RemoveAll(this);
        // Balances StartRefreshing, so the cache does not go on refreshing for a closed screen.
        m_Cache->StopRefreshing();
    }
    if (m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
    m_LoadingSubscription.Dispose();
    AllianceActivityScreen::DisconnectEvents();
}

void AlliancePowerFightScreen::OnDisable() {
    ClearDays();
    // The top records belong to the screen and not to the pool, so they are not returned like the
    // days but only told that they are being hidden.
    for (const auto& record : m_TopRecords)
        if (record) record->BeforeHide();
    // Stops the carousel until StartCarousel sets an index again.
    m_CarouselIndex = -1;
    // Replaces the theme's texture with none through the same m_LoadedTheme handle that SetTheme
    // uses; the next Initialize requests it again.
    if (m_TexturesLoader && m_ThemeTexture) m_TexturesLoader->SetTexture(std::nullopt, m_LoadedTheme, m_ThemeTexture);
    AllianceActivityScreen::OnDisable();
}

}  // namespace Kelvo
