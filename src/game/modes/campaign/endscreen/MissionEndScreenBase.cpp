/*
 * Carries the part that mission end screens share: the header, the rings, the stars, the reward
 * grid and the start of their animation. The header is set first, since the animation reads the
 * wing positions and the difficulty group's active state from it. Update then waits for the ready
 * flag and a free moment, and StartPresentation hides the groups, plays the common tweens and
 * calls Present for the rest. Tweens go through Keep, and StopPresentation kills the kept ones and
 * brings the groups and rings to rest. Most timings are counted in units of m_Dur.
 */
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/TitleWithBackgroundGUI.h"
#include "game/modes/campaign/EndGameReward.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"
#include "game/modes/campaign/endscreen/WatchAdEndRewardGui.h"
#include "game/modes/campaign/records/RewardCells.h"

namespace Kelvo {

KELVO_REGISTER(MissionEndScreenBase);

namespace {
// Start scale, start alpha and end scale of the two rings. StopPresentation uses the alphas again
// as the rings' values at rest.
constexpr float kRing0Scale = 0.55f, kRing0Alpha = 0.125f, kRing0End = 1.12f;
constexpr float kRing1Scale = 0.36f, kRing1Alpha = 0.25f, kRing1End = 1.2f;
constexpr float kRingSeconds = 1;
constexpr float kDefeatGlowAlpha = 0.77f;

// Scales x and y together and leaves z at 1.
Engine::Vector3 Flat(float scale) { return Engine::Vector3(scale, scale, 1); }
}  // namespace

// The strings are the names the fields are registered under, and they are independent of the C++
// names: "continueButtonRectTransform" is bound to m_ContinueButtonRectTransform. Renaming a
// member therefore does not call for a new string.
void MissionEndScreenBase::Describe(Engine::Type<MissionEndScreenBase>& type) {
    type.Name("Kelvo::MissionEndScreenBase")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_Background", &MissionEndScreenBase::m_Background)
        .Field("m_HardModeBackground", &MissionEndScreenBase::m_HardModeBackground)
        .Field("m_GlowCanvasGroup", &MissionEndScreenBase::m_GlowCanvasGroup)
        .Field("m_TopCanvasGroup", &MissionEndScreenBase::m_TopCanvasGroup)
        .Field("m_TopBackground", &MissionEndScreenBase::m_TopBackground)
        .Field("m_WorldName", &MissionEndScreenBase::m_WorldName)
        .Field("m_WinVsLoseText", &MissionEndScreenBase::m_WinVsLoseText)
        .Field("m_LeftWing", &MissionEndScreenBase::m_LeftWing)
        .Field("m_RightWing", &MissionEndScreenBase::m_RightWing)
        .Field("m_CampaignName", &MissionEndScreenBase::m_CampaignName)
        .Field("m_DifficultyCanvasGroup", &MissionEndScreenBase::m_DifficultyCanvasGroup)
        .Field("m_GlowUnderTop", &MissionEndScreenBase::m_GlowUnderTop)
        .Field("m_Borders", &MissionEndScreenBase::m_Borders)
        .Field("m_HopAnimationCurve", &MissionEndScreenBase::m_HopAnimationCurve)
        .Field("m_StarsParticlesObject", &MissionEndScreenBase::m_StarsParticlesObject)
        .Field("m_LeftStar", &MissionEndScreenBase::m_LeftStar)
        .Field("m_RightStar", &MissionEndScreenBase::m_RightStar)
        .Field("m_StarBackgrounds", &MissionEndScreenBase::m_StarBackgrounds)
        .Field("m_StarAnimations", &MissionEndScreenBase::m_StarAnimations)
        .Field("m_Stars", &MissionEndScreenBase::m_Stars)
        .Field("m_StarAnimationCurve", &MissionEndScreenBase::m_StarAnimationCurve)
        .Field("m_MiddleGlowCanvasGroup", &MissionEndScreenBase::m_MiddleGlowCanvasGroup)
        .Field("m_RewardsCanvasGroup", &MissionEndScreenBase::m_RewardsCanvasGroup)
        .Field("m_RewardTitle", &MissionEndScreenBase::m_RewardTitle)
        .Field("m_RewardPooledGrid", &MissionEndScreenBase::m_RewardPooledGrid)
        .Field("m_NoRewardsText", &MissionEndScreenBase::m_NoRewardsText)
        .Field("m_ButtonCanvasGroup", &MissionEndScreenBase::m_ButtonCanvasGroup)
        .Field("continueButtonRectTransform", &MissionEndScreenBase::m_ContinueButtonRectTransform)
        .Field("m_ContinueButton", &MissionEndScreenBase::m_ContinueButton)
        .Field("m_WinSound", &MissionEndScreenBase::m_WinSound)
        .Field("m_LoseSound", &MissionEndScreenBase::m_LoseSound)
        .Field("m_StarSound", &MissionEndScreenBase::m_StarSound)
        .Field("m_Dur", &MissionEndScreenBase::m_Dur)
        .Field("m_EventPopupY", &MissionEndScreenBase::m_EventPopupY)
        .Field("m_DefeatEventPopupY", &MissionEndScreenBase::m_DefeatEventPopupY);
}

// The services are optional, and the methods below check for each one before they use it.
void MissionEndScreenBase::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                     Engine::Optional<Engine::Ref<EndScreensGuiManager>> endScreensGuiManager,
                                     Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                                     Engine::Optional<Engine::Ref<SearchForManager>> searchForManager) {
    m_GuiPool = std::move(guiPool.value);
    m_SoundsManager = std::move(soundsManager.value);
    m_EndScreensGuiManager = std::move(endScreensGuiManager.value);
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    m_SearchForManager = std::move(searchForManager.value);
}

