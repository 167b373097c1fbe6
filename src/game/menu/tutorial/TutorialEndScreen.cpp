/*
 * Runs the closing screen of the tutorial mission as a timed show. Initialize reads the mission
 * and the tutorial manager, fills header, rewards, challenges and heroes, then hides the groups;
 * Update waits until nothing is busy and either starts the show once or, after a forced end, goes
 * straight to the game modes. StartPresentation plans the screen's own fades, moves and callbacks
 * into m_Tweens, timed in units of m_Dur, and StopPresentation kills them and puts the groups at
 * full alpha. The rewards are claimed from the show, from the continue button and from OnDisable,
 * so the claim never hangs on the show reaching its end.
 */
#include "game/menu/tutorial/TutorialEndScreen.h"

#include "engine/ui/UiTweens.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/layout/GUITable.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/TitleWithBackgroundGUI.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"
#include "game/modes/campaign/endscreen/EndRewardTiles.h"
#include "game/modes/campaign/endscreen/EndScreenTeam.h"
#include "game/modes/campaign/endscreen/HeroExperienceRewardGUI.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/records/ChallengeGuiRecord.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/modes/tutorial/TutorialMission.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(TutorialEndScreen);

namespace {
// The challenge table's padding above and below its rows.
constexpr float kTableExtra = 42;
}  // namespace

// The strings are names of their own, apart from the members: "continueButtonRectTransform" is
// bound to m_ContinueRect, so renaming a member leaves its string as it is. Managers and
// per-showing state are not registered here.
void TutorialEndScreen::Describe(Engine::Type<TutorialEndScreen>& type) {
    type.Name("Kelvo::TutorialEndScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_Background", &TutorialEndScreen::m_Background)
        .Field("m_GlowCanvasGroup", &TutorialEndScreen::m_GlowCanvasGroup)
        .Field("m_TopCanvasGroup", &TutorialEndScreen::m_TopCanvasGroup)
        .Field("m_TopBackground", &TutorialEndScreen::m_TopBackground)
        .Field("m_WorldName", &TutorialEndScreen::m_WorldName)
        .Field("m_WinVsLoseText", &TutorialEndScreen::m_WinVsLoseText)
        .Field("m_LeftWing", &TutorialEndScreen::m_LeftWing)
        .Field("m_RightWing", &TutorialEndScreen::m_RightWing)
        .Field("m_MissionName", &TutorialEndScreen::m_MissionName)
        .Field("m_GlowUnderTop", &TutorialEndScreen::m_GlowUnderTop)
        .Field("m_Borders", &TutorialEndScreen::m_Borders)
        .Field("m_HopAnimationCurve", &TutorialEndScreen::m_HopAnimationCurve)
        .Field("m_StarsParticlesObject", &TutorialEndScreen::m_StarsParticlesObject)
        .Field("m_StarBackgrounds", &TutorialEndScreen::m_StarBackgrounds)
        .Field("m_StarAnimations", &TutorialEndScreen::m_StarAnimations)
        .Field("m_Stars", &TutorialEndScreen::m_Stars)
        .Field("m_StarAnimationCurve", &TutorialEndScreen::m_StarAnimationCurve)
        .Field("m_MiddleGlowCanvasGroup", &TutorialEndScreen::m_MiddleGlowCanvasGroup)
        .Field("m_RewardsCanvasGroup", &TutorialEndScreen::m_RewardsCanvasGroup)
        .Field("m_RewardTitle", &TutorialEndScreen::m_RewardTitle)
        .Field("m_RewardPooledGrid", &TutorialEndScreen::m_RewardPooledGrid)
        .Field("m_NoRewardsText", &TutorialEndScreen::m_NoRewardsText)
        .Field("m_HeroesCanvasGroup", &TutorialEndScreen::m_HeroesCanvasGroup)
        .Field("m_HeroGrid", &TutorialEndScreen::m_HeroGrid)
        .Field("m_Heroes", &TutorialEndScreen::m_Heroes)
        .Field("m_ChallengesCanvasGroup", &TutorialEndScreen::m_ChallengesCanvasGroup)
        .Field("m_Table", &TutorialEndScreen::m_Table)
        .Field("m_ButtonCanvasGroup", &TutorialEndScreen::m_ButtonCanvasGroup)
        .Field("continueButtonRectTransform", &TutorialEndScreen::m_ContinueRect)
        .Field("m_ContinueButton", &TutorialEndScreen::m_ContinueButton)
        .Field("m_WinSound", &TutorialEndScreen::m_WinSound)
        .Field("m_LoseSound", &TutorialEndScreen::m_LoseSound)
        .Field("m_StarSound", &TutorialEndScreen::m_StarSound)
        .Field("m_Dur", &TutorialEndScreen::m_Dur);
}

