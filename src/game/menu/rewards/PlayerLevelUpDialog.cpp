/*
 * Runs the level-up celebration from filling to hiding. Initialize fills the texts, stat rows and
 * reward tiles, hides them and raises m_ReadyToStart; StartWhenShown or Update lowers that flag
 * and starts the animation once the dialog is no longer busy. The animation is a timetable of
 * delayed tweens and actions kept in m_Tweens, two of which grant the rewards and end the muting.
 * OnDisable does both again and puts the widgets in their end state, so a dialog hidden early
 * leaves nothing half done.
 */
#include "game/menu/rewards/PlayerLevelUpDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/rewards/PlayerLevelUpStatGUIRecord.h"
#include "game/menu/rewards/PulsingRings.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"
#include "game/modes/campaign/endscreen/EndRewardTiles.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(PlayerLevelUpDialog);

namespace {
// Sounds of the reward tiles play on their own layer, so that muting the ordinary effects leaves them heard.
constexpr int kRewardSoundLayer = 10;
}  // namespace

void PlayerLevelUpDialog::Describe(Engine::Type<PlayerLevelUpDialog>& type) {
    type.Name("Kelvo::PlayerLevelUpDialog")
        .Base<GuiDialogLaterClose>()
        .Field("m_TopCanvasGroup", &PlayerLevelUpDialog::m_TopCanvasGroup)
        .Field("m_TopGlow", &PlayerLevelUpDialog::m_TopGlow)
        .Field("m_Title", &PlayerLevelUpDialog::m_Title)
        .Field("m_TitleCurve", &PlayerLevelUpDialog::m_TitleCurve)
        .Field("m_LevelCanvasGroup", &PlayerLevelUpDialog::m_LevelCanvasGroup)
        .Field("m_Borders", &PlayerLevelUpDialog::m_Borders)
        .Field("m_LevelBackground", &PlayerLevelUpDialog::m_LevelBackground)
        .Field("m_LevelText", &PlayerLevelUpDialog::m_LevelText)
        .Field("m_HopAnimationCurve", &PlayerLevelUpDialog::m_HopAnimationCurve)
        .Field("m_LeftParticles", &PlayerLevelUpDialog::m_LeftParticles)
        .Field("m_StatsCanvasGroup", &PlayerLevelUpDialog::m_StatsCanvasGroup)
        .Field("m_StatGrid", &PlayerLevelUpDialog::m_StatGrid)
        .Field("m_Stats", &PlayerLevelUpDialog::m_Stats)
        .Field("m_RewardCanvasGroup", &PlayerLevelUpDialog::m_RewardCanvasGroup)
        .Field("m_RewardPooledGrid", &PlayerLevelUpDialog::m_RewardPooledGrid)
        .Field("m_NoRewardsText", &PlayerLevelUpDialog::m_NoRewardsText)
        .Field("m_BottomCanvasGroup", &PlayerLevelUpDialog::m_BottomCanvasGroup)
        .Field("m_ContinueButton", &PlayerLevelUpDialog::m_ContinueButton)
        .Field("continueButtonRectTransform", &PlayerLevelUpDialog::m_ContinueRect)
        .Field("m_LevelUpSound", &PlayerLevelUpDialog::m_LevelUpSound)
        .Field("m_Dur", &PlayerLevelUpDialog::m_Dur);
}

// The pool, textures and sounds are optional, and the last two are checked before use. The player
// manager must be supplied: Initialize and ClaimRewards use it directly.
void PlayerLevelUpDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                    Engine::Ref<PlayerDetailManager> playerDetailManager,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                    Engine::Optional<Engine::Ref<SettingsManager>>) {
    m_GuiPool = std::move(guiPool.value);
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_TexturesLoader = std::move(texturesLoader.value);
    m_SoundsManager = std::move(soundsManager.value);
}

// Asks the canvas group itself, so the answer stays false while the continue is still held back
// after the animation's main part. Without a bottom group only the animation counts.
bool PlayerLevelUpDialog::isReady() const {
    return !m_AnimatingLevelUp && (!m_BottomCanvasGroup || m_BottomCanvasGroup->interactable());
}

void PlayerLevelUpDialog::FirstInitialize() {
    GuiDialogLaterClose::FirstInitialize();
    // The layout holds one stat record; the second is its copy.
    if (m_Stats.size() == 1 && m_Stats[0] && m_StatGrid) {
        // Held by value, because push_back below may reallocate m_Stats and leave a reference into
        // it dangling. The name is read before either row is renamed, so Row becomes Row 1 and Row
        // 2.
        const auto first = m_Stats[0];
        const std::string name = first->gameObject().name();
        if (auto copy = Engine::Instantiate(first->gameObject(), &m_StatGrid->transform())) {
            copy->transform().SetLocalScale({1, 1, 1});
            copy->SetName(name + " 2");
            if (auto record = copy->GetComponent<PlayerLevelUpStatGUIRecord>()) m_Stats.push_back(record);
        }
        first->gameObject().SetName(name + " 1");
    }
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &PlayerLevelUpDialog::OnContinue);
}