// True tells the caller that the search screen has been opened. False means that no search is
// under way or a manager is missing, and nothing has been done.
bool MissionEndScreenBase::ReturnToCardSearch() {
    if (!m_ShortcutLocationManager || !m_SearchForManager || !m_ShortcutLocationManager->isSearchingForSomething())
        return false;
    m_SearchForManager->OpenSearchingScreen();
    return true;
}

// The groups that are hidden and shown as one by HideForPresentation and StopPresentation. An
// unset group stays in the list as null, so a loop over it has to check each entry.
std::vector<Engine::Ref<Engine::CanvasGroup>> MissionEndScreenBase::groups() const {
    return {m_GlowCanvasGroup,       m_TopCanvasGroup,     m_MiddleGlowCanvasGroup,
            m_DifficultyCanvasGroup, m_RewardsCanvasGroup, m_ButtonCanvasGroup};
}

void MissionEndScreenBase::ShowHeader(const std::string& worldName, const std::string& missionName, bool won,
                                      bool hard) {
    if (m_HardModeBackground) m_HardModeBackground->SetActive(hard);
    // PlayHeader looks at this active state to decide whether the difficulty group fades in, so
    // the header has to be set before the presentation starts.
    if (m_DifficultyCanvasGroup) m_DifficultyCanvasGroup->gameObject().SetActive(hard);
    // The outer stars change their height with the mode, while their x is kept.
    for (const auto& star : {m_LeftStar, m_RightStar})
        if (star) star->SetAnchoredPosition(Engine::Vector2(star->anchoredPosition().x, OuterStarY(hard)));
    if (m_WorldName) m_WorldName->SetText(worldName);
    if (m_CampaignName) m_CampaignName->SetText(missionName);
    if (localization) ShowTitle(localization->Localize(won ? "ID_Victory" : "ID_Defeat"));
    if (m_GlowUnderTop)
        m_GlowUnderTop->SetColor(won ? KelvoColors::azure() : KelvoColors::redDefeat().WithAlpha(kDefeatGlowAlpha));
}

void MissionEndScreenBase::ShowTitle(const std::string& title) {
    if (!m_WinVsLoseText) return;
    // The text has to be set before it is measured, or the wings would be placed for the title
    // shown before.
    m_WinVsLoseText->SetText(title);
    // The wings frame the title at its own width.
    const float half = m_WinVsLoseText->preferredWidth() / 2;
    // Kept as the wings' home positions, because PlayHeader moves the wings away and needs to know
    // where they belong. A title 400 wide puts them at -200 and 200.
    m_LeftWingX = -half;
    m_RightWingX = half;
    if (m_LeftWing) m_LeftWing->SetAnchoredPosition(Engine::Vector2(m_LeftWingX, m_LeftWing->anchoredPosition().y));
    if (m_RightWing) m_RightWing->SetAnchoredPosition(Engine::Vector2(m_RightWingX, m_RightWing->anchoredPosition().y));
}