void TutorialEndScreen::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                                  Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                  Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager,
                                  Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                                  Engine::Optional<Engine::Ref<EndScreensGuiManager>> endScreensGuiManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                  Engine::Optional<Engine::Ref<Menu>> menu) {
    // Each dependency may be null, which is why the methods below test one before they call
    // through it.
    m_GuiPool = std::move(guiPool.value);
    m_MissionManager = std::move(missionManager.value);
    m_TutorialManager = std::move(tutorialManager.value);
    m_SoundsManager = std::move(soundsManager.value);
    m_PlayerDetailManager = std::move(playerDetailManager.value);
    m_CampaignManager = std::move(campaignManager.value);
    m_EndScreensGuiManager = std::move(endScreensGuiManager.value);
    m_Localization = std::move(localization.value);
    m_Menu = std::move(menu.value);
}

// Sets up what outlasts a single showing: the button's listener and the challenge rows. The
// listener comes before the early return, so continue works even without a pool or a table.
void TutorialEndScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &TutorialEndScreen::OnContinue);
    if (!m_GuiPool || !m_Table) return;
    // A rent that yields nothing is skipped, so m_Challenges may hold fewer than three rows but no
    // null, and its size is the count the other methods go by.
    for (int i = 0; i < 3; ++i)
        if (auto record = m_GuiPool->Rent<ChallengeGuiRecord>(&m_Table->transform())) {
            // The row is rented under the table's transform; its scale is set to 1 whatever it was
            // before.
            record->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
            m_Challenges.push_back(record);
        }
}

// The outcome and the star count are set before the fills because FillHeader picks its title and
// colour by m_WinAnimation. A selected mission that is not a TutorialMission counts as zero stars
// and as not ended by force.
void TutorialEndScreen::Initialize() {
    GUIScreen::Initialize();
    m_WinAnimation = m_TutorialManager && m_TutorialManager->tutorialWon;
    auto tutorial = m_MissionManager ? m_MissionManager->selectedMission().As<TutorialMission>() : nullptr;
    m_StarCount = tutorial ? tutorial->stars() : 0;
    FillHeader();
    FillRewards();
    FillChallenges();
    FillHeroes();
    // Has to follow FillRewards: it also hides the reward tiles, and those exist only once the
    // grid is laid out.
    HideForPresentation();
    // Only arms the show; Update starts it when the screen is no longer busy.
    m_ReadyForStart = true;
    m_HideImmediately = tutorial && tutorial->endedForcefully;
}

// Without a localization module the lookup returns the id itself, so a defeat would then read
// "ID_Defeat".
void TutorialEndScreen::FillHeader() {
    auto localize = [this](const std::string& id) { return m_Localization ? m_Localization->Localize(id) : id; };
    if (m_WorldName) {
        const auto& looks = m_CampaignManager ? m_CampaignManager->worldLooks() : nullptr;
        // The world number is fixed at 1 here; without world looks the name falls back to the
        // plain numeral.
        m_WorldName->SetText(looks ? localize(looks->GetLocalizationWithNumber(1)) : std::string("I"));
    }
    if (m_WinVsLoseText) m_WinVsLoseText->SetText(localize(m_WinAnimation ? "ID_Victory" : "ID_Defeat"));
    if (m_GlowUnderTop)
        m_GlowUnderTop->SetColor(m_WinAnimation ? KelvoColors::azure() : KelvoColors::redDefeat().WithAlpha(0.77f));
    auto mission = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    if (m_MissionName) m_MissionName->SetText(mission ? mission->missionName() : std::string());
    if (m_RewardTitle) m_RewardTitle->SetTitle(localize("ID_YourRewards"));
}

