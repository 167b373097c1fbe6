/*
 * Fills and drives the fusion panel: a catalyst passed to Initialize or SelectCatalyst sets the
 * names and icons, and the batch size picked on one of two buttons sets the price. Fill draws all
 * that depends on the target, while FillFusePart draws the part that also depends on batch size
 * and stock, so it runs again on a change of size, at a press and after a fuse. FirstInitialize
 * has to come first, since it hooks the buttons and takes the starting batch size from the lab
 * manager. A fuse converts through the lab manager at once and only then presents the reward.
 */
#include "game/menu/lab/FusionChamberGui.h"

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
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/catalysts/CatalystLabManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/RewardManagerGui.h"

namespace Kelvo {

KELVO_REGISTER(FusionCreateButtonGui);
KELVO_REGISTER(FusionChamberGui);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
constexpr float kHighlightSeconds = 0.2f;

// Without an image or a card definition the earlier sprite stays. An image that preserves aspect
// keeps its laid-out size; any other is resized to the sprite's own size, or the sprite would be
// stretched into the old rectangle.
void SetLookSprite(const Engine::Ref<Engine::Image>& image, const CatalystCard& catalyst) {
    if (!image || !catalyst.cardDefinition()) return;
    image->SetSprite(catalyst.cardDefinition()->cardLookSpriteName);
    if (!image->preserveAspect()) image->SetNativeSize();
}

// The list is emptied as well, so that it holds only the tweens of the latest animation.
void KillAll(std::vector<Engine::Tween>& tweens) {
    for (auto& tween : tweens)
        if (tween.IsActive()) tween.Kill();
    tweens.clear();
}
}  // namespace

void FusionCreateButtonGui::Describe(Engine::Type<FusionCreateButtonGui>& type) {
    type.Name("Kelvo::FusionCreateButtonGui")
        .Base<Engine::Component>()
        .Field("m_Button", &FusionCreateButtonGui::m_Button)
        .Field("m_Highlight", &FusionCreateButtonGui::m_Highlight)
        .Field("m_Text", &FusionCreateButtonGui::m_Text);
}

// Kept apart from Initialize, which runs at every fill, so that the click listener is not added
// anew each time.
void FusionCreateButtonGui::FirstInitialize(SelectAmount callback) {
    m_SelectAmount = std::move(callback);
    if (m_Button) m_Button->onClick.Add(this, &FusionCreateButtonGui::OnClicked);
}

void FusionCreateButtonGui::Initialize(int amount) {
    m_AmountNumber = amount;
    if (m_Text) m_Text->SetText(Format::Format(amount));
}

// The button's interactable flag is the only record of the selection: SetHighlight turns it off
// for the chosen amount. Without a button the answer is false.
bool FusionCreateButtonGui::selected() const { return m_Button && !m_Button->interactable(); }

// Compares the chamber's amount with the button's own, so the chamber can send the same number to
// both: with 10 selected, the button of 10 lights up and locks, while the button of 1 dims and
// unlocks. Initialize must have set the amount before.
void FusionCreateButtonGui::SetHighlight(int selectedAmount, bool animate) {
    // A fade still running would go on writing over the alpha and colour set below.
    StopTweens();
    const bool selected = selectedAmount == m_AmountNumber;
    if (m_Button) m_Button->SetInteractable(!selected);
    const float alpha = selected ? 1.f : 0.f;
    const Engine::Color color = selected ? KelvoColors::azure() : KelvoColors::whiteHalf();
    if (!animate) {
        if (m_Highlight) m_Highlight->SetAlpha(alpha);
        if (m_Text) m_Text->SetColor(color);
        return;
    }
    if (m_Highlight)
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_Highlight, alpha, kHighlightSeconds).SetUpdate(true));
    if (m_Text) {
        // The tween's closures hold this bare pointer, so the tween must not outlive the text;
        // OnDisable kills it.
        Engine::Text* text = m_Text.get();
        m_TweenList.push_back(Engine::Tween::To<Engine::Color>(
                                  text, [text] { return text->color(); },
                                  [text](const Engine::Color& value) { text->SetColor(value); }, color,
                                  kHighlightSeconds)
                                  .SetUpdate(true));
    }
}