// Brings the screen to the state the fades start from. The stars need their own loop, since
// PlayStars only raises their alpha and does not set the starting value itself.
void MissionEndScreenBase::HideForPresentation() {
    for (const auto& group : groups())
        if (group) group->SetAlpha(0);
    // A group at alpha 0 could still catch touches, so the rewards stop taking them as well.
    // FadeIn raises only the alpha and does not undo this.
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetBlocksRaycasts(false);
    if (m_StarsParticlesObject) m_StarsParticlesObject->SetActive(false);
    // Goes over pointers to the three lists, so none of them is copied.
    for (const auto* images : {&m_Stars, &m_StarAnimations, &m_StarBackgrounds})
        for (const auto& image : *images)
            if (image) image->SetAlpha(0);
}

void MissionEndScreenBase::Update() {
    if (!m_ReadyForStart || isBusy()) return;
    // A screen that waits for the manager tries again at the next update; the ready flag stays set
    // until then.
    if (waitsForEndScreenManager() && m_EndScreensGuiManager && !m_EndScreensGuiManager->canAnimate()) return;
    // Cleared before the start, so one request plays the presentation once and Present may set the
    // flag anew.
    m_ReadyForStart = false;
    StartPresentation();
}

void MissionEndScreenBase::StartPresentation() {
    // Hiding comes first, as the steps below set their own starting values and would be
    // overwritten by it.
    HideForPresentation();
    PlayRings();
    PlayHeader(m_WinAnimation);
    FadeIn(m_ButtonCanvasGroup, 0, kButtonsFade);
    // HideForPresentation has just switched the particles off, so they come on together with the
    // header.
    if (m_StarsParticlesObject) m_StarsParticlesObject->SetActive(true);
    // Called last, when the shared parts are already hidden and their tweens under way. The
    // rewards group is still at alpha 0 here, as none of the steps above fades it in.
    Present();
}

// `at` and `length` are counted in units of m_Dur: with m_Dur at 0.02, a start of 10 and a length
// of 30 give a delay of 0.2 and a fade of 0.6 seconds.
void MissionEndScreenBase::FadeIn(const Engine::Ref<Engine::CanvasGroup>& group, float at, float length) {
    if (!group) return;
    group->SetAlpha(0);
    Keep(Engine::UiTweens::Fade(*group, 1, length * m_Dur).SetDelay(at * m_Dur).SetUpdate(true));
}

// Takes plain seconds, unlike FadeIn, so a caller that counts in units of m_Dur multiplies first.
// Keeping the call in the tween list lets StopPresentation cancel it before it runs.
void MissionEndScreenBase::After(float seconds, std::function<void()> action) {
    Keep(Engine::Tween::DelayedCall(seconds, std::move(action), this));
}

void MissionEndScreenBase::PlaySound(const Tarnwick::Core::SoundsManager::Sound& sound, bool stopPlaying) {
    if (m_SoundsManager && sound) m_SoundsManager->PlayMenuSound(sound, stopPlaying);
}

void MissionEndScreenBase::PlayRings() {
    // One row a ring: start scale, start alpha, end scale.
    const float scales[2][3] = {{kRing0Scale, kRing0Alpha, kRing0End}, {kRing1Scale, kRing1Alpha, kRing1End}};
    // There are values for two rings, so a border beyond the second is left alone.
    for (size_t i = 0; i < m_Borders.size() && i < 2; ++i) {
        const auto& ring = m_Borders[i];
        if (!ring) continue;
        ring->transform().SetLocalScale(Flat(scales[i][0]));
        ring->SetAlpha(scales[i][1]);
        // The first ring starts a little later than the second. Both tweens of a ring share the
        // delay and the length, so its growth and its fade stay in step through the endless loop,
        // which ends only when the tweens are killed.
        const float delay = i == 0 ? 2 * m_Dur : 0;
        // Each repetition starts again from the rest values, as a restarting loop does.
        Keep(Engine::UiTweens::ScaleTo(ring->transform(), Flat(scales[i][2]), kRingSeconds)
                 .SetDelay(delay)
                 .SetLoops(-1, Engine::LoopType::Restart)
                 .SetUpdate(true));
        Keep(Engine::UiTweens::Fade(*ring, 0, kRingSeconds)
                 .SetDelay(delay)
                 .SetLoops(-1, Engine::LoopType::Restart)
                 .SetUpdate(true));
    }
}

