#pragma once
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class DialogCache;
class Hero;
class HeroInformationGui;
class HeroLockedGui;
class HeroLookGui;
class HeroManager;
class HeroPowerGui;
class HeroSkillUpgradeGui;
class HeroSlotGui;
class HeroUpgradeScreen;
class IItem;
class ShortcutLocationManager;

/// A preview of one hero opened from outside the hero screens: its look, information, power, passive skill and
/// three items, the locked panel of a hero not yet owned, and a way to its full upgrade screen.
class HeroFullDetailDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HeroFullDetailDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    static constexpr float kLockedHeight = 1665, kOwnedHeight = 1615, kButtonHeight = 188;
    static constexpr float kLockedTop = -651, kOwnedTop = -506;
    /// Weapon first, then of armour and ability the one that unlocks at the lower tier; ability first on a tie.
    static std::vector<Engine::Ref<IItem>> SlotItems(const Hero& hero);

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void OnGoToClicked();
    Engine::Task<> GoToUpgradeScreen(Engine::Ref<Hero> hero);
    void OnClose();

    Engine::Ref<Engine::RectTransform> m_DialogRectTransform;
    Engine::Ref<Engine::RectTransform> m_MiddleRectTransform;
    Engine::Ref<HeroLookGui> m_HeroLookGui;
    Engine::Ref<HeroLockedGui> m_HeroLockedGui;
    Engine::Ref<HeroInformationGui> m_HeroInformationGui;
    Engine::Ref<HeroPowerGui> m_HeroPowerGui;
    Engine::Ref<HeroSkillUpgradeGui> m_PassiveSkillGui;
    std::vector<Engine::Ref<HeroSlotGui>> m_Slots;
    Engine::Ref<Engine::Button> m_FullDetailsButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroUpgradeScreen>> m_HeroUpgradeScreen;
};

}  // namespace Kelvo
