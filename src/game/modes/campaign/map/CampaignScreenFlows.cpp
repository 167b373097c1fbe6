// The campaign map's timed flows: the after-mission animation and the tutorial's intro.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/tutorial/stories/MenuStoryOverlay.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"
#include "game/modes/campaign/map/records/MissionGui.h"
#include "game/modes/campaign/map/widgets/CampaignDistrictLockedGui.h"
#include "game/modes/campaign/map/widgets/ElementDistrictsGui.h"
#include "game/modes/campaign/notices/NewWorldUnlockedDialog.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

namespace {
using namespace MapParts::Anchors;
}  // namespace

// Null campaigns are skipped but keep their place, so the result still matches the node at the
// same position. Returns -1 when there is no district or the mission belongs to another one.
int CampaignScreen::IndexOfShownMission(int32_t missionId) const {
    if (!m_District) return -1;
    for (size_t i = 0; i < m_District->campaigns.size(); ++i)
        if (m_District->campaigns[i] && m_District->campaigns[i]->missionId() == missionId) return static_cast<int>(i);
    return -1;
}

// Gives each replay its own cancellation source and does not wait for it. The tutorial's last step
// depends on that: it slides the map home while the replay is already running.
void CampaignScreen::AnimateNewCampaignOpened() {
    if (m_ReplayFlowCancel) m_ReplayFlowCancel->Cancel();
    m_ReplayFlowCancel.emplace();
    AnimateNewCampaignOpenedAsync(m_ReplayFlowCancel->Token()).Forget();
}

// Plays the pending events in order: first the stars of the finished mission, then the opening of
// the next one. With stars missing only the opening is played, and with both missing the animation
// ends at once.
Engine::Task<> CampaignScreen::AnimateNewCampaignOpenedAsync(Engine::CancellationToken token) {
    try {
        co_await Engine::Wait::Until([this] { return !AnyDialogVisible(); }, token);
    } catch (const Engine::TaskCanceled&) {
    }
    if (m_ReplayFlowCancel && m_ReplayFlowCancel->IsCancellationRequested()) {
        // The map hid while it waited for the dialogs: the events stay pending for its next show, which may only
        // play them, and take mission taps, once the map no longer counts as animating.
        m_Animating = false;
        co_return;
    }
    // Read only after the dialogs have closed, then kept in locals, so all later steps work on the
    // same pair of events.
    const auto stars = m_SelectCampaignManager->starsEarned;
    const auto opened = m_SelectCampaignManager->missionOpened;
    if (!stars) {
        if (opened)
            AnimateOpenCampaign(opened, m_Dur, m_Delay);
        else
            EndOfAnimation();
        co_return;
    }
    // Closed from here until EndOfAnimation, which each path below reaches directly or through a
    // delayed call.
    SetInteractAble(false);
    const int index = IndexOfShownMission(stars->missionId);
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    if (index < 0 || static_cast<size_t>(index) >= m_CampaignRecords.size() ||
        !m_CampaignRecords[static_cast<size_t>(index)]) {
        const int firstId =
            m_District && !m_District->campaigns.empty() ? m_District->campaigns.front()->missionId() : -1;
        Engine::Log::Error("CampaignScreen Did not find campaign {} in shown campaigns,first campaign id: {}!!!",
                           stars->missionId, firstId);
        Engine::Log::Error("CampaignScreen Event data: {}", stars->ToString());
        // With no node to animate the whole replay ends here, the opening of the next mission
        // included, and the map takes touches again.
        EndOfAnimation();
        co_return;
    }
    const int before = stars->beforeMissionStars;
    const int after = stars->afterMissionStars;
    m_CampaignRecords[static_cast<size_t>(index)]->AnimateCampaignFinished(before, after, m_Delay, m_Dur);
    // Computed from the same step length the node gets, so that both agree. Going from 0 to 3
    // stars takes (3 + 1) * 6 + 20 = 44 steps, about 0.73 s by default; from 1 to 3 it takes 2 * 6
    // + 20 = 32 steps, about 0.53 s.
    const float wait = MapParts::FinishSeconds(m_Dur, before, after);
    // The star time is passed on as a longer delay, so the opening follows the stars instead of
    // overlapping them: for a first win with 3 stars it starts after about 0.73 + 0.35 = 1.08 s.
    if (opened && opened->hasBothReferences())
        AnimateOpenCampaign(opened, m_Dur, wait + m_Delay);
    else
        m_WorldTweenList.push_back(Engine::Tween::DelayedCall(wait + m_Delay, [this] { EndOfAnimation(); }, this));
}

void CampaignScreen::PublishMissionOpened(const Engine::Ref<NewCampaignMissionOpenedEvent>& event) {
    if (!event) return;
    m_EventAggregator->Publish(Engine::New<MissionOpenedAnimation>(event->finishedMission, event->newOpenedMission));
}