void MissionEndScreenBase::PlayHeader(bool won) {
    PlaySound(won ? m_WinSound : m_LoseSound, m_StopMenuSoundForResult);
    FadeIn(m_GlowCanvasGroup, 0, kGlowFade);
    FadeIn(m_MiddleGlowCanvasGroup, 0, kGlowFade);
    FadeIn(m_TopCanvasGroup, 0, kHeaderFade);
    if (m_TopBackground) {
        // Starts enlarged and shrinks to its plain size, after a delay of its own.
        m_TopBackground->transform().SetLocalScale(Flat(1.8f));
        Keep(Engine::UiTweens::ScaleTo(m_TopBackground->transform(), Flat(1), kHeaderShrink * m_Dur)
                 .SetDelay(kHeaderShrinkAt * m_Dur)
                 .SetUpdate(true));
    }
    const float width = m_Background ? m_Background->size().x : 1080;
    // A win starts the wings half a screen out, a defeat puts them a full width out. With a width
    // of 1080 and the left wing's home at -200, that is -740 for a win and -1280 for a defeat.
    const float push = won ? width / 2 : width;
    const std::pair<Engine::RectTransform*, float> wings[] = {{m_LeftWing.get(), m_LeftWingX - push},
                                                              {m_RightWing.get(), m_RightWingX + push}};
    for (const auto& [wing, out] : wings) {
        if (!wing) continue;
        const float home = wing == m_LeftWing.get() ? m_LeftWingX : m_RightWingX;
        wing->SetAnchoredPosition(Engine::Vector2(out, wing->anchoredPosition().y));
        // Only a win brings the wings home; on a defeat no tween follows and they stay out.
        if (won)
            Keep(Engine::UiTweens::AnchoredX(*wing, home, 30 * m_Dur)
                     .SetDelay(10 * m_Dur)
                     .SetEase(m_HopAnimationCurve)
                     .SetUpdate(true));
    }
    for (const auto& name : {m_WorldName, m_CampaignName}) {
        if (!name) continue;
        name->SetAlpha(0);
        Keep(Engine::UiTweens::Fade(*name, 1, kNamesFade * m_Dur).SetDelay(kNamesAt * m_Dur).SetUpdate(true));
    }
    if (m_WinVsLoseText) {
        // The title has no group fade of its own, so its alpha and scale are set here before the
        // two tweens that share one start.
        m_WinVsLoseText->SetAlpha(0);
        m_WinVsLoseText->transform().SetLocalScale(Flat(2));
        Keep(
            Engine::UiTweens::Fade(*m_WinVsLoseText, 1, kTitleFade * m_Dur).SetDelay(kTitleAt * m_Dur).SetUpdate(true));
        Keep(Engine::UiTweens::ScaleTo(m_WinVsLoseText->transform(), Flat(1), kTitleShrink * m_Dur)
                 .SetDelay(kTitleAt * m_Dur)
                 .SetEase(m_HopAnimationCurve)
                 .SetUpdate(true));
    }
    // The group is active only in hard mode, as ShowHeader left it. The activity check keeps a
    // hidden group from getting a tween.
    if (m_DifficultyCanvasGroup && m_DifficultyCanvasGroup->gameObject().activeSelf())
        FadeIn(m_DifficultyCanvasGroup, kNamesAt, kNamesFade);
}

