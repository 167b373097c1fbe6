/*
 * Lays out the boxes of a route and moves the bar and the marker along it. Each update first
 * brings the number of boxes in line with the reporter, then passes the finished and activated
 * counts to the boxes, and last moves the bar. That order matters, since UpdateProgress takes its
 * limits from the counts SetCheckpoints has just stored. While more checkpoints are activated than
 * finished, the bar stands still unless ForceUpdate has asked for one refresh.
 */
#include "game/mission/hud/progress/CheckpointMissionProgressGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/hud/progress/CheckpointGuiRecord.h"
#include "game/mission/player/PlayerController.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(CheckpointMissionProgressGui);

void CheckpointMissionProgressGui::Describe(Engine::Type<CheckpointMissionProgressGui>& type) {
    type.Name("Kelvo::CheckpointMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_RectTransform", &CheckpointMissionProgressGui::m_RectTransform)
        .Field("m_HeroTexture", &CheckpointMissionProgressGui::m_HeroTexture)
        .Field("m_MyPositionRectTransform", &CheckpointMissionProgressGui::m_MyPositionRectTransform)
        .Field("m_Progress", &CheckpointMissionProgressGui::m_Progress)
        .Field("m_FirstCheckpoint", &CheckpointMissionProgressGui::m_FirstCheckpoint)
        .Field("m_ActivationScaleCurve", &CheckpointMissionProgressGui::m_ActivationScaleCurve);
}

void CheckpointMissionProgressGui::SetReporter(const Engine::Ref<Engine::Object>& reporter) {
    // The base call stores the reporter, shows or hides the object and runs Initialize, all before
    // the boxes are laid out below.
    BaseMissionProgressGuiBase::SetReporter(reporter);
    if (!isActive()) return;
    m_Width = m_RectTransform ? m_RectTransform->size().x : 0.0f;
    m_ForceUpdatePathProgress = false;
    CreateCheckpoints(m_Reporter->checkpointCount());
}

void CheckpointMissionProgressGui::Initialize() {
    if (!isActive()) return;
    if (m_RectTransform) m_Width = m_RectTransform->size().x;
    UpdateProgress(m_Reporter->progress());
    LoadTexture();
}

void CheckpointMissionProgressGui::BeforeHide() {
    // The same m_LoadedTexture goes to the loader here and in LoadTexture, so the release refers
    // to the picture that was loaded.
    if (m_TexturesLoader && m_HeroTexture) m_TexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_HeroTexture);
}

void CheckpointMissionProgressGui::LoadTexture() {
    auto abilities = m_PlayerController ? m_PlayerController->abilityController() : Engine::Ref<AbilityController>();
    auto hero = abilities ? abilities->loadedHero() : Engine::Ref<Hero>();
    if (!hero || !m_TexturesLoader || !m_HeroTexture) return;
    m_TexturesLoader->SetTexture(hero->textureAsset(), m_LoadedTexture, m_HeroTexture);
    if (auto rect = Engine::RectTransform::Of(m_HeroTexture->gameObject()))
        rect->SetAnchoredPosition(hero->faceOffsetForMissionProgress());
}

void CheckpointMissionProgressGui::ForceUpdate() {
    // With both counts at zero, the next update plays the finish or activation again on each box
    // already reached. The flag lets the bar move once even if the player is holding at a
    // checkpoint.
    m_FinishedCheckpoints = m_ActivatedCheckpoints = 0;
    m_ForceUpdatePathProgress = true;
}

