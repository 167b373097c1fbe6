/*
 * Draws one element's gauge in its element's colour and carries out the claim of its gold.
 * Initialize stores the gauge and sets each part from its state, which is one of in progress,
 * completed or claimed. A tap goes through OnClaimClicked, which checks the gauge again, claims
 * through the manager and passes the returned reward to ShowReward. That coroutine waits for the
 * reward dialog and shows the reward on top.
 */
#include "game/menu/tasks/heroassembly/HeroAssemblyElementGroupGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

KELVO_REGISTER(HeroAssemblyElementGroupGui);

void HeroAssemblyElementGroupGui::Describe(Engine::Type<HeroAssemblyElementGroupGui>& type) {
    using G = HeroAssemblyElementGroupGui;
    type.Name("Kelvo::HeroAssemblyElementGroupGui")
        .Base<Engine::Component>()
        .Field("m_Glow", &G::m_Glow)
        .Field("m_ElementName", &G::m_ElementName)
        .Field("m_HexBackground", &G::m_HexBackground)
        .Field("m_ColorProgress", &G::m_ColorProgress)
        .Field("m_BottomText", &G::m_BottomText)
        .Field("m_ElementIcon", &G::m_ElementIcon)
        .Field("m_ClaimPart", &G::m_ClaimPart)
        .Field("m_GoldAmount", &G::m_GoldAmount)
        .Field("m_ClaimButton", &G::m_ClaimButton)
        .Field("m_CheckIcon", &G::m_CheckIcon);
}

void HeroAssemblyElementGroupGui::Construct(
    Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> manager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_HeroAssemblyOperationManager = std::move(manager.value);
    m_Localization = std::move(localization.value);
    // The menu gives a reference, not the dialog itself; ShowReward awaits the dialog when a
    // reward is there to be shown.
    if (menu.value) m_RewardDialog = menu.value->Reference<RewardDialog>();
}

void HeroAssemblyElementGroupGui::Awake() {
    // Bound once per component, while Initialize may run many times; OnDestroy takes the handler
    // off again.
    if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &HeroAssemblyElementGroupGui::OnClaimClicked);
}

void HeroAssemblyElementGroupGui::OnDestroy() {
    if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
}

std::string HeroAssemblyElementGroupGui::Localize(const std::string& id) const {
    // Without localization the id itself is shown, so a text is never blank for want of a module.
    return m_Localization ? m_Localization->Localize(id) : id;
}

// The gauge must not be null, as its element is read at once. With showClaimButton false a
// completed gauge still shows its claim part, but no button to tap.
void HeroAssemblyElementGroupGui::Initialize(Engine::Ref<ElementGauge> gauge, bool showClaimButton) {
    using State = ElementGauge::State;
    using Tarnwick::Core::NumberFormatting;
    m_ElementGauge = std::move(gauge);
    const auto preset = ElementTypeGui::GetDefinition(m_ElementGauge->element());
    const Engine::Color color = preset->heroAssemblyColor;
    if (m_ElementName) {
        m_ElementName->SetText(Localize(preset->localizationId));
        m_ElementName->SetColor(color);
    }
    // Each image keeps its own alpha and takes over just the colour, so a faint glow stays faint
    // whatever the element.
    if (m_Glow) m_Glow->SetColor(color.WithAlpha(m_Glow->alpha()));
    if (m_HexBackground) m_HexBackground->SetColor(color.WithAlpha(m_HexBackground->alpha()));
    if (m_ColorProgress) {
        m_ColorProgress->SetColor(color.WithAlpha(m_ColorProgress->alpha()));
        m_ColorProgress->SetFillAmount(m_ElementGauge->progress());
    }
    // Read once so that all parts agree: the icon stands for progress, the claim part for
    // completion, the check mark for a claimed gauge.
    const State state = m_ElementGauge->currentState();
    if (m_ElementIcon) {
        m_ElementIcon->gameObject().SetActive(state == State::InProgress);
        m_ElementIcon->SetSprite(preset->iconSpriteName);
    }
    if (m_ClaimPart) m_ClaimPart->SetActive(state == State::Completed);
    if (m_CheckIcon) m_CheckIcon->SetActive(state == State::Claimed);
    if (m_ClaimButton) m_ClaimButton->gameObject().SetActive(state == State::Completed && showClaimButton);
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // method. Without a manager it is null and the gold text stays as it was.
    const auto& data = m_HeroAssemblyOperationManager ? m_HeroAssemblyOperationManager->data() : nullptr;
    // The amount belongs to the operation, not to the gauge, so the groups of one operation show
    // the same gold.
    if (m_GoldAmount && data) m_GoldAmount->SetText(NumberFormatting::Format(data->goldRewardAmount()));
    // The returns from here on end the method, so anything that must run in each state belongs
    // above.
    if (!m_BottomText) return;
    if (state == State::Claimed) return m_BottomText->SetText(Localize("ID_CompletedGray"));
    if (state == State::Completed) return m_BottomText->SetText("");
    // With 2 heroes done of 5 this gives "2 / 5", where the colour tags enclose just the 5.
    m_BottomText->SetText(NumberFormatting::Format(m_ElementGauge->heroesDone()) +
                          " / <color=" + preset->heroAssemblyStringColor + ">" +
                          NumberFormatting::Format(m_ElementGauge->heroesRequired()) + "</color>");
}

void HeroAssemblyElementGroupGui::OnClaimClicked() {
    if (!m_ElementGauge || !m_HeroAssemblyOperationManager) return;
    // Checked again at the tap, since the button may have been drawn from an older state of the
    // gauge.
    if (m_ElementGauge->currentState() != ElementGauge::State::Completed) return;
    // The redraw during the claim assigns m_ElementGauge anew, so a local reference keeps this
    // gauge alive until the call returns. The claim is an argument of ShowReward and so is
    // complete before the wait for the dialog begins.
    const auto gauge = m_ElementGauge;
    // The claim redraws the dialog at once; the reward follows in the reward dialog, which grants it.
    ShowReward(m_HeroAssemblyOperationManager->ClaimGaugeRewardAction(gauge)).Forget();
}

// Takes the reward by value, so the coroutine holds its own reference across the wait. A claim
// that returned no reward ends here without a dialog.
Engine::Task<> HeroAssemblyElementGroupGui::ShowReward(Engine::Ref<GameReward> reward) {
    if (!reward || !m_RewardDialog) co_return;
    const auto dialog = co_await m_RewardDialog->GetValueAsync();
    if (dialog) dialog->ShowOnTop({reward}, Localize("ID_HeroAssemblyReward"));
}

}  // namespace Kelvo