// The backgrounds appear for every result, one step after another, while the stars themselves need
// `lit` and go no further than `count` or the number of star images.
void MissionEndScreenBase::PlayStars(bool lit, int count, bool stopMenuSound) {
    for (size_t i = 0; i < m_StarBackgrounds.size(); ++i)
        if (const auto& background = m_StarBackgrounds[i])
            Keep(Engine::UiTweens::Fade(*background, 1, kStarBackgroundFade * m_Dur)
                     .SetDelay((kStarBackgroundAt + kStarStep * static_cast<float>(i)) * m_Dur)
                     .SetUpdate(true));
    if (!lit) return;
    for (int i = 0; i < count && i < static_cast<int>(m_Stars.size()); ++i) {
        // StarDelay is given m_Dur and its result is used as seconds, so it must not be multiplied
        // by m_Dur again.
        const float at = StarDelay(i, m_Dur);
        // Set apart from the star's image, so the sound plays on time even where an image is
        // missing.
        After(at, [this, stopMenuSound] { PlaySound(m_StarSound, stopMenuSound); });
        if (const auto& star = m_Stars[static_cast<size_t>(i)]) {
            // The star drops from three times its size to its own. It is opaque after 10 units and
            // at rest after 20, so the second half of the drop is seen at full strength.
            star->transform().SetLocalScale(Flat(3));
            Keep(Engine::UiTweens::Fade(*star, 1, 10 * m_Dur).SetDelay(at).SetUpdate(true));
            Keep(Engine::UiTweens::ScaleTo(star->transform(), Flat(1), 20 * m_Dur).SetDelay(at).SetUpdate(true));
        }
        // The flashes are a list of their own that may be shorter than the stars, so the index is
        // checked again.
        if (i < static_cast<int>(m_StarAnimations.size()) && m_StarAnimations[static_cast<size_t>(i)]) {
            const auto& flash = m_StarAnimations[static_cast<size_t>(i)];
            // Counted from its own start but with the same step as the backgrounds, so flash after
            // flash keeps their rhythm.
            const float flashAt = (kStarFlashAt + kStarStep * static_cast<float>(i)) * m_Dur;
            flash->transform().SetLocalScale(Flat(0.1f));
            Keep(Engine::UiTweens::Fade(*flash, 1, 30 * m_Dur)
                     .SetDelay(flashAt)
                     .SetEase(m_StarAnimationCurve)
                     .SetUpdate(true));
            Keep(Engine::UiTweens::ScaleTo(flash->transform(), Flat(3), 30 * m_Dur).SetDelay(flashAt).SetUpdate(true));
        }
    }
}

void MissionEndScreenBase::StopPresentation() {
    // The tweens go first, or one still running would overwrite the values set below. This is also
    // what ends the endless ring loops and the sounds not yet played.
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
    for (const auto& group : groups())
        if (group) group->SetAlpha(1);
    const float alphas[2] = {kRing0Alpha, kRing1Alpha};
    for (size_t i = 0; i < m_Borders.size() && i < 2; ++i)
        if (const auto& ring = m_Borders[i]) {
            // The rings rest at full scale with their starting alpha, not at the small scale
            // PlayRings starts from.
            ring->transform().SetLocalScale(Flat(1));
            ring->SetAlpha(alphas[i]);
        }
}

void MissionEndScreenBase::EmptyRewardGrid() {
    if (m_RewardPooledGrid) m_RewardPooledGrid->MakeEmpty();
}

// The general form, for callers that bring their own tile functions. The grid is emptied before it
// gets the new ones, and a count of 0 brings up the text for no rewards.
void MissionEndScreenBase::FillRewardGrid(int count, TileRenter rent, TileReleaser release) {
    if (m_RewardTitle && localization) m_RewardTitle->SetTitle(localization->Localize("ID_YourRewards"));
    if (m_RewardPooledGrid) {
        m_RewardPooledGrid->MakeEmpty();
        m_RewardPooledGrid->Initialize(count, std::move(rent), std::move(release));
    }
    if (m_NoRewardsText) m_NoRewardsText->SetActive(count == 0);
}

// The form for plain rewards, in which each tile is an EndRewardGUI set up from its reward. An
// empty list ends with an empty grid and the text for no rewards.
void MissionEndScreenBase::FillRewardGrid(const std::vector<Engine::Ref<GameReward>>& rewards) {
    if (m_RewardTitle && localization) m_RewardTitle->SetTitle(localization->Localize("ID_YourRewards"));
    if (m_RewardPooledGrid) {
        m_RewardPooledGrid->MakeEmpty();
        FillRewardCells<EndRewardGUI>(
            *m_RewardPooledGrid, m_GuiPool, &m_RewardPooledGrid->transform(), rewards,
            [](EndRewardGUI& tile, const Engine::Ref<GameReward>& reward) { tile.Initialize(reward, false); });
    }
    if (m_NoRewardsText) m_NoRewardsText->SetActive(rewards.empty());
}

