/*
 * Fills the widgets of one featured hero from an element gauge and ties its two buttons to the
 * claim and to the hero's details. Construct takes the services, Awake hooks up the buttons, and
 * Initialize draws the gauge, the operation's state and whether this hero is the current one. Both
 * click handlers act on the gauge that Initialize stored, so a tap before it does nothing. A claim
 * goes through the operation manager, and the reward it returns is handed to ShowReward, which
 * waits for the dialog.
 */
#include "game/menu/tasks/heroassembly/HeroAssemblyHeroGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

KELVO_REGISTER(HeroAssemblyHeroGui);

void HeroAssemblyHeroGui::Describe(Engine::Type<HeroAssemblyHeroGui>& type) {
    using G = HeroAssemblyHeroGui;
    type.Name("Kelvo::HeroAssemblyHeroGui")
        .Base<Engine::Component>()
        .Field("m_Glow", &G::m_Glow)
        .Field("m_HeroIcon", &G::m_HeroIcon)
        .Field("m_Loading", &G::m_Loading)
        .Field("m_ElementIcon", &G::m_ElementIcon)
        .Field("m_HeroName", &G::m_HeroName)
        .Field("m_ClaimButton", &G::m_ClaimButton)
        .Field("m_HeroButton", &G::m_HeroButton)
        .Field("m_Panel", &G::m_Panel);
}

void HeroAssemblyHeroGui::Construct(Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> manager,
                                    Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                    Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    // The menu is passed on without a move because it is read again below for the reward dialog's
    // reference.
    m_Details = RewardDetails::Of(std::move(dialogCache.value), std::move(guiModule.value), menu.value);
    m_HeroAssemblyOperationManager = std::move(manager.value);
    m_Picture.Use(std::move(heroBigTextureManager.value));
    m_Localization = std::move(localization.value);
    if (menu.value) m_RewardDialog = menu.value->Reference<RewardDialog>();
}

void HeroAssemblyHeroGui::Awake() {
    if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &HeroAssemblyHeroGui::OnClaimClicked);
    if (m_HeroButton) m_HeroButton->onClick.Add(this, &HeroAssemblyHeroGui::OnHeroClicked);
}

void HeroAssemblyHeroGui::OnDestroy() {
    if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
    if (m_HeroButton) m_HeroButton->onClick.RemoveAll(this);
    // Clears the picture here too, so an object destroyed without having been hidden first still
    // gives it up.
    BeforeHide();
}

void HeroAssemblyHeroGui::Initialize(Engine::Ref<ElementGauge> gauge, HeroAssemblyOperationData::State operationState,
                                     bool isCurrent) {
    // The gauge must not be null: it is dereferenced on the next line, and the click handlers read
    // it from here later.
    m_ElementGauge = std::move(gauge);
    const auto preset = ElementTypeGui::GetDefinition(m_ElementGauge->element());
    const auto hero = m_ElementGauge->hero();
    if (m_ElementIcon) m_ElementIcon->SetSprite(preset->iconSpriteName);
    if (m_HeroName) {
        // A gauge whose hero can't be resolved still gets a label, its hero id.
        m_HeroName->SetText(hero ? hero->name() : m_ElementGauge->heroId());
        m_HeroName->SetColor(preset->heroAssemblyColor);
    }
    using State = HeroAssemblyOperationData::State;
    if (m_Panel) m_Panel->SetActive(operationState != State::Claimed);
    // The button shows in the Completed state alone. In Claimed the whole panel is off as well,
    // and in the other states the panel stays without the button.
    if (m_ClaimButton) m_ClaimButton->gameObject().SetActive(operationState == State::Completed);
    // The glow is hidden by an alpha of 0 rather than by deactivating it, so this one call covers
    // both cases.
    if (m_Glow) m_Glow->SetColor(preset->elementColor.WithAlpha(isCurrent ? 0.77f : 0.0f));
    if (m_HeroIcon) m_HeroIcon->SetColor(isCurrent ? KelvoColors::white() : KelvoColors::gray164());
    m_Picture.Show(hero, m_HeroIcon, m_Loading);
}

void HeroAssemblyHeroGui::BeforeHide() { m_Picture.Clear(); }

void HeroAssemblyHeroGui::OnClaimClicked() {
    if (!m_ElementGauge || !m_HeroAssemblyOperationManager) return;
    const auto& data = m_HeroAssemblyOperationManager->data();
    // The state is read again at the tap, since the button reflects the state as it was at the
    // last Initialize.
    if (!data || data->currentState() != HeroAssemblyOperationData::State::Completed) return;
    // The claim is made before ShowReward starts; the dialog only presents its result.
    ShowReward(m_HeroAssemblyOperationManager->ClaimGrandRewardAction(m_ElementGauge)).Forget();
}

void HeroAssemblyHeroGui::OnHeroClicked() {
    if (m_ElementGauge) OpenHeroFullDetail(m_Details, m_ElementGauge->hero()).Forget();
}

// The reward is taken by value so that the coroutine holds its own reference while it waits for
// the dialog.
Engine::Task<> HeroAssemblyHeroGui::ShowReward(Engine::Ref<GameReward> reward) {
    // Without a reward or a dialog reference there is nothing to present. A claim already made is
    // not affected.
    if (!reward || !m_RewardDialog) co_return;
    const auto dialog = co_await m_RewardDialog->GetValueAsync();
    const std::string title =
        m_Localization ? m_Localization->Localize("ID_HeroAssemblyReward") : "ID_HeroAssemblyReward";
    if (dialog) dialog->ShowOnTop({reward}, title);
}

}  // namespace Kelvo
