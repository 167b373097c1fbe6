/*
 * Fits three background pieces to a title by measuring the text after it is set and changing
 * widths alone, so heights stay as laid out.
 */
#include "game/menu/widgets/TitleWithBackgroundGUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kelvo {

KELVO_REGISTER(TitleWithBackgroundGUI);

namespace {
void SetWidth(const Engine::Ref<Engine::Image>& image, float width) {
    if (!image) return;
    auto rect = image->GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}
}  // namespace

void TitleWithBackgroundGUI::SetTitle(std::string title) {
    if (!m_TitleText) return;
    m_TitleText->SetText(std::move(title));
    const float width = m_TitleText->preferredWidth() + kPadding;
    SetWidth(m_MiddleTitleBackground, width);
    // A text 200 wide gives a width of 260: the middle piece gets 260 and each side piece a size
    // delta of -130.
    SetWidth(m_LeftTitleBackground, -width / 2);
    SetWidth(m_RightTitleBackground, -width / 2);
}

}  // namespace Kelvo
