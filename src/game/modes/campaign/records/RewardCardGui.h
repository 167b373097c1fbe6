#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/menu/rewards/RewardDetails.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CatalystSmallCardSimplified;
class DialogCache;
class GameReward;
class GameRewardNanoBot;
class HeroSmallCardSimplified;
class ItemSmallCardSimplified;

/// The reward card: one widget that shows any reward the game gives, with its picture, its amount or range, a
/// first-time mark, and for a hero card that completes a locked hero the "unlock" caption.
class RewardCardGui : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardCardGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Shows a reward; `receivedRewards` are the rewards just received (end screens), none from a dialog.
    void Initialize(const Engine::Ref<GameReward>& reward,
                    const std::vector<Engine::Ref<GameReward>>* receivedRewards = nullptr);
    void BeforeHide();
    void TutorialSetButton(bool enableClick);

    /// The picture of a reward that is not a card (a nanobot's from the menu atlas, the rest from the card atlas); the
    /// soft-currency picture for a kind without one.
    static std::string PictureOf(const GameReward& reward);
    /// Whether a hero card reward completes its locked hero: owned cards plus the reward's least amount.
    static bool CompletesHero(int32_t ownedCards, int32_t minReceiveAmount, int32_t cardsForUnlock) {
        return ownedCards + minReceiveAmount >= cardsForUnlock;
    }
    const Engine::Ref<GameReward>& reward() const { return m_GameReward; }

private:
    void OnDestroy() override { BeforeHide(); }
    void OnButtonClicked();
    void ShowParts(const GameReward& reward, bool isCard);
    std::string AmountText(const GameReward& reward) const;
    void DrawCard(const GameReward& reward);
    void DrawPicture(const std::string& sprite);
    void DrawNanobotTexts(const GameRewardNanoBot& nanobot);
    void DrawEmpty();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::GameObject> m_NewHeroPart;
    Engine::Ref<Engine::GameObject> m_FirstTimePart;
    Engine::Ref<ItemSmallCardSimplified> m_CardItemSmallCard;
    Engine::Ref<CatalystSmallCardSimplified> m_CardCatalystSmallCard;
    Engine::Ref<HeroSmallCardSimplified> m_CardHeroSmallCard;
    Engine::Ref<Engine::Text> m_HeroUnlockText;
    Engine::Ref<Engine::GameObject> m_ItemPart;
    Engine::Ref<Engine::Image> m_ItemLook;
    Engine::Ref<Engine::Image> m_FactionImage;
    Engine::Ref<Engine::Text> m_PlayerXpText;
    Engine::Ref<Engine::Text> m_AllianceXpText;
    Engine::Ref<Engine::Text> m_NanobotNumberText;
    Engine::Ref<Engine::Text> m_NanobotXpText;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Text> m_Amount;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DialogCache> m_DialogCache;
    RewardDetails m_Details;
    Engine::Ref<GameReward> m_GameReward;
    bool m_ButtonInitialized = false;
};

}  // namespace Kelvo
