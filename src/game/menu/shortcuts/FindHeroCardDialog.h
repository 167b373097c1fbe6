#pragma once
#include <string>

#include "engine/tween/Tween.h"
#include "game/menu/shortcuts/FindCardDialog.h"

namespace Kelvo {

class Hero;
class HeroCardSimplified;

/// Where to find the shown hero's own cards: to unlock it, to reach its next tier, or, at its top tier, to turn
/// into catalysts.
class FindHeroCardDialog : public FindCardDialog {
public:
    static void Describe(Engine::Type<FindHeroCardDialog>& type);
    const std::string& cardId() const { return m_CardId; }

protected:
    void Initialize() override;
    void OnDisable() override;
    void SetSearching() override;

private:
    void InitializeTopTier(const Hero& hero);
    void AnimateArrow(bool animate);

    Engine::Ref<Engine::Text> m_FindHeroText;
    Engine::Ref<HeroCardSimplified> m_HeroCardSimplified;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Image> m_CardProgressBar;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Image> m_UpgradeArrow;
    Engine::Ref<Engine::GameObject> m_CatalystPart;
    Engine::Ref<Engine::Image> m_CatalystImage;
    Engine::Ref<Engine::Text> m_CatalystNumber;

    std::string m_CardId;
    Engine::Ref<Hero> m_Hero;
    Engine::Tween m_ArrowTween;
};

}  // namespace Kelvo