void PlayerLevelUpDialog::Show() {
    EnableButtonAfter(m_BottomCanvasGroup, false);
    GuiDialogLaterClose::Show();
    // MuteSound ignores a request equal to the remembered state, so that state is reset first to
    // make sure the mute reaches the sounds manager.
    m_MuteSound = false;
    MuteSound(true);
    if (m_SoundsManager && m_LevelUpSound) m_SoundsManager->PlayMenuSound(m_LevelUpSound, false, kRewardSoundLayer);
}

void PlayerLevelUpDialog::Hide() {
    GuiDialogLaterClose::Hide();
    Engine::Log::Info("PlayerLevelUpDialog Hiding dialog");
}

void PlayerLevelUpDialog::Initialize() {
    GuiDialogLaterClose::Initialize();
    const auto& data = m_PlayerDetailManager->data();
    if (m_LevelText) m_LevelText->SetText(Tarnwick::Core::NumberFormatting::Format(data->levelNumber()));
    FillRewards();
    FillStats();
    if (m_LoadedTexture.empty() && m_TexturesLoader && m_LevelBackground)
        m_TexturesLoader->SetTexture(kLevelTexture, m_LoadedTexture, *m_LevelBackground);
    // Must follow the filling, since it reaches only active rows and tiles already in the grid.
    HideEverything();
    // Raised before StartWhenShown, which may get through at once and leaves without starting if
    // the flag is down.
    m_ReadyToStart = true;
    StartWhenShown().Forget();
}

// Tests destroyed() before gameObject(), since the dialog may be gone when a frame's wait ends.
// After the loop the flag decides: if Update has already started the animation, or OnDisable has
// lowered the flag, the task ends without doing anything.
Engine::Task<> PlayerLevelUpDialog::StartWhenShown() {
    // Frame updates stop reaching a dialog in the middle of its show animation, so the start waits here.
    while (!destroyed() && gameObject().activeInHierarchy() && isBusy()) co_await Engine::Wait::NextFrame();
    if (destroyed() || !gameObject().activeInHierarchy() || !m_ReadyToStart) co_return;
    m_ReadyToStart = false;
    StartLevelUpAnimation();
}

void PlayerLevelUpDialog::FillRewards() {
    m_Rewards = EndRewardTiles::Shown(m_PlayerDetailManager->data()->GetRewards());
    if (m_RewardPooledGrid) EndRewardTiles::Lay(*m_RewardPooledGrid, m_GuiPool, m_Rewards);
    if (m_NoRewardsText) m_NoRewardsText->SetActive(m_Rewards.empty());
}

void PlayerLevelUpDialog::FillStats() {
    if (m_StatGrid) m_StatGrid->repositionNow = true;
    // Switches every row off first, so that a row used earlier cannot linger. HideEverything and
    // the animation skip inactive rows.
    for (const auto& record : m_Stats)
        if (record) record->gameObject().SetActive(false);
    const auto& data = m_PlayerDetailManager->data();
    const int level = data->levelNumber();
    // Skips a row that does not exist, as when the second could not be copied. Without
    // localization the identifier itself is shown.
    auto show = [this](size_t index, const char* id, int oldValue, int newValue) {
        if (index >= m_Stats.size() || !m_Stats[index]) return;
        m_Stats[index]->gameObject().SetActive(true);
        m_Stats[index]->Initialize(localization ? localization->Localize(id) : std::string(id), oldValue, newValue);
    };
    // The player's level is the heroes' level cap.
    show(0, "ID_MaxHeroLevel", level - 1, level);
    const int oldEnergy = data->previousLevelMaxEnergy(), newEnergy = data->currentMaxEnergy();
    // A cap rising from 60 to 62 gets the second row; 60 to 60 leaves that row inactive.
    if (oldEnergy != newEnergy) show(1, "ID_MaxEnergy", oldEnergy, newEnergy);
}

// Sorts the tiles by index, whatever order the grid lists them in, because the animation counts
// its stagger along this sequence. Without a grid the result is empty.
std::vector<std::pair<int, Engine::Ref<EndRewardGUI>>> PlayerLevelUpDialog::LiveTiles() const {
    auto tiles = m_RewardPooledGrid ? m_RewardPooledGrid->GetActiveRecords<EndRewardGUI>()
                                    : std::vector<std::pair<int, Engine::Ref<EndRewardGUI>>>{};
    std::sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return tiles;
}

