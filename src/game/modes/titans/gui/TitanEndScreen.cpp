/*
 * Shows the outcome of the last titan fight and leads on from it. Initialize reads the mission,
 * stats and rewards from the titans manager, works out the start and end hearts, and hides what
 * the presentation will reveal. Present then books the whole show at once as delayed steps, in
 * time units scaled by m_Dur. The manager's events keep the buttons in step with the titan's state
 * and the team's stamina. Claim runs once the reward tiles are done and again on continuing,
 * replaying or leaving, so leaving early does not skip it.
 */
#include "game/modes/titans/gui/TitanEndScreen.h"

#include "game/modes/titans/gui/BrokenHeartGuiRecord.h"
#include "game/modes/titans/gui/TitanEndScreenHero.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitanGameData.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/titans/gui/TitanRewardDialog.h"
#include "game/modes/titans/gui/TitanScreen.h"
#include "game/modes/titans/gui/TitansScreen.h"

namespace Kelvo {

KELVO_REGISTER(TitanEndScreen);

using Alliances::TitanState;
using Tarnwick::Core::NumberFormatting;

namespace {

// Time units of the hearts' drop: 36 apart, the first two 31 apart, each count change 16 after its heart.
constexpr float kHeartStep = 36, kHeartLead = 5, kHeartCount = 16, kHeartBar = 30, kBarMove = 7;
// The heroes' records start at 70, 80 and 90 units, in the team's order.
constexpr float kHeroSpendAt = 70, kHeroSpendStep = 10;
// The hearts icon and counter swell to this on each heart broken, along the heart scale curve.
constexpr float kHeartSwell = 1.5f, kIconSwell = 20, kCountSwell = 10, kCountSwellAt = 15;

// Hearts 0 to 3 start at 0, 31, 67 and 103 units. The max keeps the first from starting at -5.
float HeartDelay(int i) { return std::max(kHeartStep * static_cast<float>(i) - kHeartLead, 0.0f); }

}  // namespace

void TitanEndScreen::Describe(Engine::Type<TitanEndScreen>& type) {
    using S = TitanEndScreen;
    type.Name("Kelvo::TitanEndScreen")
        .Base<MissionEndScreenBase>()
        .Field("m_HeartsTitle", &S::m_HeartsTitle)
        .Field("m_HeartsBar", &S::m_HeartsBar)
        .Field("m_HeartsCount", &S::m_HeartsCount)
        .Field("m_HeartsIcon", &S::m_HeartsIcon)
        .Field("m_BrokenHeartsParent", &S::m_BrokenHeartsParent)
        .Field("m_RarityText", &S::m_RarityText)
        .Field("m_TitanIcon", &S::m_TitanIcon)
        .Field("m_HeroesCanvasGroup", &S::m_HeroesCanvasGroup)
        .Field("m_Leader", &S::m_Leader)
        .Field("m_WingMan1", &S::m_WingMan1)
        .Field("m_WingMan2", &S::m_WingMan2)
        .Field("m_ReplayButton", &S::m_ReplayButton)
        .Field("m_HeartScaleCurve", &S::m_HeartScaleCurve);
}

void TitanEndScreen::Construct(Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                               Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                               Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_TitansManager = std::move(titansManager.value);
    m_ScreenCache = std::move(screenCache.value);
    m_DialogCache = std::move(dialogCache.value);
    // Without a menu the three references stay empty, and OnContinueClicked skips whatever it
    // cannot reach.
    if (!menu.value) return;
    m_TitanScreen = menu.value->Reference<TitanScreen>();
    m_TitansScreen = menu.value->Reference<TitansScreen>();
    m_RewardDialog = menu.value->Reference<TitanRewardDialog>();
}

std::vector<int32_t> TitanEndScreen::staminaShown() const {
    std::vector<int32_t> shown;
    // An unset slot counts as 0 rather than being left out, so the positions still match the
    // team's order.
    for (const auto& record : heroRecords()) shown.push_back(record ? record->staminaShown() : 0);
    return shown;
}

int32_t TitanEndScreen::StartHearts(int32_t actualHearts, int32_t contribution, int32_t statsStartHearts) {
    // With 4 hearts left, 3 broken by this fight and 5 at its start, the sum of 7 is cut to 5. The
    // outer max keeps a negative sum from reaching the counter.
    return std::max(std::min(actualHearts + contribution, statsStartHearts), 0);
}

void TitanEndScreen::FirstInitialize() {
    MissionEndScreenBase::FirstInitialize();
    // The handlers are added once however often this runs; a second Add would make one click act
    // twice.
    if (std::exchange(m_Connected, true)) return;
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &TitanEndScreen::OnContinueClicked);
    if (m_ReplayButton) m_ReplayButton->onClick.Add(this, &TitanEndScreen::OnReplayClicked);
}

