/*
 * Shows the mission's challenges as a foldable list of pooled rows with matching stars, and keeps
 * both in step with the challenge events. FirstInitialize rents the rows and restores the folded
 * state from the settings; Initialize fills them for the current mission and subscribes,
 * BeforeHide unsubscribes, and BeforeDestroy hands the rows back. Rows, stars and challenges are
 * matched by index, so lookups check the range of the list they use. Fold and star tweens sit in
 * separate lists and are completed, not killed, before new ones start, so an interrupted animation
 * still lands on its final values.
 */
#include "game/mission/hud/challenges/ChallengesHudGui.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/challenges/ChallengesGameGuiManager.h"
#include "game/mission/hud/screens/GameChallengeGuiRecord.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/modes/missions/IMission.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(ChallengesHudGui);

namespace {

float ArrowAngle(bool opened) { return opened ? 0 : 180; }
float ButtonHeight(bool opened) { return opened ? ChallengesHudGui::kOpenedHeight : ChallengesHudGui::kClosedHeight; }

// Turns the arrow by tweening its z angle as a plain number, so folding passes through 90 degrees
// on the way from 0 to 180. The x and y angles are written as 0 on each step.
Engine::Tween ArrowTo(Engine::Image& arrow, float degrees, float duration) {
    Engine::Transform* target = &arrow.transform();
    return Engine::Tween::To(
        target, [target] { return target->localEulerAngles().z; },
        [target](float z) { target->SetLocalEulerAngles({0, 0, z}); }, degrees, duration);
}

// Changes the vertical size alone; the width stays as it was. The tween holds a raw pointer, so
// the rect has to outlive it.
Engine::Tween HeightTo(Engine::RectTransform& rect, float height, float duration) {
    Engine::RectTransform* target = &rect;
    return Engine::Tween::To(
        target, [target] { return target->size().y; },
        [target](float value) { target->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, value); },
        height, duration);
}