void FusionCreateButtonGui::OnClicked() {
    if (m_SelectAmount) m_SelectAmount(m_AmountNumber);
}

void FusionCreateButtonGui::StopTweens() { KillAll(m_TweenList); }

void FusionCreateButtonGui::OnDisable() { StopTweens(); }

// The listener is bound to this component, so it has to go before the component does.
void FusionCreateButtonGui::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
    Engine::Component::OnDestroy();
}

void FusionChamberGui::Describe(Engine::Type<FusionChamberGui>& type) {
    type.Name("Kelvo::FusionChamberGui")
        .Base<Engine::Component>()
        .Field("m_Glow", &FusionChamberGui::m_Glow)
        .Field("m_ChamberCanvasGroup", &FusionChamberGui::m_ChamberCanvasGroup)
        .Field("m_EmptyPart", &FusionChamberGui::m_EmptyPart)
        .Field("m_CatalystName", &FusionChamberGui::m_CatalystName)
        .Field("m_CatalystIcon", &FusionChamberGui::m_CatalystIcon)
        .Field("m_CatalystNumber", &FusionChamberGui::m_CatalystNumber)
        .Field("m_BottomCanvasGroup", &FusionChamberGui::m_BottomCanvasGroup)
        .Field("m_OneCreateButton", &FusionChamberGui::m_OneCreateButton)
        .Field("m_MultipleCreateButton", &FusionChamberGui::m_MultipleCreateButton)
        .Field("m_FuseButton", &FusionChamberGui::m_FuseButton)
        .Field("m_FuseButtonRectTransform", &FusionChamberGui::m_FuseButtonRectTransform)
        .Field("m_FuseCatalystRectTransform", &FusionChamberGui::m_FuseCatalystRectTransform)
        .Field("m_FuseCatalystIcon", &FusionChamberGui::m_FuseCatalystIcon)
        .Field("m_FuseCatalystNumber", &FusionChamberGui::m_FuseCatalystNumber)
        .Field("m_FusePrice", &FusionChamberGui::m_FusePrice);
}

// The menu itself is not kept, only its reference to the reward dialog. Without a menu that
// reference stays empty and ShowRewards claims the reward itself.
void FusionChamberGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                 Engine::Ref<CatalystLabManager> catalystLabManager,
                                 Engine::Ref<RewardManagerGui> rewardManager,
                                 Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization.value);
    m_CatalystLabManager = std::move(catalystLabManager);
    m_RewardManager = std::move(rewardManager);
    m_GuiModule = std::move(guiModule);
    if (menu.value) m_RewardDialog = menu.value->Reference<RewardDialog>();
}

void FusionChamberGui::FirstInitialize() {
    auto select = [this](int amount) { OnAmountSelected(amount); };
    if (m_OneCreateButton) m_OneCreateButton->FirstInitialize(select);
    if (m_MultipleCreateButton) m_MultipleCreateButton->FirstInitialize(select);
    if (m_FuseButton) m_FuseButton->onClick.Add(this, &FusionChamberGui::OnFusePressed);
    // Starts on the left amount, which Fill also gives to m_OneCreateButton, so that button is the
    // one highlighted at first.
    m_SelectedAmount = m_CatalystLabManager->leftAmount();
}