// m_Rewards keeps what EndRewardTiles::Shown returns, not the manager's own list, and the text for
// no rewards goes by the kept one: it appears when nothing is left to show, even if the manager
// holds rewards.
void TutorialEndScreen::FillRewards() {
    m_Rewards = m_TutorialManager ? EndRewardTiles::Shown(m_TutorialManager->rewards())
                                  : std::vector<Engine::Ref<GameReward>>{};
    if (m_RewardPooledGrid) EndRewardTiles::Lay(*m_RewardPooledGrid, m_GuiPool, m_Rewards);
    if (m_NoRewardsText) m_NoRewardsText->SetActive(m_Rewards.empty());
}

// Asks the grid at each call instead of storing tiles, since the grid decides which records are
// active. Without a grid the result is empty, and the loops over it do nothing.
std::vector<Engine::Ref<EndRewardGUI>> TutorialEndScreen::LiveTiles() const {
    std::vector<Engine::Ref<EndRewardGUI>> tiles;
    if (m_RewardPooledGrid)
        for (auto& [index, tile] : m_RewardPooledGrid->GetActiveRecords<EndRewardGUI>()) tiles.push_back(tile);
    return tiles;
}

size_t TutorialEndScreen::rewardTiles() const { return LiveTiles().size(); }

void TutorialEndScreen::FillChallenges() {
    auto mission = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    const auto challenges = mission ? mission->missionChallenges() : std::vector<Engine::Ref<Challenge>>{};
    // Each row is initialised, also those past the end of the mission's challenges: with two
    // challenges the third row gets null, so it does not keep an entry from an earlier showing.
    for (size_t i = 0; i < m_Challenges.size(); ++i)
        m_Challenges[i]->Initialize(i < challenges.size() ? challenges[i] : nullptr);
    if (!m_Table) return;
    // The table is sized to its rows: three rows 100 high give 42 + 300 = 342. The width stays,
    // and Reposition comes last so that it works with the new height.
    float height = kTableExtra;
    for (const auto& record : m_Challenges) height += record->size().y;
    auto table = Engine::RectTransform::Of(m_Table->gameObject());
    table->SetSizeDelta(Engine::Vector2(table->sizeDelta().x, height));
    m_Table->Reposition();
}

// The team's order is leader, first wingman, second wingman. Without a mission all three are null,
// yet Show is still called and so decides what an empty team looks like.
void TutorialEndScreen::FillHeroes() {
    auto mission = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    const EndScreenTeam::Team team = {mission ? mission->leader() : nullptr, mission ? mission->wingMan1() : nullptr,
                                      mission ? mission->wingMan2() : nullptr};
    const auto rewards = m_TutorialManager ? m_TutorialManager->rewards() : std::vector<Engine::Ref<GameReward>>{};
    // The background's width is passed on, with 1080 standing in when there is no background.
    EndScreenTeam::Show(m_Heroes, team, rewards, m_PlayerDetailManager.get(), m_HeroGrid.get(),
                        m_Background ? m_Background->size().x : 1080);
}

// Puts the screen in the state from which the show begins. It runs in Initialize, so that nothing
// is seen while Update waits, and again as the show starts. FadeIn raises the group alphas from
// this zero.
void TutorialEndScreen::HideForPresentation() {
    for (const auto& group : {m_TopCanvasGroup, m_GlowCanvasGroup, m_MiddleGlowCanvasGroup, m_RewardsCanvasGroup,
                              m_HeroesCanvasGroup, m_ChallengesCanvasGroup, m_ButtonCanvasGroup})
        if (group) group->SetAlpha(0);
    // The rewards take no touches until the callback that claims them turns raycasts on again.
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetBlocksRaycasts(false);
    if (m_StarsParticlesObject) m_StarsParticlesObject->SetActive(false);
    for (const auto& tile : LiveTiles()) tile->HideEverythingForAnimation();
    for (const auto* images : {&m_Stars, &m_StarAnimations, &m_StarBackgrounds})
        for (const auto& image : *images)
            if (image) image->SetAlpha(0);
}

