#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/GuiServiceNames.h"

namespace Kelvo {

class DialogCache;
class Hero;
class HeroSmallCardSimplified;
class SearchForItem;
class ShortcutLocationManager;

/// One hero a bonus grants cards of: its small card, the cards given, whether they unlock it, and the progress of
/// a running search for its cards. A tap opens the hero's details.
class BonusCrateHeroRewardGui : public Engine::Component {
public:
    static void Describe(Engine::Type<BonusCrateHeroRewardGui>& type);
    void Construct(Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<Hero> hero, int32_t amount);
    void BeforeHide();

    struct Progress {
        int32_t current = 0;
        /// Below 1 when the search is for no hero's own cards.
        int32_t needed = -1;
    };
    /// How far a search for a hero's own cards has come: to unlock it, to ascend it at its top tier, else to its
    /// next tier.
    static Progress ProgressOf(const SearchForItem& search);
    /// A locked hero whom the given cards would unlock.
    static bool Unlocks(const Hero& hero, int32_t amount);

private:
    void InitializeSearch();
    void OnClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::GameObject> m_NewHeroPart;
    Engine::Ref<HeroSmallCardSimplified> m_CardHeroSmallCard;
    Engine::Ref<Engine::Text> m_HeroUnlockText;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Text> m_Amount;

    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Hero> m_Hero;
    bool m_ButtonInitialized = false;
};

}  // namespace Kelvo
