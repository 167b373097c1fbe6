/*
 * Places one element icon in its row and plays its flash, a fade with a scale tween beside it.
 * Both tweens are kept in members so StopTweens can end them and put the flash back to transparent
 * at full size, which happens before each setup and each replay.
 */
#include "game/modes/campaign/records/BoostedElementRecordGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundEntry.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/campaign/records/FlashTween.h"

namespace Kelvo {

KELVO_REGISTER(BoostedElementRecordGui);

void BoostedElementRecordGui::Initialize(int index, int count, std::pair<float, ElementType> data) {
    StopTweens();
    m_Element = data.second;
    if (m_EnemyType) {
        // A value of 0 or less hides the icon, and its sprite is then left as it was.
        m_EnemyType->gameObject().SetActive(data.first > 0);
        if (data.first > 0) m_EnemyType->SetSprite(ElementTypeGui::GetIconSpriteName(data.second));
    }
    // Three records sit at -100, 0 and 100; two sit at -50 and 50.
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition({PositionX(index, count), 0});
}

void BoostedElementRecordGui::Animate(float delay) {
    StopTweens();
    if (!m_Flash) return;
    Engine::Ref<Engine::Image> flash = m_Flash;
    // The element's flash also grows past full size and back while it fades.
    PlayFlash(this, flash, delay, m_FlashTween, [this, flash] {
        // The scale starts from 0 on each flash, since the tween reads its start from
        // m_FlashScale.
        m_FlashScale = 0;
        m_ScaleTween = Engine::Tween::To(
                           this, [this] { return m_FlashScale; },
                           [this, flash](float value) {
                               m_FlashScale = value;
                               if (flash) flash->transform().SetLocalScale({value, value, 1});
                           },
                           1.0f, 0.5f)
                           .SetEase(m_FlashScaleCurve)
                           .SetUpdate(true);
    });
}

void BoostedElementRecordGui::StopTweens() {
    if (m_FlashTween) m_FlashTween.Kill();
    if (m_ScaleTween) m_ScaleTween.Kill();
    m_FlashTween = {};
    m_ScaleTween = {};
    if (!m_Flash) return;
    m_Flash->SetAlpha(0);
    m_Flash->transform().SetLocalScale({1, 1, 1});
}

}  // namespace Kelvo