void TitanEndScreen::Initialize() {
    MissionEndScreenBase::Initialize();
    // This stays false through the early returns below and turns true only on the last line, when
    // everything on the screen has been filled.
    m_ReadyForStart = false;
    if (!m_TitansManager) return;
    const auto mission = m_TitansManager->lastMission();
    // The last mission decides which titan is shown; without one the cached rarity does, and
    // without a cache the normal titan.
    const int32_t rarity =
        mission ? static_cast<int32_t>(mission->titanRarity())
                : static_cast<int32_t>(m_ScreenCache ? m_ScreenCache->titanRarity : Alliances::TitanRarity::Normal);
    m_Titan = m_TitansManager->data()->GetTitan(rarity);
    if (!m_Titan) return;
    // The cache now names the titan on show, so a later opening without a last mission can fall
    // back to it.
    if (m_ScreenCache) m_ScreenCache->titanRarity = static_cast<Alliances::TitanRarity>(rarity);
    const auto look = TitanRarityGui::GetDefinition(rarity);
    const Engine::Color colour = look ? look->rarityColor : Engine::Color{};
    const auto text = [this](const std::string& id) { return localization ? localization->Localize(id) : id; };
    const auto preset = TitanGui::GetDefinition(m_Titan->titanType());
    m_WinAnimation = m_TitansManager->lastWon();
    ShowHeader(look ? text(look->localizationId) : std::string(), preset ? text(preset->localizationId) : std::string(),
               m_WinAnimation, false);
    ShowTitle(text(m_WinAnimation ? "ID_YouWin" : "ID_YouLose"));
    if (m_TitanIcon && preset) m_TitanIcon->SetSprite(preset->smallSpriteName);
    if (m_RarityText) m_RarityText->SetColor(colour);
    if (m_HeartsBar) m_HeartsBar->SetColor(colour.WithAlpha(0.8f));
    if (m_HeartsTitle) m_HeartsTitle->SetColor(colour);

    const auto& stats = m_TitansManager->lastTitanStats();
    m_MaxHearts = m_Titan->maxHearts();
    // Without stats the contribution is 0 and the start equals what the titan has left, so Present
    // has no hearts to drop.
    m_ContributionHearts = stats ? stats->heartsLost : 0;
    m_EndHearts = std::max(m_Titan->actualHearts(), 0);
    // This takes the raw hearts, not the clamped m_EndHearts: at -1 left with 3 broken the start
    // is 2 at most, and two hearts drop to reach 0.
    m_StartHearts = StartHearts(m_Titan->actualHearts(), m_ContributionHearts,
                                stats ? stats->startHearts : m_Titan->actualHearts() + m_ContributionHearts);
    if (m_HeartsTitle && localization)
        m_HeartsTitle->SetText(
            localization->LocalizeFormat(m_ContributionHearts == 1 ? "ID_YouBrokeOneHeart" : "ID_YouBrokeXHearts",
                                         {NumberFormatting::Format(m_ContributionHearts)}));
    // The counter and bar open on the hearts before the fight; Present counts them down from
    // there.
    ShowHeartsCount(m_StartHearts);

    m_Rewards.clear();
    for (const auto& reward : m_TitansManager->lastRewards())
        if (GameRewardParsing::IsEndScreenReward(reward)) m_Rewards.push_back(reward);
    GameRewardParsing::Sort(m_Rewards, &GameRewardParsing::SortRewards);
    FillRewardGrid(m_Rewards);
    m_Replaying = false;
    ShowHeroes();
    UpdateButtons();
    // This comes after the grid is filled, because it also hides the reward tiles.
    HideForPresentation();
    m_ReadyForStart = true;
}

void TitanEndScreen::ShowHeartsCount(int32_t hearts) {
    if (m_HeartsCount) m_HeartsCount->SetText(NumberFormatting::Format(hearts));
    if (m_HeartsBar) m_HeartsBar->SetFillAmount(HeartsFill(hearts));
}

float TitanEndScreen::HeartsFill(int32_t hearts) const {
    // A maximum of 0 gives an empty bar instead of a division by zero. Otherwise 3 of 12 hearts
    // fill 0.25, and the clamp holds counts outside the range to an empty or full bar.
    return m_MaxHearts > 0 ? std::clamp(static_cast<float>(hearts) / static_cast<float>(m_MaxHearts), 0.0f, 1.0f)
                           : 0.0f;
}

void TitanEndScreen::ShowHeroes() {
    const auto mission = m_TitansManager->lastMission();
    // With no last mission each record is still initialized, with an empty hero, so that it does
    // not keep one from an earlier fight.
    const std::array<Engine::Ref<Hero>, 3> heroes =
        mission ? std::array<Engine::Ref<Hero>, 3>{mission->leader(), mission->wingMan1(), mission->wingMan2()}
                : std::array<Engine::Ref<Hero>, 3>{};
    const auto records = heroRecords();
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i]) records[i]->InitializeHero(heroes[i], i == 0);
}

