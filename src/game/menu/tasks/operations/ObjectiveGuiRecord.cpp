/*
 * Shows one objective as a row whose look follows from two inputs: the objective's state and
 * whether its pack has expired. Initialize stores both with the tap callback, has ShowState set
 * the widgets, then binds and fills the reward strip. ShowState is not run again on its own, so a
 * change of state appears at the next Initialize. A tap goes to the callback, which does the
 * claiming or the navigation. BeforeHide undoes the running parts, the pulse and the reward cards.
 */
#include "game/menu/tasks/operations/ObjectiveGuiRecord.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/tasks/TaskCountText.h"
#include "game/model/objectives/Objective.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveGuiRecord);

namespace {
constexpr float kDimmed = 0.19f;
}  // namespace

void ObjectiveGuiRecord::Describe(Engine::Type<ObjectiveGuiRecord>& type) {
    using R = ObjectiveGuiRecord;
    type.Name("Kelvo::ObjectiveGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_Border", &R::m_Border)
        .Field("m_Text", &R::m_Text)
        .Field("m_Star", &R::m_Star)
        .Field("m_ProgressPart", &R::m_ProgressPart)
        .Field("m_ProgressImage", &R::m_ProgressImage)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_CompletedPart", &R::m_CompletedPart)
        .Field("m_CompletedText", &R::m_CompletedText)
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_PooledGrid", &R::m_PooledGrid)
        .Field("m_CardScale", &R::m_CardScale)
        .Field("m_RightButtonBackground", &R::m_RightButtonBackground)
        .Field("m_RightButtonIcon", &R::m_RightButtonIcon);
}

void ObjectiveGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_Localization = std::move(localization.value);
    m_Pool = std::move(pool.value);
}

void ObjectiveGuiRecord::Awake() {
    if (m_Button) m_Button->onClick.Add(this, &ObjectiveGuiRecord::OnButtonClicked);
}

void ObjectiveGuiRecord::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
    // Stops the pulse and empties the strip even when the record is destroyed without having been
    // hidden.
    BeforeHide();
}

void ObjectiveGuiRecord::BeforeHide() {
    m_Pulse.Stop();
    m_Rewards.Empty();
}

std::string ObjectiveGuiRecord::Localize(const char* id) const {
    // Without the localization service the id itself serves as the text.
    return m_Localization ? m_Localization->Localize(id) : std::string(id);
}

void ObjectiveGuiRecord::Initialize(Engine::Ref<Objective> objective, bool hasOperationPackExpired,
                                    std::function<void(Engine::Ref<Objective>)> tap) {
    // The objective must not be null, since ShowState and the reward strip dereference it. The
    // callback may be empty; taps are then ignored.
    m_Objective = std::move(objective);
    m_HasOperationPackExpired = hasOperationPackExpired;
    m_Tap = std::move(tap);
    ShowState();
    // The strip needs its grid, pool and card scale before Fill can place the rewards.
    m_Rewards.Bind(m_PooledGrid, m_Pool, m_CardScale);
    m_Rewards.Fill(m_Objective->rewards());
}

