#include "game/menu/heroes/ascend/HeroAscendStarGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(HeroAscendStarGuiRecord);

void HeroAscendStarGuiRecord::Initialize(int state, bool isEvolvedStar, float frameDuration) {
    m_Dur = frameDuration;
    // The star being gained fades its glow in while the glow is still hidden, so that it shows once gained.
    m_ShowAscension = state <= 0;
    const char* sprite = state == 0 ? kStarAscendNext : state < 0 ? kStarAscend : isEvolvedStar ? kStar : kStarGray;
    SetStar(sprite, state < 0 ? m_AscendSize : m_TierSize);
    ShowEffect(state < 0);
}

void HeroAscendStarGuiRecord::OnGained() {
    SetStar(kStarAscend, m_AscendSize);
    if (!m_EffectStarIcon) return;
    m_EffectStarIcon->SetAlpha(m_EffectStarIconAlpha);
    ShowEffect(true);
}

}  // namespace Kelvo
