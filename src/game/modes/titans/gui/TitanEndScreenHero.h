#pragma once
#include <cstdint>

#include "game/modes/campaign/records/EndScreenHeroRecord.h"
#include "game/modes/titans/gui/TitanStaminaRow.h"

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class TitanHeroScaredDialog;

/// One hero of the titan end screen: the hero's card, class and power, and the titan stamina the hero went into the
/// fight with; the sequence empties the pip the fight took, and a hero left with none fades into the scared look,
/// whose tap opens the scared dialog.
class TitanEndScreenHero : public EndScreenHeroRecord {
public:
    static void Describe(Engine::Type<TitanEndScreenHero>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    int32_t staminaShown() const { return m_Stamina.lit(); }

private:
    Engine::Ref<Tarnwick::Core::GUIDialog> heroDialog() const override;
    bool isOutOfStamina(const Hero& hero) const override;
    void ShowStaminaBeforeSpend(const Hero& hero) override;
    void ShowStaminaNow(const Engine::Ref<Hero>& hero) override;
    size_t pipCount() const override { return m_Stamina.size(); }
    void AnimatePip(size_t index, float delay, float dur) override { m_Stamina.pip(index)->Animate(delay, dur); }
    void StopPip(size_t index) override { m_Stamina.pip(index)->StopAnimations(); }
    void ClearStamina() override { m_Stamina.Clear(); }
    void ShowStamina(int32_t stamina, int32_t maximum);

    Engine::Ref<Tarnwick::Core::GUIReference<TitanHeroScaredDialog>> m_ScaredDialog;
    TitanStaminaRow m_Stamina;
};

}  // namespace Kelvo