void ObjectiveGuiRecord::ShowState() {
    using State = Objective::State;
    const State state = m_Objective->state();
    const bool expired = m_HasOperationPackExpired;
    // An objective under way has a button only if it has a shortcut to lead to. A claimable one
    // has it regardless, and a completed one never.
    const bool hasButton = state == State::Claimable || (state == State::InProgress && m_Objective->hasShortcut());
    const bool dimmed = state == State::Completed || expired;
    if (m_Button) {
        m_Button->gameObject().SetActive(hasButton && !expired);
        // Also turns the button back on after OnButtonClicked disabled it for a claim, which
        // matters when the record is initialized again.
        m_Button->SetInteractable(hasButton && !expired);
    }
    if (m_Border) m_Border->SetAlpha(dimmed ? kDimmed : 0.65f);
    if (m_Text) {
        m_Text->SetText(m_Objective->text());
        m_Text->SetAlpha(dimmed ? kDimmed : 1.0f);
    }
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(dimmed ? kDimmed : 1.0f);
    if (m_Highlight) m_Highlight->SetActive(state == State::Claimable && !expired);
    const bool completed = state == State::Completed;
    if (m_ProgressPart) m_ProgressPart->SetActive(!completed && !expired);
    if (m_Star) m_Star->gameObject().SetActive(!completed && !expired);
    if (m_CompletedPart) m_CompletedPart->SetActive(completed && !expired);
    if (m_RightButtonBackground) m_RightButtonBackground->gameObject().SetActive(hasButton && !expired);
    // The icon doubles as the completed mark, so it stays on a completed objective although the
    // button and its background are gone.
    if (m_RightButtonIcon) m_RightButtonIcon->gameObject().SetActive((hasButton && !expired) || completed);
    const bool claimable = state == State::Claimable;
    if (m_ProgressText) {
        const int32_t target = m_Objective->guiTarget();
        // Navy on the gold bar of a claimable objective; white, outlined in navy, on the azure bar of one under way,
        // as the daily tasks' counts are.
        const Engine::Color navy{12 / 255.f, 33 / 255.f, 71 / 255.f, 1};
        // The count is capped at the target: 12 out of 10 is written as 10 out of 10.
        m_ProgressText->SetText(claimable ? Localize("ID_ClaimRewards")
                                          : TaskCountText(std::min(m_Objective->guiCurrent(), target), target));
        m_ProgressText->SetColor(claimable ? navy : Engine::Color{1, 1, 1, 1});
        m_ProgressText->SetOutline(claimable ? 0.f : 3.f, navy);
    }
    if (m_ProgressImage) {
        m_ProgressImage->SetSprite(claimable ? "kelvo-menu-tasks-progress-yellow" : "kelvo-menu-tasks-progress-blue");
        // A claimable objective gets a full bar whatever its progress value says.
        m_ProgressImage->SetFillAmount(claimable ? 1.0f : m_Objective->progress());
    }
    if (m_Star) m_Star->SetSprite(claimable ? "kelvo-menu-operations-star-gold" : "kelvo-menu-operations-star-gray");
    if (m_RightButtonBackground)
        m_RightButtonBackground->SetSprite(claimable ? "kelvo-menu-tasks-button-gold"
                                                     : "kelvo-menu-tasks-button-azure");
    if (m_RightButtonIcon)
        m_RightButtonIcon->SetSprite(completed   ? "kelvo-menu-tasks-completed"
                                     : claimable ? "kelvo-menu-tasks-check-button-icon"
                                                 : "kelvo-menu-tasks-go-to-button-icon");
    if (m_CompletedText) m_CompletedText->SetText(Localize("ID_Completed"));
    // Called in every state, since a record that is reused may still be pulsing for its previous
    // objective.
    DrawPulse(claimable && !expired);
}

void ObjectiveGuiRecord::DrawPulse(bool claimable) {
    if (!claimable) return m_Pulse.Stop();
    // Takes a text or an image alike and gives its transform, or null for a widget that isn't set.
    const auto part = [](const auto& graphic) {
        return graphic ? Engine::Ref<Engine::Transform>(&graphic->transform()) : nullptr;
    };
    // The highlight is held as a game object, so its image has to be looked up before it can be
    // pulsed.
    m_Pulse.Start(m_Highlight ? m_Highlight->GetComponent<Engine::Image>() : nullptr,
                  {{part(m_ProgressText), 0.9f}, {part(m_Star), 1.2f}});
}

void ObjectiveGuiRecord::OnButtonClicked() {
    if (m_HasOperationPackExpired || !m_Objective || !m_Tap) return;
    // Reads the objective's state at the tap, which may have moved on since ShowState drew the
    // button.
    if (m_Objective->state() == Objective::State::Completed) return;
    // Blocks a second tap while the claim is being handled. A shortcut tap leaves the button
    // usable.
    if (m_Objective->state() == Objective::State::Claimable && m_Button) m_Button->SetInteractable(false);
    // Claims and shortcuts arrive through the same callback, which receives nothing but the
    // objective and has to tell them apart by its state.
    m_Tap(m_Objective);
}

}  // namespace Kelvo
