/*
 * Fills one line of bonus text and pins it to the top edge of its parent. Initialize sets the
 * content, the alpha and the horizontal stretch; SetPosition then moves the line vertically, and
 * the owner calls both for each line it shows.
 */
#include "game/menu/shop/vip/VipBonusGuiLine.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/vip/VipGuiBonus.h"

namespace Kelvo {

KELVO_REGISTER(VipBonusGuiLine);

void VipBonusGuiLine::Describe(Engine::Type<VipBonusGuiLine>& type) {
    using L = VipBonusGuiLine;
    type.Name("Kelvo::VipBonusGuiLine")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &L::m_RectTransform)
        .Field("m_NewBonusPart", &L::m_NewBonusPart)
        .Field("m_NewBonusBackground", &L::m_NewBonusBackground)
        .Field("m_NewBonusText", &L::m_NewBonusText)
        .Field("m_BonusText", &L::m_BonusText);
}

void VipBonusGuiLine::Initialize(const VipGuiBonus& bonus, bool isCurrent, float alpha) {
    // A current record never carries the mark. With isFirst true, a future record moves the text's
    // left edge to 100 to clear the mark, while a current one puts it back to 0, which matters
    // because lines are reused.
    const bool marked = bonus.isFirst && !isCurrent;
    if (m_NewBonusPart) m_NewBonusPart->SetActive(marked);
    if (m_NewBonusBackground) m_NewBonusBackground->SetAlpha(alpha);
    if (m_NewBonusText) m_NewBonusText->SetAlpha(alpha);
    if (m_BonusText) {
        m_BonusText->SetText(isCurrent ? bonus.currentText() : bonus.text());
        m_BonusText->SetAlpha(alpha);
        if (auto rect = m_BonusText->GetComponent<Engine::RectTransform>())
            rect->SetOffsetMin({marked ? kMarkedTextLeft : 0, rect->offsetMin().y});
    }
    if (m_RectTransform) {
        // Stretches the line across the parent's full width at its top. The y offsets are read
        // back and kept, so only the horizontal edges change.
        m_RectTransform->SetAnchors({0, 1}, {1, 1});
        m_RectTransform->SetOffsetMin({0, m_RectTransform->offsetMin().y});
        m_RectTransform->SetOffsetMax({0, m_RectTransform->offsetMax().y});
    }
}

// Only y changes. As the line is anchored to the top, a more negative value puts it lower.
void VipBonusGuiLine::SetPosition(float positionY) {
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition({m_RectTransform->anchoredPosition().x, positionY});
}

}  // namespace Kelvo