// Handles a new district and a new mission in the same district differently. The first is
// announced at once and leads to the next-district button; the second opens a node and is
// announced when that has finished.
void CampaignScreen::AnimateOpenCampaign(Engine::Ref<NewCampaignMissionOpenedEvent> event, float dur, float delay) {
    if (!event) {
        EndOfAnimation();
        return;
    }
    if (event->wasNewDistrictOpened()) {
        PublishMissionOpened(event);
        // The special flow calls EndOfAnimation itself after its waits, so this path leaves
        // without doing so and without reaching the new-world step below.
        if (m_TutorialManager && m_TutorialManager->isSpecialMissionFlow()) {
            SpecialDistrictUnlockFlow(delay).Forget();
            return;
        }
        // The pulse loops without end, so nothing waits for it and the map opens to touches right
        // away.
        AnimateNextDistrictButton();
        EndOfAnimation();
    } else {
        AnimateUnlock(event, delay, dur);
    }
    // Tested apart from the district branches, so it can follow either of them. The dialog does
    // not wait for a node that is still opening.
    if (event->wasNewWorldOpened()) {
        if (m_DialogCache)
            m_DialogCache->SetWorldFinished(m_SelectCampaignManager->GetWorld(event->finishedMission->worldNumber()));
        const auto dialog =
            m_NewWorldUnlockedDialog ? m_NewWorldUnlockedDialog->Value() : Engine::Ref<NewWorldUnlockedDialog>();
        if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
    }
}

// A missing event or mission becomes id -1 and goes through the same path as a mission that is not
// on show: it is logged and the animation ends.
void CampaignScreen::AnimateUnlock(Engine::Ref<NewCampaignMissionOpenedEvent> event, float delay, float dur) {
    const int32_t id = event && event->newOpenedMission ? event->newOpenedMission->missionId() : -1;
    const int index = IndexOfShownMission(id);
    if (index < 0 || static_cast<size_t>(index) >= m_CampaignRecords.size() ||
        !m_CampaignRecords[static_cast<size_t>(index)]) {
        const int firstId =
            m_District && !m_District->campaigns.empty() ? m_District->campaigns.front()->missionId() : -1;
        Engine::Log::Error("CampaignScreen Did not find opened campaign {} in shown campaigns, first campaign id {}!!!",
                           id, firstId);
        Engine::Log::Error("CampaignScreen Event data: {}", event ? event->ToString() : std::string("null"));
        EndOfAnimation();
        return;
    }
    m_CampaignRecords[static_cast<size_t>(index)]->AnimateUnlockCampaign(delay, dur);
    // Fires when the node has opened: 44 steps of a sixtieth of a second plus a 0.35 s delay make
    // about 1.08 s. The event is captured by value so that it outlives this call, and it is
    // published before the map opens to touches.
    m_WorldTweenList.push_back(Engine::Tween::DelayedCall(
        MapParts::UnlockSeconds(dur) + delay,
        [this, event] {
            PublishMissionOpened(event);
            EndOfAnimation();
        },
        this));
}

// PulseHint stops what the list holds before filling it, so calling this again restarts the beat
// instead of adding a second one.
void CampaignScreen::AnimateNextDistrictButton() {
    MapParts::PulseHint(m_ArrowTweenList, m_NextDistrictArrow, m_NextDistrictGlow);
}

void CampaignScreen::EndOfAnimation() {
    m_Animating = false;
    SetInteractAble(true);
    m_SelectCampaignManager->CampaignScreenAnimationsFinished();
}