// Both flags are cleared before they are acted on, so each showing starts its show or leaves at
// most once.
void TutorialEndScreen::Update() {
    // Tested ahead of the show, and clears m_ReadyForStart too, so a mission ended by force never
    // plays it. Nothing is claimed here; OnDisable does that once the screen goes.
    if (m_HideImmediately && !isBusy()) {
        m_HideImmediately = false;
        m_ReadyForStart = false;
        ShowGameModes();
        return;
    }
    // Without an end screens manager, not being busy is enough to start.
    if (m_ReadyForStart && !isBusy() && (!m_EndScreensGuiManager || m_EndScreensGuiManager->canAnimate())) {
        m_ReadyForStart = false;
        StartPresentation();
    }
}

// Tweens go through here so that m_Tweens can kill them together. One created outside Keep would
// run on after StopPresentation and overwrite the values it sets.
Engine::Tween TutorialEndScreen::Keep(Engine::Tween tween) { return m_Tweens.Keep(std::move(tween)); }

// The callbacks capture this, so they go into the same m_Tweens that StopPresentation clears.
void TutorialEndScreen::At(float seconds, std::function<void()> action) {
    m_Tweens.At(seconds, std::move(action), this);
}

// Delay and duration are seconds; callers multiply their units by m_Dur first. A group that is not
// set is passed over.
void TutorialEndScreen::FadeIn(const Engine::Ref<Engine::CanvasGroup>& group, float delay, float duration) {
    if (group) Keep(Engine::UiTweens::Fade(*group, 1, duration).SetDelay(delay));
}