/// The mission's challenge at a row, or none for a row the mission has no challenge for.
Engine::Ref<Challenge> ChallengeAt(const Engine::Ref<IMission>& mission, int index) {
    if (!mission || index < 0) return {};
    const auto challenges = mission->missionChallenges();
    // With two challenges, index 1 gives the second and index 2 gives none.
    return static_cast<size_t>(index) < challenges.size() ? challenges[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void ChallengesHudGui::Describe(Engine::Type<ChallengesHudGui>& type) {
    type.Name("Kelvo::ChallengesHudGui")
        .Base<Engine::Component>()
        .Field("m_ChallengesPart", &ChallengesHudGui::m_ChallengesPart)
        .Field("m_ChallengesButton", &ChallengesHudGui::m_ChallengesButton)
        .Field("m_ButtonBackground", &ChallengesHudGui::m_ButtonBackground)
        .Field("m_ButtonIcon", &ChallengesHudGui::m_ButtonIcon)
        .Field("m_FullStars", &ChallengesHudGui::m_FullStars)
        .Field("m_ChallengesCanvasGroup", &ChallengesHudGui::m_ChallengesCanvasGroup)
        .Field("m_Table", &ChallengesHudGui::m_Table)
        .Field("m_RowTemplate", &ChallengesHudGui::m_RowTemplate)
        .Field("m_ScaleCurve", &ChallengesHudGui::m_ScaleCurve);
}

void ChallengesHudGui::Construct(Engine::Ref<KelvoPool> pool, Engine::Ref<KelvoGameManager> gameManager,
                                 Engine::Ref<ChallengesGameGuiManager> challengesGameGuiManager,
                                 Engine::Ref<SettingsManager> settingsManager) {
    m_Pool = std::move(pool);
    m_GameManager = std::move(gameManager);
    m_ChallengesGameGuiManager = std::move(challengesGameGuiManager);
    m_SettingsManager = std::move(settingsManager);
}

// Meant to run once before Initialize: a second run without BeforeDestroy in between would append
// another set of rows to m_Challenges.
void ChallengesHudGui::FirstInitialize() {
    const auto data = m_SettingsManager ? m_SettingsManager->data() : nullptr;
    // Without settings data the list starts opened. The duration of 0 makes SetOpened apply the
    // state at once, with no fold to be seen.
    SetOpened(!data || data->areChallengesInHudOpened(), 0);
    // The pool may already hold the template, so it is registered only when absent.
    if (m_Pool && m_RowTemplate && !m_Pool->PoolContainsObject(*m_RowTemplate))
        m_Pool->AddPrefabToPool(m_RowTemplate, "");
    for (int i = 0; i < kRows && m_Pool; ++i)
        if (auto row = m_Pool->Rent<GameChallengeGuiRecord>()) {
            if (m_Table) row->transform().SetParent(&m_Table->transform(), false);
            // The row takes its place under the table with a fresh scale, x position and width,
            // whatever it had before; its y position is kept.
            row->transform().SetLocalScale({1, 1, 1});
            if (auto rect = Engine::RectTransform::Of(row->gameObject())) {
                rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
                rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, kRowWidth);
            }
            m_Challenges.push_back(row);
        }
}

// Can be called again to refresh the rows and stars: the content is filled in each time, while
// m_ConnectedEvents keeps the handlers from being added twice. A mission without challenges hides
// the whole part and returns before subscribing.
void ChallengesHudGui::Initialize() {
    const Engine::Ref<IMission> mission = m_GameManager ? m_GameManager->mission() : nullptr;
    const bool shown = mission && mission->hasChallenges();
    if (m_ChallengesPart) m_ChallengesPart->SetActive(shown);
    if (!shown) return;
    ShowChallenges(mission->missionChallenges());
    // The layout has to wait a frame, so it is started and left to finish on its own.
    LayOutTable().Forget();
    if (m_ConnectedEvents) return;
    m_ConnectedEvents = true;
    if (m_ChallengesButton) m_ChallengesButton->Clicked.Add(this, &ChallengesHudGui::OnChallengesClicked);
    if (m_ChallengesGameGuiManager) {
        m_ChallengesGameGuiManager->ChallengeCompleted.Add(this, &ChallengesHudGui::OnChallengeCompleted);
        m_ChallengesGameGuiManager->ChallengeFailed.Add(this, &ChallengesHudGui::OnChallengeFailed);
    }
}

void ChallengesHudGui::ShowChallenges(const std::vector<Engine::Ref<Challenge>>& challenges) {
    // A mission may carry fewer than three: the rows and stars without a challenge hide.
    for (size_t i = 0; i < static_cast<size_t>(kRows); ++i) {
        // With two challenges, the third pass gets none: its row and star slot are switched off
        // and its star is made transparent.
        const Engine::Ref<Challenge> challenge = i < challenges.size() ? challenges[i] : nullptr;
        if (i < m_Challenges.size() && m_Challenges[i]) {
            m_Challenges[i]->gameObject().SetActive(static_cast<bool>(challenge));
            if (challenge) m_Challenges[i]->Initialize(challenge);
        }
        if (i < m_FullStars.size() && m_FullStars[i]) {
            // The slot is the star's parent, so switching it off hides everything in it along with
            // the star. The star itself shows success through its alpha alone.
            if (Engine::Transform* slot = m_FullStars[i]->transform().parent())
                slot->gameObject().SetActive(static_cast<bool>(challenge));
            m_FullStars[i]->SetAlpha(challenge && challenge->isSuccess() ? 1 : 0);
        }
    }
}

Engine::Task<> ChallengesHudGui::LayOutTable() {
    // The rows know their heights once their texts have been laid out at the row's width.
    for (const auto& row : m_Challenges)
        if (auto rect = row ? Engine::RectTransform::Of(row->gameObject()) : nullptr)
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, kRowWidth);
    co_await Engine::Wait::NextFrame();
    if (!m_Table) co_return;
    // Hidden rows take no space: two active rows of 40 and 60 make the table kTablePadding plus
    // 100 high.
    float height = kTablePadding;
    for (const auto& row : m_Challenges)
        if (row && row->gameObject().activeSelf()) height += row->size().y;
    m_Table->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

// Clearing the flag lets the next Initialize subscribe again, and makes a repeated call, such as
// the one from BeforeDestroy, do nothing.
void ChallengesHudGui::BeforeHide() {
    if (!m_ConnectedEvents) return;
    m_ConnectedEvents = false;
    if (m_ChallengesButton) m_ChallengesButton->Clicked.Remove(this, &ChallengesHudGui::OnChallengesClicked);
    if (m_ChallengesGameGuiManager) {
        m_ChallengesGameGuiManager->ChallengeCompleted.Remove(this, &ChallengesHudGui::OnChallengeCompleted);
        m_ChallengesGameGuiManager->ChallengeFailed.Remove(this, &ChallengesHudGui::OnChallengeFailed);
    }
}

// Unsubscribes first, so no challenge event reaches rows that are being handed back. The rows go
// back to the pool instead of being destroyed, each after its own cleanup, and clearing the list
// means a second call returns none of them twice.
void ChallengesHudGui::BeforeDestroy() {
    BeforeHide();
    CompleteAll(m_TweenList);
    CompleteAll(m_StarTweenList);
    for (const auto& row : m_Challenges) {
        if (!row) continue;
        row->BeforeDestroy();
        if (m_Pool) m_Pool->Return(row, std::string());
    }
    m_Challenges.clear();
}

void ChallengesHudGui::OnChallengesClicked() {
    // A click during a fold jumps that fold to its end first, so old and new tweens don't drive
    // the same alpha, angle and height.
    CompleteAll(m_TweenList);
    SetOpened(!m_Opened, kFoldSeconds);
    // SetOpened has already flipped m_Opened, so this stores the new state for the next
    // FirstInitialize to read.
    if (auto data = m_SettingsManager ? m_SettingsManager->data() : nullptr)
        data->SetAreChallengesInHudOpened(m_Opened);
}

// Folding is made of three changes: the list's alpha, the arrow's angle and the button
// background's height. m_Opened changes at once even when they are animated, so a quick second
// click reverses the newest state.
void ChallengesHudGui::SetOpened(bool opened, float duration) {
    m_Opened = opened;
    if (duration <= 0) {
        if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->SetAlpha(opened ? 1 : 0);
        if (m_ButtonIcon) m_ButtonIcon->transform().SetLocalEulerAngles({0, 0, ArrowAngle(opened)});
        if (m_ButtonBackground)
            m_ButtonBackground->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, ButtonHeight(opened));
        return;
    }
    // Real time: the list folds the same while the game runs slowed down.
    if (m_ChallengesCanvasGroup)
        m_TweenList.push_back(
            Engine::UiTweens::Fade(*m_ChallengesCanvasGroup, opened ? 1 : 0, duration).SetUpdate(true));
    if (m_ButtonIcon) m_TweenList.push_back(ArrowTo(*m_ButtonIcon, ArrowAngle(opened), duration).SetUpdate(true));
    if (m_ButtonBackground)
        m_TweenList.push_back(HeightTo(*m_ButtonBackground, ButtonHeight(opened), duration).SetUpdate(true));
}

