#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"
#include "game/modes/versus/gui/VersusRewardCard.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class Transform;
class Text;
class UiParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class GameReward;
class Hero;
class HeroBigTextureManager;
class HeroManager;
class MultiplayerHeroEndScreen;
class RewardCardGui;
class Sunburst;
}  // namespace Kelvo

namespace Kelvo::PVP {

class INetworkedPlayer;
class PlayerLobbyData;

/// One side of the versus end screen: winner or runner-up, the player's name and level, a large picture of the
/// player's portrait hero (in a sunburst for the winner, dimmed for the runner-up), the winner's time or the zombies
/// the loser had left, and the three heroes the player brought. On the local side each hero also shows its dog
/// tags, and a hero with none left leads to the dialog that tells it rests.
class MultiplayerPlayerEndScreen : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerPlayerEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> bigTextures = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {});

    void Initialize(bool isYou, bool isWin, const Engine::Ref<INetworkedPlayer>& player, int32_t seconds);
    /// The look before the sequence: every part of the panel transparent, each where its entrance starts from.
    void HideEverything();
    /// Plays the panel's entrance, `delay` frames (of 1/60 s) after it is called; the opponent's side follows the
    /// local one.
    void StartAnimations(float delay);
    /// Ends the entrance at once, every part in its place.
    void StopAnimations();
    /// What the match paid, on the local side only: after a ranked match (`trophies` given) its tokens and the
    /// trophies it moved, after an unranked one a card of the tokens. The opponent's side shows no reward.
    void SetReward(const Engine::Ref<GameReward>& reward, std::optional<int32_t> trophies);
    /// Gives the hero cards' dog tags and the reward card back to the pool.
    void BeforeHide();

    /// The minutes and seconds of a time, two digits each.
    static std::string Countdown(int32_t seconds);

private:
    std::string Text(const char* id) const;
    void SetWinLose(bool isWin);
    /// The winner's result line: the match time as minutes and seconds.
    void SetTime(int32_t seconds);
    /// The loser's result line: the zombies it still had to kill, at least one.
    void SetZombies(int32_t remainingKills);
    void SetResultLine(const char* icon, const char* label, const std::string& value);
    /// Each part at its final alpha (or transparent), at rest and at full size.
    void ShowParts(bool shown);
    void StartTopAnimations(float d);
    void StartBigHeroImageAnimations(float d);
    /// The winner's three hexagons swell out from the portrait one after the other.
    void StartHexAnimations(float d);
    /// The hexagons at rest: half seen and swollen on the winner's side once entered, unseen otherwise.
    void ShowHexagons(bool entered);
    /// The shown result line enters: the winner's time or the loser's zombies left, of either side.
    void StartResultAnimations(float d);
    /// The local winner's time label lands with a spring; the other three lines slide in plainly.
    void StartYouWinAnimations(float d) { StartResultLineAnimations(d, Engine::Ease::OutBack); }
    void StartEnemyWinAnimations(float d) { StartResultLineAnimations(d, Engine::Ease::OutCubic); }
    void StartYouLooseAnimations(float d) { StartResultLineAnimations(d, Engine::Ease::OutCubic); }
    void StartEnemyLooseAnimations(float d) { StartResultLineAnimations(d, Engine::Ease::OutCubic); }
    void StartResultLineAnimations(float d, Engine::Ease labelEase);
    /// The local side's reward swells into place.
    void StartRewardAnimations(float d);
    void StartCardAnimations(float d);
    void Fade(const Engine::Ref<Engine::CanvasGroup>& group, float alpha, float frames, float at);
    void Fade(const Engine::Ref<Engine::Graphic>& graphic, float alpha, float frames, float at);
    /// Moves a part from its rest shifted by `offset` back to its rest.
    void MoveFrom(Engine::Graphic& part, Engine::Vector2 offset, float frames, float at,
                  Engine::Ease ease = Engine::Ease::OutCubic);
    void ScaleFrom(Engine::Transform& part, float scale, float frames, float at);
    std::vector<Engine::Graphic*> MovingParts() const;
    std::vector<Engine::Transform*> ScalingParts() const;
    /// The portrait hero large, and each card with the hero the player published; dog tags on the local side only.
    void ShowHeroes(const PlayerLobbyData* data, bool isYou);
    /// The portrait hero's big picture, large and beside the name with its face in the frame, each loaded in the
    /// background over its placeholder.
    void ShowPortrait(const Engine::Ref<Hero>& portrait);
    void UnloadPortrait();
    /// The reward card under its parent, rented from the pool when there is none yet.
    void ReleaseRewardCard();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::RectTransform> m_IconPart;
    Engine::Ref<Engine::RawImage> m_PlayerIcon;
    Engine::Ref<Engine::GameObject> m_PlayerIconLoading;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_ResultIcon;
    Engine::Ref<Engine::Text> m_ResultLabel;
    Engine::Ref<Engine::Text> m_ResultValue;
    Engine::Ref<Engine::CanvasGroup> m_PlayerNamePart;
    Engine::Ref<Engine::RawImage> m_BigHeroIcon;
    Engine::Ref<Engine::GameObject> m_BigHeroLoading;
    Engine::Ref<Engine::CanvasGroup> m_BigHeroCanvasGroup;
    Engine::Ref<Sunburst> m_WinSunburst;
    Engine::Ref<Engine::CanvasGroup> m_WinSunburstCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_LoseGlow;
    Engine::Ref<Engine::UiParticles> m_WinParticleSystem;
    Engine::Ref<Engine::UiParticles> m_WinExplosionParticleSystem;
    Engine::Ref<Engine::Image> m_OuterHex;
    Engine::Ref<Engine::Image> m_FilledHex;
    Engine::Ref<Engine::Image> m_InnerHex;
    Engine::Ref<Engine::CanvasGroup> m_RewardCanvasGroup;
    std::vector<Engine::Ref<MultiplayerHeroEndScreen>> m_Heroes;
    Engine::Ref<Engine::Text> m_RewardTitle;
    Engine::Ref<Engine::RectTransform> m_RewardParent;
    Engine::Ref<Engine::GameObject> m_RankedRewardParent;
    Engine::Ref<Engine::Text> m_TokenRewardText;
    Engine::Ref<Engine::Text> m_TrophyRewardText;
    VersusRewardCard m_Reward;
    std::vector<Engine::Tween> m_IntroTweens;
    /// Where the moving parts rest, taken the first time they are hidden.
    std::vector<std::pair<Engine::Ref<Engine::RectTransform>, Engine::Vector2>> m_RestPositions;
    bool m_IsWin = false;
    bool m_IsYou = false;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    HeroBigPicture m_LoadedTexture;
    HeroBigPicture m_BigLoadedTexture;
};

}  // namespace Kelvo::PVP