// Nothing here waits for anything: all steps are planned at once and their delays alone make the
// order. With the default m_Dur of 1/60 second, 30 units last half a second. A step that moves may
// have to take those timed after it along.
void TutorialEndScreen::StartPresentation() {
    const float d = m_Dur;
    animating = true;
    HideForPresentation();
    // Start scale, start alpha and end scale of the two rings; further entries of m_Borders are
    // left alone.
    const float ringScales[2] = {0.55f, 0.36f}, ringAlphas[2] = {0.125f, 0.25f}, ringEnds[2] = {1.12f, 1.2f};
    for (size_t i = 0; i < m_Borders.size() && i < 2; ++i) {
        if (!m_Borders[i]) continue;
        auto& ring = *m_Borders[i];
        ring.transform().SetLocalScale({ringScales[i], ringScales[i], 1});
        ring.SetAlpha(ringAlphas[i]);
        // The rings' second-long rounds are not scaled by m_Dur. They loop, so it is
        // StopPresentation's KillAll that ends them. The first ring starts two units after the
        // second, which keeps them out of step.
        Keep(Engine::UiTweens::ScaleTo(ring.transform(), {ringEnds[i], ringEnds[i], 1}, 1)
                 .SetDelay(i == 0 ? 2 * d : 0)
                 .SetLoops(-1, Engine::LoopType::Restart));
        Keep(Engine::UiTweens::Fade(ring, 0, 1).SetDelay(i == 0 ? 2 * d : 0).SetLoops(-1, Engine::LoopType::Restart));
    }
    const auto& sound = m_WinAnimation ? m_WinSound : m_LoseSound;
    if (m_SoundsManager && sound) m_SoundsManager->PlayMenuSound(sound);
    FadeIn(m_GlowCanvasGroup, 0, 10 * d);
    FadeIn(m_MiddleGlowCanvasGroup, 0, 10 * d);
    FadeIn(m_TopCanvasGroup, 0, 30 * d);
    if (m_TopBackground) {
        m_TopBackground->transform().SetLocalScale({1.8f, 1.8f, 1});
        Keep(Engine::UiTweens::ScaleTo(m_TopBackground->transform(), {1, 1, 1}, 20 * d).SetDelay(10 * d));
    }
    const float width = m_Background ? m_Background->rect().width : 1080;
    // The wings frame the title's text, not its box.
    const float half = m_WinVsLoseText ? m_WinVsLoseText->preferredWidth() / 2 : 200;
    // The sign mirrors one calculation for both sides. With a title 400 wide and a background of
    // 1080, the left wing rests at -200 and, after a win, slides in from -200 - 540 = -740; the
    // right one from 740 to 200. After a defeat they stand at -1280 and 1280.
    for (const auto& [wing, sign] : {std::pair{m_LeftWing, -1.0f}, std::pair{m_RightWing, 1.0f}}) {
        if (!wing) continue;
        const float rest = sign * half;
        if (m_WinAnimation) {
            wing->SetAnchoredPosition({rest + sign * width / 2, wing->anchoredPosition().y});
            Keep(Engine::UiTweens::AnchoredX(*wing, rest, 30 * d).SetDelay(10 * d).SetEase(m_HopAnimationCurve));
        } else {
            // After a defeat the wings stay out of view.
            wing->SetAnchoredPosition({rest + sign * width, wing->anchoredPosition().y});
        }
    }
    // Alpha zero hides the doubled title until its fade begins at 10 units; its scale settles at
    // 40, together with the winning wings.
    if (m_WinVsLoseText) {
        auto& title = *m_WinVsLoseText;
        title.SetAlpha(0);
        title.transform().SetLocalScale({2, 2, 1});
        Keep(Engine::UiTweens::Fade(title, 1, 10 * d).SetDelay(10 * d));
        Keep(Engine::UiTweens::ScaleTo(title.transform(), {1, 1, 1}, 30 * d)
                 .SetDelay(10 * d)
                 .SetEase(m_HopAnimationCurve));
    }
    for (const auto& text : {m_WorldName, m_MissionName})
        if (text) {
            text->SetAlpha(0);
            Keep(Engine::UiTweens::Fade(*text, 1, 20 * d).SetDelay(20 * d));
        }
    FadeIn(m_ButtonCanvasGroup, 0, 30 * d);
    // Ends long before the show does: at 15 units the button's group is only half way through its
    // fade and the stars have not begun.
    At(15 * d, [this] { animating = false; });
    if (m_StarsParticlesObject) m_StarsParticlesObject->SetActive(true);
    FadeIn(m_ChallengesCanvasGroup, 20 * d, 30 * d);
    // Background i fades from 25 + 5i to 40 + 5i units, so it is fully there just as star i
    // starts.
    for (size_t i = 0; i < m_StarBackgrounds.size(); ++i)
        if (m_StarBackgrounds[i])
            Keep(Engine::UiTweens::Fade(*m_StarBackgrounds[i], 1, 15 * d).SetDelay(25 * d + 5 * d * i));
    // No star appears after a defeat, whatever m_StarCount says. After a win with two stars, they
    // start at 40 and 45 units.
    for (size_t i = 0; m_WinAnimation && i < m_Stars.size() && static_cast<int32_t>(i) < m_StarCount; ++i) {
        if (auto star = m_Stars[i]) {
            At(40 * d + 5 * d * i, [this] {
                if (m_SoundsManager && m_StarSound) m_SoundsManager->PlayMenuSound(m_StarSound);
            });
            // The star waits at triple size unseen, because HideForPresentation set its alpha to
            // zero.
            star->transform().SetLocalScale({3, 3, 1});
            Keep(Engine::UiTweens::Fade(*star, 1, 10 * d).SetDelay(40 * d + 5 * d * i));
            Keep(Engine::UiTweens::ScaleTo(star->transform(), {1, 1, 1}, 20 * d).SetDelay(40 * d + 5 * d * i));
        }
        // The flash starts 10 units after its star, when the star's fade is done, and grows from
        // 0.1 to 3 while the curve shapes its alpha.
        if (i < m_StarAnimations.size() && m_StarAnimations[i]) {
            auto& flash = *m_StarAnimations[i];
            flash.transform().SetLocalScale({0.1f, 0.1f, 1});
            Keep(Engine::UiTweens::Fade(flash, 1, 30 * d).SetDelay(50 * d + 5 * d * i).SetEase(m_StarAnimationCurve));
            Keep(Engine::UiTweens::ScaleTo(flash.transform(), {3, 3, 1}, 30 * d).SetDelay(50 * d + 5 * d * i));
        }
    }
    auto mission = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    const auto challenges = mission ? mission->missionChallenges() : std::vector<Engine::Ref<Challenge>>{};
    // Counts the star images, not the stars won, so the challenges begin at the same time for each
    // result: at 55 units with three images.
    float delay = 40 * d + 5 * d * static_cast<float>(m_Stars.size());
    for (size_t i = 0; i < challenges.size() && i < m_Challenges.size(); ++i) {
        if (!challenges[i] || !challenges[i]->completed() || !m_Challenges[i]) continue;
        m_Challenges[i]->AnimateReceiveStar(delay, d);
        // Grows only for completed challenges, which leaves no gap for the others: with the first
        // and third completed, they start at 55 and 60 units.
        delay += 5 * d;
    }
    FadeIn(m_RewardsCanvasGroup, 30 * d, 30 * d);
    const auto tiles = LiveTiles();
    // The first tile starts at 60 units, the moment its group's fade from 30 is finished, and each
    // further one 13 later.
    for (size_t j = 0; j < tiles.size(); ++j) tiles[j]->AnimateReward(d, 60 * d + 13 * d * static_cast<float>(j), 0);
    // Set by the number of tiles so that it follows the last one: with three, the last starts at
    // 86 units and the claim comes at 138, about 2.3 seconds in. With no tiles it comes at 99.
    At(99 * d + 13 * d * static_cast<float>(tiles.size()), [this] {
        if (m_TutorialManager) m_TutorialManager->ClaimTutorialRewardsLocal();
        if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetBlocksRaycasts(true);
    });
    FadeIn(m_HeroesCanvasGroup, 40 * d, 30 * d);
    // Start times in units; the first falls where the heroes' group is fully faded in, at 40 + 30.
    const float heroAt[3] = {70, 80, 90};
    for (size_t i = 0; i < m_Heroes.size() && i < 3; ++i)
        if (m_Heroes[i]) m_Heroes[i]->Animate(d, heroAt[i] * d);
}