void TitanEndScreen::OnStatusChanged() {
    for (const auto& record : heroRecords())
        if (record) record->UpdateLook();
    UpdateButtons();
}

void TitanEndScreen::UpdateButtons() {
    const auto mission = m_TitansManager->lastMission();
    // Needs m_TitansManager: Initialize has checked it, the manager's own events imply it, and
    // Replay runs only with a titan that came from it. A replay needs a spawned titan, a known
    // team and no start already under way.
    bool canReplay = m_Titan && m_Titan->state() == TitanState::Spawned && mission && !m_Replaying;
    if (mission)
        for (const auto& hero : {mission->leader(), mission->wingMan1(), mission->wingMan2()})
            if (hero && hero->titanStamina() <= 0) canReplay = false;
    if (m_ReplayButton) {
        // While a fight is starting the button stays visible but cannot be pressed, so the layout
        // does not jump.
        m_ReplayButton->gameObject().SetActive(canReplay || m_Replaying);
        m_ReplayButton->SetInteractable(canReplay);
    }
    // The continue button stands at 270 beside the replay button and at 0 when it is alone.
    if (m_ContinueButtonRectTransform)
        m_ContinueButtonRectTransform->SetAnchoredPosition({canReplay || m_Replaying ? 270.0f : 0.0f, 0.0f});
}

void TitanEndScreen::HideForPresentation() {
    MissionEndScreenBase::HideForPresentation();
    if (m_HeroesCanvasGroup) m_HeroesCanvasGroup->SetAlpha(0);
    HideRewardTiles();
}

void TitanEndScreen::Present() {
    // A difference of zero or less books no heart steps. From 5 to 3 it books two, leaving 4 and
    // then 3.
    const int broken = m_StartHearts - m_EndHearts;
    for (int i = 0; i < broken; ++i) {
        const int32_t left = m_StartHearts - 1 - i;
        BreakHeart(i);
        SwellHearts(HeartDelay(i) * m_Dur);
        // The lambda copies `left`, so each delayed step writes its own number. The first two
        // changes come at 16 and 47 units.
        After((kHeartCount + HeartDelay(i)) * m_Dur, [this, left] {
            if (m_HeartsCount) m_HeartsCount->SetText(NumberFormatting::Format(left));
        });
        // The bar follows later than the number, at 30 and 61 units, and each move of 7 units ends
        // before the next begins.
        if (m_HeartsBar)
            Keep(Engine::UiTweens::FillTo(*m_HeartsBar, HeartsFill(left), kBarMove * m_Dur)
                     .SetDelay((kHeartBar + HeartDelay(i)) * m_Dur)
                     .SetUpdate(true));
    }
    FadeIn(m_RewardsCanvasGroup, kRewardsAt, kRewardsFade);
    const int tiles = AnimateRewardTiles();
    // The delay depends on how many tiles were animated, so the rewards are claimed only after the
    // last one has had its time.
    After(RewardsEnd(tiles, m_Dur), [this] { Claim(); });
    FadeIn(m_HeroesCanvasGroup, kHeroesAt, kHeroesFade);
    const auto records = heroRecords();
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i]) records[i]->Animate(m_Dur, (kHeroSpendAt + kHeroSpendStep * static_cast<float>(i)) * m_Dur);
}

void TitanEndScreen::BreakHeart(int index) {
    if (!m_GuiPool || !m_BrokenHeartsParent || !m_HeartsIcon) return;
    // Each burst needs its own record: heart 0 plays until 36 units while heart 1 starts at 31, so
    // the two overlap.
    const auto heart = m_GuiPool->Rent<BrokenHeartGuiRecord>(&m_BrokenHeartsParent->transform());
    if (!heart) return;
    heart->transform().SetLocalScale({1, 1, 1});
    heart->transform().SetPosition(m_HeartsIcon->transform().position());
    // The count is negative: the first heart shows -1, the second -2. An animation time of 36
    // units leaves 16 for the split after the pop.
    heart->Animate(-(index + 1), HeartDelay(index) * m_Dur, kHeartStep * m_Dur, m_Dur);
    m_BrokenHearts.push_back(heart);
}

void TitanEndScreen::SwellHearts(float delay) {
    // `duration` is in time units and is scaled here, but `at` is already scaled by the caller.
    // With the default curve a swell ends at the scale it began with, and the icon's 20 units are
    // over before the next heart, at least 31 later.
    const auto swell = [this](Engine::Transform& target, float duration, float at) {
        Keep(Engine::UiTweens::ScaleTo(target, {kHeartSwell, kHeartSwell, 1}, duration * m_Dur)
                 .SetDelay(at)
                 .SetEase(m_HeartScaleCurve)
                 .SetUpdate(true));
    };
    if (m_HeartsIcon) swell(m_HeartsIcon->transform(), kIconSwell, delay);
    // The counter swells from 15 to 25 units after its heart starts, so its number, changed at 16,
    // turns over early in the swell.
    if (m_HeartsCount) swell(m_HeartsCount->transform(), kCountSwell, delay + kCountSwellAt * m_Dur);
}