size_t PlayerLevelUpDialog::rewardTiles() const { return LiveTiles().size(); }

// Sets the start pose, both when the dialog is filled and when the animation begins. Switching
// interactable off also blocks the continue: OnContinue refuses the click and isReady() is false.
void PlayerLevelUpDialog::HideEverything() {
    for (const auto& group : {m_TopCanvasGroup, m_LevelCanvasGroup, m_StatsCanvasGroup, m_RewardCanvasGroup})
        if (group) group->SetAlpha(0);
    if (m_LeftParticles) m_LeftParticles->SetActive(false);
    for (const auto& record : m_Stats)
        if (record && record->gameObject().activeSelf()) record->HideEverything();
    for (const auto& [index, tile] : LiveTiles()) tile->HideEverythingForAnimation();
    if (m_BottomCanvasGroup) {
        m_BottomCanvasGroup->SetAlpha(0);
        m_BottomCanvasGroup->SetInteractable(false);
    }
}

// The flag goes down before the start, so only the first of Update and StartWhenShown to find the
// dialog idle starts the animation. A second start would lay another set of tweens over the first.
void PlayerLevelUpDialog::Update() {
    if (m_ReadyToStart && !isBusy()) {
        m_ReadyToStart = false;
        StartLevelUpAnimation();
    }
}

Engine::Tween PlayerLevelUpDialog::Keep(Engine::Tween tween) { return m_Tweens.Keep(std::move(tween)); }

// The actions capture the dialog, so they are kept in m_Tweens, where KillAll drops those still
// waiting when the dialog is hidden.
void PlayerLevelUpDialog::At(float seconds, std::function<void()> action) {
    m_Tweens.At(seconds, std::move(action), this);
}

void PlayerLevelUpDialog::FadeIn(const Engine::Ref<Engine::CanvasGroup>& group, float delay, float duration) {
    if (group) Keep(Engine::UiTweens::Fade(*group, 1, duration).SetDelay(delay));
}

void PlayerLevelUpDialog::StartLevelUpAnimation() {
    // Times below are frames multiplied by f: with the default m_Dur of 1/60, 20 * f is a third of
    // a second. Changing m_Dur stretches the timetable, but not the continue's fade or the rings'
    // pulse, whose lengths are in seconds.
    const float f = m_Dur;
    m_AnimatingLevelUp = true;
    HideEverything();
    // Starting the animation hides the continue again; when its delay has already passed, nothing else would
    // bring it back.
    if (closeEnabled() && m_BottomCanvasGroup) {
        m_BottomCanvasGroup->SetInteractable(true);
        FadeIn(m_BottomCanvasGroup, 0, kFadeSeconds);
    }
    PulsingRings::Play(m_Borders, f, m_Tweens);
    FadeIn(m_TopCanvasGroup, 0, 10 * f);
    if (m_Title) {
        auto& rect = m_Title->rectTransform();
        m_Title->SetAlpha(0);
        rect.SetAnchoredPosition({rect.anchoredPosition().x, -64});
        Keep(Engine::UiTweens::Fade(*m_Title, 1, 10 * f));
        Keep(Engine::UiTweens::AnchoredY(rect, -75, 20 * f).SetEase(m_TitleCurve));
    }
    if (m_TopGlow) {
        m_TopGlow->SetAlpha(0);
        m_TopGlow->transform().SetLocalScale({0.001f, 0.001f, 1});
        Keep(Engine::UiTweens::Fade(*m_TopGlow, 0.5f, 10 * f).SetDelay(5 * f));
        Keep(Engine::UiTweens::ScaleTo(m_TopGlow->transform(), {1, 1, 1}, 20 * f).SetDelay(5 * f));
    }
    FadeIn(m_LevelCanvasGroup, 15 * f, 10 * f);
    if (m_LevelBackground) {
        m_LevelBackground->transform().SetLocalScale({1.8f, 1.8f, 1});
        Keep(Engine::UiTweens::ScaleTo(m_LevelBackground->transform(), {1, 1, 1}, 20 * f).SetDelay(20 * f));
    }
    if (m_LevelText) {
        m_LevelText->SetAlpha(0);
        m_LevelText->transform().SetLocalScale({2, 2, 1});
        Keep(Engine::UiTweens::Fade(*m_LevelText, 1, 10 * f).SetDelay(20 * f));
        Keep(Engine::UiTweens::ScaleTo(m_LevelText->transform(), {1, 1, 1}, 30 * f)
                 .SetDelay(20 * f)
                 .SetEase(m_HopAnimationCurve));
    }
    At(20 * f, [this] {
        if (m_LeftParticles) m_LeftParticles->SetActive(true);
    });
    // Frame 70 ends only the main part. Rows and tiles can still be moving: the first row starts
    // at frame 30 and its new value lands 54 frames later, at 84.
    At(70 * f, [this] { m_AnimatingLevelUp = false; });
    FadeIn(m_StatsCanvasGroup, 25 * f, 10 * f);
    // Counts only active rows, so the stagger has no gaps: the rows start at frames 30 and 38.
    int shown = 0;
    for (const auto& record : m_Stats)
        if (record && record->gameObject().activeSelf())
            record->Animate(f, 30 * f + 8 * static_cast<float>(shown++) * f);
    FadeIn(m_RewardCanvasGroup, 30 * f, 30 * f);
    // Four tiles start at frames 60, 73, 86 and 99; the rewards are granted at 86, halfway
    // through, and the mute ends at 112, one step after the last start. Without tiles both happen
    // at frame 60.
    int animated = 0;
    for (const auto& [index, tile] : LiveTiles())
        tile->AnimateReward(f, 60 * f + 13 * static_cast<float>(animated++) * f, kRewardSoundLayer);
    const float n = static_cast<float>(animated);
    At(60 * f + 6.5f * n * f, [this] { ClaimRewards(); });
    At(60 * f + 13 * n * f, [this] { MuteSound(false); });
}

