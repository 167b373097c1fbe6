#pragma once
#include <vector>

#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/heroes/detail/HeroUserButtonGUI.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Kelvo {

class CatalystCardSimplified;
class DialogCache;
class GameRewardCard;
class Hero;
class HeroFullDetailDialog;
class HeroManager;
class HeroSmallCardSimplified;
class ItemCardSimplified;

/// One hero that needs the card for its next upgrade, with its card progress; a tap shows the hero.
class UseCardHeroUserGUI : public HeroUserButtonGUI {
public:
    static void Describe(Engine::Type<UseCardHeroUserGUI>& type);

    /// No hero hides the row.
    void Initialize(Engine::Ref<Hero> hero, const GameRewardCard* gameRewardCard, bool ignoreCardAmount);

private:
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Image> m_CardProgressBar;
    Engine::Ref<Engine::GameObject> m_RedNotificationDot;
};

/// Explains an item or catalyst card: the card, how many the player owns, what such cards are for, and the heroes
/// that need it next. It changes nothing.
class UseCardDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<UseCardDialog>& type);
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<DialogCache> dialogCache);

    /// The cards the player owns, with the reward's own unless it was claimed or is to be left out.
    static int OwnedAmount(int owned, const GameRewardCard& reward, bool ignoreCardAmount);
    const std::vector<Engine::Ref<UseCardHeroUserGUI>>& heroUsers() const { return m_HeroUsers; }

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

private:
    void ShowUsers(std::vector<Engine::Ref<Hero>> heroes, const char* emptyTextId);
    void OnClose();

    Engine::Ref<Engine::Text> m_MainTitleText;
    Engine::Ref<ItemCardSimplified> m_ItemCardSimplified;
    Engine::Ref<CatalystCardSimplified> m_CatalystCardSimplified;
    Engine::Ref<Engine::Text> m_OwnedAmountText;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Text> m_EmptyUsersText;
    Engine::Ref<Engine::Button> m_CloseDialog;
    std::vector<Engine::Ref<UseCardHeroUserGUI>> m_HeroUsers;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<GameRewardCard> m_GameRewardCard;
    bool m_IgnoreCardAmount = false;
};

}  // namespace Kelvo
