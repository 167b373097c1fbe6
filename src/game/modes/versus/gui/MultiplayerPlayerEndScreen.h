#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {
class DialogCache;
class Hero;
class HeroManager;
class MultiplayerRestingDialog;
}  // namespace Kelvo

namespace Kelvo::PVP {

class INetworkedPlayer;
class MultiplayerOverlayDogTags;
class PlayerLobbyData;

/// One side of the versus end screen: winner or runner-up, the player's name and level, the winner's time or
/// the zombies the loser had left, and the three heroes the player brought. On the local side each hero also shows
/// its dog tags, and a hero with none left leads to the dialog that tells it rests.
class MultiplayerPlayerEndScreen : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerPlayerEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    void Initialize(bool isYou, bool isWin, const Engine::Ref<INetworkedPlayer>& player, int32_t seconds);
    const Engine::Ref<Engine::CanvasGroup>& canvasGroup() const { return m_CanvasGroup; }
    /// The roster hero of each card, none where the player brought none or it is not in this game's roster.
    const std::vector<Engine::Ref<Hero>>& heroes() const { return m_ShownHeroes; }
    /// Hero card `i` leads to the resting dialog.
    bool isRestingButtonShown(size_t i) const;
    /// Gives the dog tags back to the pool.
    void BeforeHide();

    /// The minutes and seconds of a time, two digits each.
    static std::string Countdown(int32_t seconds);

private:
    void OnDestroy() override;
    std::string Text(const char* id) const;
    /// The team's portraits, and its names with their power.
    void ShowHeroes(const Engine::Ref<PlayerLobbyData>& data);
    /// The local side's dog tags and resting buttons; the opponent's side shows neither.
    void ShowDogTags(bool isYou);
    void ConnectRestingButtons();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_ResultIcon;
    Engine::Ref<Engine::Text> m_ResultLabel;
    Engine::Ref<Engine::Text> m_ResultValue;
    Engine::Ref<Engine::Text> m_Heroes;
    std::vector<Engine::Ref<Engine::Image>> m_HeroImages;
    std::vector<Engine::Ref<MultiplayerOverlayDogTags>> m_HeroDogTags;
    std::vector<Engine::Ref<Engine::Button>> m_RestingButtons;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<MultiplayerRestingDialog>> m_RestingDialog;
    std::vector<Engine::Ref<Hero>> m_ShownHeroes;
    bool m_Connected = false;
};

}  // namespace Kelvo::PVP