// Null is a valid argument and means the empty state: the placeholder shows, and chamber and
// bottom vanish without a fade. With a catalyst the panel is filled before it is faded in, so no
// old contents appear.
void FusionChamberGui::Initialize(Engine::Ref<CatalystCard> selected) {
    m_SelectedCatalyst = std::move(selected);
    if (m_EmptyPart) m_EmptyPart->SetActive(!m_SelectedCatalyst);
    if (m_SelectedCatalyst) {
        Fill();
    } else {
        if (m_Glow) m_Glow->SetAlpha(0);
        if (m_ChamberCanvasGroup) m_ChamberCanvasGroup->SetAlpha(0);
        if (m_BottomCanvasGroup) {
            m_BottomCanvasGroup->SetAlpha(0);
            // Also marks the chamber as hidden: this flag is what makes the next catalyst fade it
            // in.
            m_BottomCanvasGroup->SetInteractable(false);
        }
    }
    if (m_SelectedCatalyst && m_BottomCanvasGroup && !m_BottomCanvasGroup->interactable()) ShowUp();
}

// Unlike Initialize this has no empty state, so the caller passes a real catalyst.
void FusionChamberGui::SelectCatalyst(Engine::Ref<CatalystCard> selected) {
    m_SelectedCatalyst = std::move(selected);
    if (m_EmptyPart) m_EmptyPart->SetActive(false);
    Fill();
    // With the chamber already up, another catalyst only changes its contents.
    if (m_BottomCanvasGroup && !m_BottomCanvasGroup->interactable()) ShowUp();
}

// The bottom takes input only once its fade completes. Picking another catalyst before that calls
// this again, which kills the running fades and starts new ones.
void FusionChamberGui::ShowUp() {
    StopTweens();
    if (m_Glow) m_TweenList.push_back(Engine::UiTweens::Fade(*m_Glow, kGlowAlpha, kShowSeconds).SetUpdate(true));
    if (m_ChamberCanvasGroup)
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_ChamberCanvasGroup, 1, kShowSeconds).SetUpdate(true));
    if (m_BottomCanvasGroup)
        m_TweenList.push_back(
            Engine::UiTweens::Fade(*m_BottomCanvasGroup, 1, kShowSeconds).SetUpdate(true).OnComplete([this] {
                m_BottomCanvasGroup->SetInteractable(true);
            }));
}

void FusionChamberGui::Fill() {
    if (!m_SelectedCatalyst) return;
    const CatalystCard& target = *m_SelectedCatalyst;
    // The glow keeps its present alpha, which ShowUp animates; a plain element colour would
    // overwrite it. An element of None leaves the colour as it was.
    if (m_Glow && target.element() != ElementType::None)
        m_Glow->SetColor(ElementTypeGui::GetColor(target.element()).WithAlpha(m_Glow->alpha()));
    if (m_CatalystName && m_Localization) m_CatalystName->SetText(target.GetWholeName(*m_Localization));
    SetLookSprite(m_CatalystIcon, target);
    if (m_CatalystNumber) m_CatalystNumber->SetText(Format::FormatRoman(target.tier()));
    if (m_OneCreateButton) m_OneCreateButton->Initialize(m_CatalystLabManager->leftAmount());
    if (m_MultipleCreateButton) m_MultipleCreateButton->Initialize(m_CatalystLabManager->rightAmount());
    // Comes after the buttons have their amounts, since the highlight compares with them. It is
    // not animated, because a new catalyst is no change of batch size.
    for (const auto& button : {m_OneCreateButton, m_MultipleCreateButton})
        if (button) button->SetHighlight(m_SelectedAmount, false);
    FillFusePart();
}