void MissionEndScreenBase::FillRewardGrid(const std::vector<Engine::Ref<EndGameReward>>& entries,
                                          std::function<void(const Engine::Ref<EndGameReward>&)> watchAd) {
    // Copied into a local so that the functions below hold the pool itself and do not reach it
    // through this screen.
    const auto pool = m_GuiPool;
    Engine::Transform* parent = m_RewardPooledGrid ? &m_RewardPooledGrid->transform() : nullptr;
    // Keeps a pointer to `entries`, not a copy, so the caller's list has to stay alive and in
    // place for as long as the grid may ask for tiles. It must hold no null entries.
    auto rent = [pool, parent, list = &entries, watchAd](int index) -> Engine::Ref<Engine::GameObject> {
        if (!pool || index < 0 || index >= static_cast<int>(list->size())) return {};
        const auto& entry = (*list)[static_cast<size_t>(index)];
        // An entry with an ad gets the tile kind that can offer it, along with the callback to
        // watch it; the others get the plain tile.
        if (entry->hasAd) {
            auto tile = pool->Rent<WatchAdEndRewardGui>(parent);
            if (!tile) return {};
            tile->Initialize(entry);
            tile->SetWatchAd(watchAd);
            return Engine::Ref<Engine::GameObject>(&tile->gameObject());
        }
        auto tile = pool->Rent<EndRewardGUI>(parent);
        if (!tile) return {};
        tile->Initialize(entry->reward, false);
        return Engine::Ref<Engine::GameObject>(&tile->gameObject());
    };
    auto release = [pool](const Engine::Ref<Engine::GameObject>& item) {
        // The grid gives back a bare object, so both kinds it may be are named for the pool.
        if (pool) pool->ReturnItem<WatchAdEndRewardGui, EndRewardGUI>(item);
    };
    FillRewardGrid(static_cast<int>(entries.size()), std::move(rent), std::move(release));
}

void MissionEndScreenBase::HideRewardTiles() {
    if (!m_RewardPooledGrid) return;
    for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i) {
        // The grid may hold either kind of tile, so each index is tried as an ad tile first and
        // then as a plain one; an index that is neither is passed over.
        if (auto ad = m_RewardPooledGrid->GetItemOnIndex<WatchAdEndRewardGui>(i))
            ad->HideEverythingForAnimation();
        else if (auto tile = m_RewardPooledGrid->GetItemOnIndex<EndRewardGUI>(i))
            tile->HideEverythingForAnimation();
    }
}

int MissionEndScreenBase::AnimateRewardTiles() {
    int tiles = 0;
    if (!m_RewardPooledGrid) return tiles;
    for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i) {
        // The counter moves only when a tile is found, so the delays have no gaps: tiles at the
        // indexes 0 and 2 get the delays for 0 and 1.
        if (auto ad = m_RewardPooledGrid->GetItemOnIndex<WatchAdEndRewardGui>(i))
            ad->AnimateReward(m_Dur, TileDelay(tiles++, m_Dur), 0);
        else if (auto tile = m_RewardPooledGrid->GetItemOnIndex<EndRewardGUI>(i))
            tile->AnimateReward(m_Dur, TileDelay(tiles++, m_Dur), 0);
    }
    // The number of tiles set in motion, from which a caller can tell how long the row takes.
    return tiles;
}

// Ends the animation of the tiles by the call each kind has for it: FinishAnimations for an ad
// tile, BeforeHide for a plain one.
void MissionEndScreenBase::ResetRewardTiles() {
    if (!m_RewardPooledGrid) return;
    for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i) {
        if (auto ad = m_RewardPooledGrid->GetItemOnIndex<WatchAdEndRewardGui>(i))
            ad->FinishAnimations();
        else if (auto tile = m_RewardPooledGrid->GetItemOnIndex<EndRewardGUI>(i))
            tile->BeforeHide();
    }
}

void MissionEndScreenBase::OnDisable() {
    GUIScreen::OnDisable();
    // A screen switched off while it was still waiting must not start by itself when it comes
    // back; the flag has to be set again.
    m_ReadyForStart = false;
}

}  // namespace Kelvo