void CheckpointMissionProgressGui::CreateCheckpoints(int32_t count) {
    const int32_t n = std::max(count, 1);
    // The first box is both the first checkpoint and the template for the copies, so without it no
    // box is made and the loop below must not run.
    if (m_Checkpoints.empty() && m_FirstCheckpoint) m_Checkpoints.push_back(m_FirstCheckpoint);
    while (m_FirstCheckpoint && static_cast<int32_t>(m_Checkpoints.size()) < n) {
        auto copy = Engine::Instantiate(m_FirstCheckpoint->gameObject(), &transform());
        copy->SetName(fmt::format("{} {:02}", m_FirstCheckpoint->gameObject().name(), m_Checkpoints.size() + 1));
        m_Checkpoints.push_back(copy->GetComponent<CheckpointGuiRecord>());
    }
    for (size_t i = 0; i < m_Checkpoints.size(); ++i) {
        auto& box = m_Checkpoints[i];
        if (!box) continue;
        const bool shown = static_cast<int32_t>(i) < n;
        box->gameObject().SetActive(shown);
        if (!shown) continue;
        // A reused box may still be animating, and its tweens would paint over the empty look set
        // below.
        box->StopAnimations();
        // Box i stands at (i + 1) / n of the width: with 4 boxes on a bar 400 wide, at 100, 200,
        // 300 and 400.
        box->SetPositionX(std::clamp(static_cast<float>(i + 1) / static_cast<float>(n), 0.0f, 1.0f) * m_Width);
        box->Initialize(false);
    }
    // The boxes are all empty now, so the counts restart at zero and the next SetCheckpoints marks
    // those already reached.
    m_FinishedCheckpoints = m_ActivatedCheckpoints = 0;
    m_CheckpointCount = n;
}

void CheckpointMissionProgressGui::DoUpdate() {
    // A route without checkpoints shows one box; comparing the raw count would lay the boxes out every frame.
    if (std::max(m_Reporter->checkpointCount(), 1) != m_CheckpointCount)
        CreateCheckpoints(m_Reporter->checkpointCount());
    const int32_t finished = m_Reporter->completedCheckpointsCount();
    const int32_t activated = m_Reporter->activatedCheckpointCount();
    SetCheckpoints(activated, finished);
    if (finished == activated) {
        UpdateProgress(m_Reporter->progress());
    } else if (m_ForceUpdatePathProgress) {
        UpdateProgress(m_Reporter->progress());
        m_ForceUpdatePathProgress = false;
    }
}

void CheckpointMissionProgressGui::SetCheckpoints(int32_t activated, int32_t finished) {
    auto box = [this](int32_t i) {
        return i >= 0 && i < static_cast<int32_t>(m_Checkpoints.size()) ? m_Checkpoints[i]
                                                                        : Engine::Ref<CheckpointGuiRecord>();
    };
    if (finished != m_FinishedCheckpoints) {
        // Only boxes past the stored count play, so each finish is shown once. A count that drops
        // is stored without any animation.
        for (int32_t i = m_FinishedCheckpoints; i < finished; ++i)
            if (auto record = box(i)) record->FinishCheckpoint();
        m_FinishedCheckpoints = finished;
    }
    if (activated != m_ActivatedCheckpoints) {
        // Starting at finished skips boxes that were reached and cleared within one update. From 0
        // and 0 to 3 activated and 2 finished, boxes 0 and 1 play the finish and only box 2 the
        // activation.
        for (int32_t i = std::max(finished, m_ActivatedCheckpoints); i < activated; ++i)
            if (auto record = box(i)) record->ActivateCheckpoint(m_ActivationScaleCurve);
        m_ActivatedCheckpoints = activated;
    }
}

void CheckpointMissionProgressGui::UpdateProgress(float progress) {
    float shown = progress;
    if (m_CheckpointCount > 0) {
        const float n = static_cast<float>(m_CheckpointCount);
        const int32_t k = std::max(m_ActivatedCheckpoints, m_FinishedCheckpoints);
        // With 4 checkpoints and 1 reached, the bar stays between 0.25 and 0.5: a progress of 0.6
        // shows as 0.5, and 0.2 shows as 0.25.
        const float low = static_cast<float>(k) / n;
        const float high = static_cast<float>(std::min(k + 1, m_CheckpointCount)) / n;
        // The lower bound is tested first, so a bar that has reached the end stays there.
        shown = progress < low ? low : progress > high ? high : progress;
    }
    if (m_Progress) m_Progress->SetFillAmount(shown);
    if (m_MyPositionRectTransform)
        m_MyPositionRectTransform->SetAnchoredPosition(
            {shown * m_Width, m_MyPositionRectTransform->anchoredPosition().y});
}

float CheckpointMissionProgressGui::shownProgress() const { return m_Progress ? m_Progress->fillAmount() : 0.0f; }

}  // namespace Kelvo