// Opens the next district without a tap. It waits out the delay and any story on show, ends the
// animation, moves on, and tells the tutorial manager only when the slide is over.
Engine::Task<> CampaignScreen::SpecialDistrictUnlockFlow(float delay) {
    m_SpecialFlowCancel.emplace();
    const auto token = m_SpecialFlowCancel->Token();
    try {
        co_await Engine::Wait::Seconds(delay, token);
        // The district opens under the player's eyes, not behind a story that the same win has started.
        co_await Engine::Wait::While(
            [this] {
                // Asked again at each check, so an overlay that appears during the wait is noticed
                // too.
                const auto story = m_MenuStoryOverlay ? m_MenuStoryOverlay->Value() : Engine::Ref<MenuStoryOverlay>();
                return story && story->isOverlayShown();
            },
            token);
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    // Comes before the move, so that the change of district starts with m_Animating cleared, as it
    // would after a tap.
    EndOfAnimation();
    Engine::Log::Info("CampaignScreen Animation - Special Flow - auto open next district");
    OnNextDistrictClicked();
    // Stopping a slide early clears the flag as well, so an interrupted slide does not hold the
    // flow here. If no slide was started, the wait has nothing to wait for.
    co_await Engine::Wait::While([this] { return m_Slide.isSliding(); });
    Engine::Log::Info("CampaignScreen Animation - Special Flow - GUI part ended");
    if (m_TutorialManager) m_TutorialManager->EndSpecialMissionFlow();
}

// ---- The tutorial's intro --------------------------------------------------------------------------------------

Engine::Ref<CampaignDistrict> CampaignScreen::DistrictOfCurrentWorld(int number) const {
    const auto& world = m_SelectCampaignManager->currentWorld();
    if (!world) return nullptr;
    // Compares the district's own number, not its position in the list. A number without a match
    // gives null, and the tutorial then keeps its current selection.
    for (const auto& district : world->districts)
        if (district && district->district == number) return district;
    return nullptr;
}

Engine::Task<> CampaignScreen::StartCampaignTutorialAsync() {
    m_Animating = true;
    m_Tutorial = true;
    m_SelectCampaignManager->CampaignScreenAnimationsFinished();
    if (m_CampaignDistrictLockedGui) m_CampaignDistrictLockedGui->Hide();
    co_await Engine::Wait::NextFrame();
    SetInteractAble(false);
    const auto& world = m_SelectCampaignManager->currentWorld();
    const int count = world ? static_cast<int>(world->districts.size()) : 0;
    // Starts at the far end of the world, so that the roll can run back to the first district.
    if (world && world->lastDistrict()) m_SelectCampaignManager->SelectDistrict(world->lastDistrict(), true);
    InitializeDistrict();
    co_await Engine::Wait::Seconds(m_TutDelay / 1000.0);
    // With four districts k runs 3, 2, 1, 0, and the sound accompanies 2, 1 and 0. Each step is
    // awaited, so the moves never overlap.
    for (int k = count - 1; k >= 0; --k) {
        if (k != count - 1 && m_SoundsManager && m_TutorialChangeDistrict)
            m_SoundsManager->PlayMenuSound(m_TutorialChangeDistrict);
        co_await TutorialChangeDistrictAsync(k, count);
    }
    co_await TutorialDisableSwipeAsync();
    m_Tutorial = false;
}

Engine::Task<> CampaignScreen::TutorialChangeDistrictAsync(int number, int count) {
    const float halfCount = static_cast<float>(count) * 0.5f;
    // Slows the second half of the roll. With count 4, numbers 3 and 2 give 0, number 1 gives 0.5
    // and number 0 gives 1, so with the default 0.35 s the steps last 0.35, 0.35, 0.525 and 0.7 s.
    // The test avoids dividing by zero.
    const float slowing =
        halfCount > 0 ? std::clamp((halfCount - static_cast<float>(number)) / halfCount, 0.f, 1.f) : 0.f;
    const float duration = m_TutDur * (1 + slowing);
    const float half = duration * 0.5f;
    // Both anchors move over the same time, so waiting for the tween of the upper one is enough.
    auto moveTo = [this](Engine::Vector2 min, Engine::Vector2 max, float seconds) {
        MapParts::AnchorMinTo(m_Parent, min, seconds);
        return MapParts::AnchorMaxTo(m_Parent, max, seconds);
    };
    // Swaps the district while the content is out of view on the right, then puts it on the left,
    // ready for the next step to bring it in.
    auto showDistrict = [this](int districtNumber) {
        // A world of one district has no other to roll to: it stays.
        if (const auto district = DistrictOfCurrentWorld(districtNumber))
            m_SelectCampaignManager->SelectDistrict(district, true);
        InitializeDistrict();
        SetAnchors(kLeftMin, kLeftMax);
    };
    // Tested before the last-district case, so a world with one district, where number 0 is both,
    // only gets its first mission opened. No district is selected here: the one chosen by the step
    // before slides in from the left.
    if (number == 0) {
        // Has to come before the replay, which reads its events from the manager.
        m_SelectCampaignManager->CreateUnlockFirstCampaign();
        AnimateNewCampaignOpened();
        const auto tween = moveTo(kHomeMin, kHomeMax, half);
        if (m_ElementGui) m_ElementGui->Animate(1, half, false);
        co_await Engine::Wait::While([tween] { return tween.IsActive(); });
    } else if (number + 1 == count) {
        // The content starts in view and has one width to travel, hence half the time.
        const auto tween = moveTo(kRightMin, kRightMax, half);
        if (m_ElementGui) m_ElementGui->Animate(0, half, false);
        co_await Engine::Wait::While([tween] { return tween.IsActive(); });
        showDistrict(number);
    } else {
        // Two widths, from the left through the view and out to the right, so this takes the full
        // duration and keeps the speed of the half steps.
        const auto tween = moveTo(kRightMin, kRightMax, duration);
        if (m_ElementGui) m_ElementGui->Animate(1, half, true);
        co_await Engine::Wait::While([tween] { return tween.IsActive(); });
        showDistrict(number);
    }
}

Engine::Task<> CampaignScreen::TutorialDisableSwipeAsync() {
    co_await Engine::Wait::While([this] { return m_Animating; });
    // Only after the wait: EndOfAnimation opens the map to touches and would undo this if it came
    // later.
    SetInteractAble(false);
    if (m_GraphicRayCaster) {
        // Turned back on after the general switch-off, so the screen's touch group keeps receiving
        // taps while the rest stays disabled.
        m_GraphicRayCaster->SetInteractable(true);
        m_GraphicRayCaster->SetBlocksRaycasts(true);
    }
}

}  // namespace Kelvo