// Called from the timetable, the continue and OnDisable, so it can run several times for one
// showing. The dialog keeps no flag for this; granting only once rests on the data object.
void PlayerLevelUpDialog::ClaimRewards() { m_PlayerDetailManager->data()->ClaimLocallyLevelUpRewards(); }

// Remembers the last request, so the unmuting in OnDisable does not reach the manager again when
// the timetable has already done it.
void PlayerLevelUpDialog::MuteSound(bool mute) {
    if (mute == m_MuteSound) return;
    m_MuteSound = mute;
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(mute, 0);
}

void PlayerLevelUpDialog::OnContinue() {
    if (isBusy()) {
        Engine::Log::Info(
            "PlayerLevelUpDialog Continue clicked during showing / hiding animation - should not be possible");
        return;
    }
    if (m_BottomCanvasGroup && !m_BottomCanvasGroup->interactable()) {
        Engine::Log::Info("PlayerLevelUpDialog Continue clicked during disabled canvas group - should not be possible");
        return;
    }
    ClaimRewards();
    Engine::Log::Info("PlayerLevelUpDialog Hiding dialog through continue click");
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<PlayerLevelUpDialog>(this));
}

// Leaves the groups, rings, rows and tiles in their resting look, at whatever moment the animation
// was cut off.
void PlayerLevelUpDialog::StopLevelUpAnimation() {
    for (const auto& group : {m_TopCanvasGroup, m_LevelCanvasGroup, m_StatsCanvasGroup, m_RewardCanvasGroup})
        if (group) group->SetAlpha(1);
    PulsingRings::Rest(m_Borders);
    for (const auto& record : m_Stats)
        if (record && record->gameObject().activeSelf()) record->StopAnimations();
    for (const auto& [index, tile] : LiveTiles()) tile->BeforeHide();
    if (m_BottomCanvasGroup) {
        m_BottomCanvasGroup->SetAlpha(1);
        m_BottomCanvasGroup->SetInteractable(true);
    }
    // This also drops a claim or unmute still waiting in the timetable, which is why OnDisable
    // does both itself.
    m_Tweens.KillAll();
    // Whoever waits for the animation's end must not wait for ever on a dialog hidden in its middle.
    m_AnimatingLevelUp = false;
}

void PlayerLevelUpDialog::OnDisable() {
    GuiDialogLaterClose::OnDisable();
    MuteSound(false);
    ClaimRewards();
    if (m_TexturesLoader && m_LevelBackground && !m_LoadedTexture.empty())
        m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_LevelBackground);
    // Must come before MakeEmpty: it calls BeforeHide on the live tiles, and an emptied grid would
    // have none left to find.
    StopLevelUpAnimation();
    if (m_RewardPooledGrid) m_RewardPooledGrid->MakeEmpty();
    m_Rewards.clear();
    // A dialog disabled before its animation began must not have it started later by a
    // StartWhenShown still waiting.
    m_ReadyToStart = false;
}

void PlayerLevelUpDialog::OnDestroy() {
    if (m_ContinueButton) m_ContinueButton->onClick.Remove(this, &PlayerLevelUpDialog::OnContinue);
    GuiDialogLaterClose::OnDestroy();
}

}  // namespace Kelvo