void TutorialEndScreen::StopPresentation() {
    // Must come first: a tween still alive would go on changing the alphas and scales set below.
    // It also drops a claim that has not fired yet, which is why OnDisable claims by itself.
    m_Tweens.KillAll();
    for (const auto& group : {m_TopCanvasGroup, m_GlowCanvasGroup, m_MiddleGlowCanvasGroup, m_RewardsCanvasGroup,
                              m_HeroesCanvasGroup, m_ChallengesCanvasGroup, m_ButtonCanvasGroup})
        if (group) group->SetAlpha(1);
    // The same alphas the rings start from in StartPresentation; change both together.
    const float ringAlphas[2] = {0.125f, 0.25f};
    for (size_t i = 0; i < m_Borders.size() && i < 2; ++i)
        if (m_Borders[i]) {
            m_Borders[i]->transform().SetLocalScale({1, 1, 1});
            m_Borders[i]->SetAlpha(ringAlphas[i]);
        }
    for (const auto& tile : LiveTiles()) tile->BeforeHide();
    for (const auto& record : m_Challenges) record->FinishAnimations();
    animating = false;
}

void TutorialEndScreen::ShowGameModes() {
    if (m_Menu) m_Menu->ShowGameModesScreen();
}

// May come before the timed claim. This class keeps no mark of having claimed and calls the
// manager again from OnDisable, so granting only once rests on ClaimTutorialRewardsLocal.
void TutorialEndScreen::OnContinue() {
    if (m_TutorialManager) m_TutorialManager->ClaimTutorialRewardsLocal();
    ShowGameModes();
}

void TutorialEndScreen::OnDisable() {
    if (m_RewardPooledGrid) m_RewardPooledGrid->MakeEmpty();
    // Covers leaving by any way other than continue, the forced end included.
    if (m_TutorialManager) m_TutorialManager->ClaimTutorialRewardsLocal();
    StopPresentation();
    // Keeps a show that was armed but not yet started from beginning later; Initialize arms it
    // anew.
    m_ReadyForStart = false;
    GUIScreen::OnDisable();
}

void TutorialEndScreen::OnDestroy() {
    // Pairs with the Add in FirstInitialize.
    if (m_ContinueButton) m_ContinueButton->onClick.Remove(this, &TutorialEndScreen::OnContinue);
    // The rows were rented from this pool and go back to it only now, not at each hiding.
    if (m_GuiPool) m_GuiPool->ReturnItems(m_Challenges);
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