void TitanEndScreen::ReturnBrokenHearts() {
    for (const auto& heart : std::exchange(m_BrokenHearts, {})) {
        // The burst is stopped before the record goes back, or its pending calls could play on for
        // whoever rents it next.
        heart->StopAnimations();
        if (m_GuiPool) m_GuiPool->Return(heart.As<Engine::Component>());
    }
}

void TitanEndScreen::StopPresentation() {
    MissionEndScreenBase::StopPresentation();
    ReturnBrokenHearts();
    // A swell cut off midway would leave the icon or counter enlarged, so both go back to their
    // normal size here.
    if (m_HeartsIcon) m_HeartsIcon->transform().SetLocalScale({1, 1, 1});
    if (m_HeartsCount) m_HeartsCount->transform().SetLocalScale({1, 1, 1});
    if (m_HeroesCanvasGroup) m_HeroesCanvasGroup->SetAlpha(1);
    ResetRewardTiles();
}

void TitanEndScreen::ConnectEvents() {
    if (!m_TitansManager) return;
    m_TitansManager->HeroStatusChanged.Add(this, &TitanEndScreen::OnStatusChanged);
    m_TitansManager->DataChanged.Add(this, &TitanEndScreen::UpdateButtons);
}

void TitanEndScreen::DisconnectEvents() {
    if (!m_TitansManager) return;
    m_TitansManager->HeroStatusChanged.RemoveAll(this);
    m_TitansManager->DataChanged.RemoveAll(this);
}

void TitanEndScreen::Claim() {
    // One fight can bring several calls: after the tiles, on a button and in OnDisable. The
    // manager's method must therefore bear being repeated without paying twice.
    if (m_TitansManager) m_TitansManager->ClaimLastTitanMissionRewardsLocal();
}

void TitanEndScreen::OnContinueClicked() {
    Claim();
    // The state is read after the claim. With no titan it counts as Locked, which leads to the
    // titans screen without a dialog.
    const TitanState state = m_Titan ? m_Titan->state() : TitanState::Locked;
    const auto titans = m_TitansScreen ? m_TitansScreen->Value() : nullptr;
    if (state == TitanState::Spawned) {
        // If the titan screen cannot be reached, the code falls through to the titans screen
        // instead.
        if (const auto screen = m_TitanScreen ? m_TitanScreen->Value() : nullptr)
            return m_GuiModule->ShowScreen(screen.As<Tarnwick::Core::GUIScreen>());
    }
    if (titans) m_GuiModule->ShowScreen(titans.As<Tarnwick::Core::GUIScreen>());
    if (state != TitanState::NotClaimed) return;
    // The rarity must be in the cache before the dialog opens. m_Titan is set here, since only a
    // titan can have given NotClaimed.
    if (m_DialogCache) m_DialogCache->SetTitanRarity(static_cast<Alliances::TitanRarity>(m_Titan->rarity()));
    if (const auto dialog = m_RewardDialog ? m_RewardDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void TitanEndScreen::OnReplayClicked() {
    if (m_Replaying || !m_Titan) return;
    Claim();
    Replay().Forget();
}

Engine::Task<> TitanEndScreen::Replay() {
    // One fight at a time: the button waits for the start to end, and comes back only when no fight began.
    m_Replaying = true;
    UpdateButtons();
    const bool started = co_await m_Titan->PlayMission();
    // A started fight leaves the flag set, so a second press stays blocked until Initialize clears
    // it for the next result. A failed start clears it, and UpdateButtons then checks the titan
    // and stamina afresh.
    m_Replaying = started;
    UpdateButtons();
}

void TitanEndScreen::OnDisable() {
    EmptyRewardGrid();
    for (const auto& record : heroRecords())
        if (record) record->BeforeHide();
    // This covers a player who leaves before the delayed claim in Present has come due.
    Claim();
    StopPresentation();
    MissionEndScreenBase::OnDisable();
}

void TitanEndScreen::OnDestroy() {
    // The flag pairs with FirstInitialize: handlers are removed only if they were added, and
    // clearing it lets them be added again.
    if (std::exchange(m_Connected, false)) {
        if (m_ContinueButton) m_ContinueButton->onClick.RemoveAll(this);
        if (m_ReplayButton) m_ReplayButton->onClick.RemoveAll(this);
    }
    MissionEndScreenBase::OnDestroy();
}

}  // namespace Kelvo
