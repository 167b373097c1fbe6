/*
 * Fills one pooled row from a ShortcutLocation and keeps its countdown current. Initialize stores
 * the place and the click callback, copies the place's look onto the widgets, lays out the time
 * column and binds the button. From then on Update rewrites the time text when its leading number
 * changes, and a press passes the stored place to the callback. Disabling the row drops its button
 * listeners, so it needs another Initialize before it reacts to presses again. Widgets are tested
 * for null before use, so a row may lack some of them.
 */
#include "game/menu/shortcuts/ShortcutLocationButtonGUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

KELVO_REGISTER(ShortcutLocationButtonGUI);

void ShortcutLocationButtonGUI::Describe(Engine::Type<ShortcutLocationButtonGUI>& type) {
    type.Name("Kelvo::ShortcutLocationButtonGUI")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &ShortcutLocationButtonGUI::m_CanvasGroup)
        .Field("m_Button", &ShortcutLocationButtonGUI::m_Button)
        .Field("m_TutorialClickTransform", &ShortcutLocationButtonGUI::m_TutorialClickTransform)
        .Field("m_IconGlow", &ShortcutLocationButtonGUI::m_IconGlow)
        .Field("m_IconBackground", &ShortcutLocationButtonGUI::m_IconBackground)
        .Field("m_FactionIcon", &ShortcutLocationButtonGUI::m_FactionIcon)
        .Field("m_IconText", &ShortcutLocationButtonGUI::m_IconText)
        .Field("m_ButtonMainText", &ShortcutLocationButtonGUI::m_ButtonMainText)
        .Field("m_TimeText", &ShortcutLocationButtonGUI::m_TimeText)
        .Field("m_AmountPanel", &ShortcutLocationButtonGUI::m_AmountPanel)
        .Field("m_AmountText", &ShortcutLocationButtonGUI::m_AmountText)
        .Field("m_ClickButtonImage", &ShortcutLocationButtonGUI::m_ClickButtonImage)
        .Field("m_LockedButtonImage", &ShortcutLocationButtonGUI::m_LockedButtonImage);
}

void ShortcutLocationButtonGUI::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

// Every state that can differ between places is written in both directions, on and off, because
// the row may still show the place it held before. With a null location the new references are
// stored but the widgets stay as they were; Update and OnClicked also test for that case.
void ShortcutLocationButtonGUI::Initialize(Engine::Ref<ShortcutLocation> location, ShortcutLocationClick click) {
    m_ShortcutLocation = std::move(location);
    m_ShortcutLocationClick = std::move(click);
    if (!m_ShortcutLocation) return;
    const ShortcutLocation& shown = *m_ShortcutLocation;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(shown.fullAlpha() ? 1.f : 0.5f);
    // A row with the lock mark stays pressable too, so its press still reaches the callback.
    if (m_Button) m_Button->SetInteractable(true);
    if (m_IconGlow) m_IconGlow->SetColor(shown.glowColor());
    if (m_IconBackground) {
        m_IconBackground->SetSprite(shown.spriteName());
        m_IconBackground->SetNativeSize();
        m_IconBackground->SetColor(shown.iconColor());
    }
    if (m_FactionIcon) {
        m_FactionIcon->gameObject().SetActive(shown.hasFactionIcon());
        if (shown.hasFactionIcon()) {
            m_FactionIcon->SetSprite(shown.factionIconSpriteName());
            m_FactionIcon->SetNativeSize();
        }
    }
    if (m_IconText) m_IconText->SetText(shown.iconText());
    if (m_ButtonMainText && m_Localization)
        if (auto title = shown.Title(*m_Localization)) m_ButtonMainText->SetText(*title);
    LayOutTime();
    if (m_AmountPanel) m_AmountPanel->SetActive(shown.hasAmountText());
    if (m_AmountText && shown.hasAmountText()) m_AmountText->SetText(shown.amountText());
    if (m_ClickButtonImage) m_ClickButtonImage->SetActive(shown.showClick());
    if (m_LockedButtonImage) m_LockedButtonImage->SetActive(shown.showLock());
    if (!m_Button) return;
    // A live row drawn again for a refreshed list keeps one binding.
    m_Button->onClick.Remove(this, &ShortcutLocationButtonGUI::OnClicked);
    m_Button->onClick.Add(this, &ShortcutLocationButtonGUI::OnClicked);
}

// Needs a non-null m_ShortcutLocation, which Initialize checks first. Offsets count from the
// right, so they are negative. With an amount and a time, x is -238 and the title ends at -238 -
// 140 - 22 = -400; with a time alone it ends at -134 - 140 - 22 = -296. Without a time the title
// runs on to x itself.
void ShortcutLocationButtonGUI::LayOutTime() {
    const ShortcutLocation& shown = *m_ShortcutLocation;
    const float x = shown.hasAmountText() ? kTimeXWithAmount : kTimeX;
    auto setTitleEnd = [this](float right) {
        if (!m_ButtonMainText) return;
        auto& rect = m_ButtonMainText->rectTransform();
        rect.SetOffsetMax({right, rect.offsetMax().y});
    };
    if (shown.hasExpireTime()) {
        if (m_TimeText) {
            auto& rect = m_TimeText->rectTransform();
            rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
        }
        setTitleEnd(x - kTimeWidth - kTimeGap);
        // Forced, because m_ShownTime may hold the number of the previous place: if both show 3,
        // an unforced call would leave the old text standing.
        WriteTime(shown.remainingSeconds(), true);
        return;
    }
    setTitleEnd(x);
    if (m_TimeText) m_TimeText->SetText({});
}

// Compares only the whole count of the relevant unit, which spares formatting and localizing on
// each frame. With a unit of 60, 150 seconds gives 2 and nothing is rewritten until 119 seconds
// gives 1. The unit test also prevents a division by zero.
void ShortcutLocationButtonGUI::WriteTime(int seconds, bool forced) {
    const int unit = Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    const int shown = unit > 0 ? seconds / unit : seconds;
    if (!forced && shown == m_ShownTime) return;
    m_ShownTime = shown;
    if (!m_TimeText || !m_Localization) return;
    m_TimeText->SetText(
        m_Localization->LocalizeFormat(m_ShortcutLocation->timeLocalizationId(),
                                       {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *m_Localization)}));
}

void ShortcutLocationButtonGUI::Update() {
    if (m_ShortcutLocation && m_ShortcutLocation->hasExpireTime())
        WriteTime(m_ShortcutLocation->remainingSeconds(), false);
}

void ShortcutLocationButtonGUI::OnClicked() {
    if (m_ShortcutLocationClick && m_ShortcutLocation) m_ShortcutLocationClick(m_ShortcutLocation);
}

void ShortcutLocationButtonGUI::OnDisable() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