// Dereferences the selected catalyst, so each caller checks it first. The source may come back
// null; the tier number then keeps its text and canFuse refuses.
void FusionChamberGui::FillFusePart() {
    m_SourceCatalyst = m_CatalystLabManager->GetCatalystForFusion(*m_SelectedCatalyst);
    SetLookSprite(m_FuseCatalystIcon, *m_SelectedCatalyst);
    if (m_FuseCatalystNumber && m_SourceCatalyst)
        m_FuseCatalystNumber->SetText(Format::FormatRoman(m_SourceCatalyst->tier()));
    // The price counts source catalysts, by the ratio of the target's tier: at a ratio of 3, a
    // batch of 10 costs 30.
    m_Price = m_CatalystLabManager->GetConversionRatio(m_SelectedCatalyst->tier()) * m_SelectedAmount;
    if (m_FusePrice) m_FusePrice->SetText(Format::Format(m_Price));
    // The price and the catalyst it is paid in stand centred together.
    if (m_FusePrice && m_FuseCatalystRectTransform) {
        auto& price = m_FusePrice->rectTransform();
        const float priceWidth = m_FusePrice->preferredSize(0), iconWidth = m_FuseCatalystRectTransform->sizeDelta().x;
        // With centred pivots, a price 40 wide and an icon 25 wide make a total of 80: the price
        // is centred at -20 and spans -40 to 0, the icon is centred at 27.5 and spans 15 to 40.
        const float total = priceWidth + kPriceSpace + iconWidth;
        price.SetAnchoredPosition({-total / 2 + priceWidth / 2, price.anchoredPosition().y});
        m_FuseCatalystRectTransform->SetAnchoredPosition(
            {total / 2 - iconWidth / 2, m_FuseCatalystRectTransform->anchoredPosition().y});
    }
    if (m_FuseButton) m_FuseButton->SetInteractable(canFuse());
}

// Uses the source and price left by the last FillFusePart, but reads the count now. At a price of
// 30, a count of 30 is enough and 29 is not; a price below 1 is refused, so nothing is fused for
// free.
bool FusionChamberGui::canFuse() const {
    return m_SelectedCatalyst && m_SourceCatalyst && m_Price >= 1 && m_SourceCatalyst->count() >= m_Price;
}

// The amount is kept even while no catalyst is selected, and the next Fill uses it.
void FusionChamberGui::OnAmountSelected(int amount) {
    m_SelectedAmount = amount;
    for (const auto& button : {m_OneCreateButton, m_MultipleCreateButton})
        if (button) button->SetHighlight(m_SelectedAmount, true);
    if (m_SelectedCatalyst) FillFusePart();
}

void FusionChamberGui::OnFusePressed() {
    // The count is asked again at the press: a fuse made meanwhile, from a dialog above, may have spent it.
    if (m_SelectedCatalyst) FillFusePart();
    if (!canFuse()) return;
    auto reward =
        m_CatalystLabManager->ConvertCatalysts(*m_SourceCatalyst, m_Price, *m_SelectedCatalyst, m_SelectedAmount);
    // The conversion has spent source catalysts, so the button is judged again before another
    // press.
    FillFusePart();
    ShowRewards(std::move(reward)).Forget();
}

// The title falls back to the bare key without localization. Getting the dialog may suspend, so
// the conversion is already done by the time the reward shows.
Engine::Task<> FusionChamberGui::ShowRewards(Engine::Ref<GameReward> reward) {
    const std::string title =
        m_Localization ? m_Localization->Localize("ID_CatalystLabReward") : std::string("ID_CatalystLabReward");
    const auto dialog = m_RewardDialog ? co_await m_RewardDialog->GetValueAsync() : Engine::Ref<RewardDialog>();
    if (dialog) {
        dialog->ShowOnTop({std::move(reward)}, title);
        co_return;
    }
    // Without the dialog the fused catalysts are granted at once rather than lost.
    m_RewardManager->ClaimRewardsLocally();
    // The claim above settles what the manager held before; the new reward is then set and claimed
    // by itself.
    m_RewardManager->SetRewards({std::move(reward)}, title);
    m_RewardManager->ClaimRewardsLocally();
}

void FusionChamberGui::StopTweens() { KillAll(m_TweenList); }

// The completion callback of ShowUp uses this component, so no fade is left running once it is
// disabled.
void FusionChamberGui::OnDisable() { StopTweens(); }

// Only the fuse button is unhooked here; the two batch buttons remove their own listeners.
void FusionChamberGui::OnDestroy() {
    if (m_FuseButton) m_FuseButton->onClick.RemoveAll(this);
    Engine::Component::OnDestroy();
}

}  // namespace Kelvo