void ChallengesHudGui::OnChallengeCompleted(int index) {
    // Comes before the index check, so any earlier star animation is finished even when this index
    // has no star.
    CompleteAll(m_StarTweenList);
    if (index < 0 || static_cast<size_t>(index) >= m_FullStars.size() || !m_FullStars[static_cast<size_t>(index)])
        return;
    const Engine::Ref<Challenge> challenge = ChallengeAt(m_GameManager ? m_GameManager->mission() : nullptr, index);
    Engine::Image& star = *m_FullStars[static_cast<size_t>(index)];
    // The target alpha is read from the challenge and not assumed from the event: the star fades
    // in if the challenge reports success, and to 0 otherwise.
    m_StarTweenList.push_back(
        Engine::UiTweens::Fade(star, challenge && challenge->isSuccess() ? 1 : 0, kStarSeconds).SetUpdate(true));
    // Starts from almost nothing, so the star grows into place along m_ScaleCurve while it fades,
    // both over kStarSeconds.
    star.transform().SetLocalScale({0.001f, 0.001f, 1});
    m_StarTweenList.push_back(
        Engine::UiTweens::ScaleTo(star.transform(), {1, 1, 1}, kStarSeconds).SetEase(m_ScaleCurve).SetUpdate(true));
    if (static_cast<size_t>(index) < m_Challenges.size() && m_Challenges[static_cast<size_t>(index)])
        m_Challenges[static_cast<size_t>(index)]->Animate(true, kStarSeconds);
}

// The counterpart of OnChallengeCompleted: it fades the star out once the challenge reports
// failure and leaves the scale alone. The row is told through the false passed to Animate.
void ChallengesHudGui::OnChallengeFailed(int index) {
    CompleteAll(m_StarTweenList);
    if (index < 0 || static_cast<size_t>(index) >= m_FullStars.size() || !m_FullStars[static_cast<size_t>(index)])
        return;
    const Engine::Ref<Challenge> challenge = ChallengeAt(m_GameManager ? m_GameManager->mission() : nullptr, index);
    m_StarTweenList.push_back(Engine::UiTweens::Fade(*m_FullStars[static_cast<size_t>(index)],
                                                     challenge && challenge->failed() ? 0 : 1, kStarSeconds)
                                  .SetUpdate(true));
    if (static_cast<size_t>(index) < m_Challenges.size() && m_Challenges[static_cast<size_t>(index)])
        m_Challenges[static_cast<size_t>(index)]->Animate(false, kStarSeconds);
}

// Complete moves a tween to its end values, where Kill would leave a star half grown or the list
// half folded. Tweens that are no longer active are passed over, and the list is emptied for the
// next animation.
void ChallengesHudGui::CompleteAll(std::vector<Engine::Tween>& tweens) {
    for (Engine::Tween& tween : tweens)
        if (tween.IsActive()) tween.Complete();
    tweens.clear();
}

}  // namespace Kelvo
