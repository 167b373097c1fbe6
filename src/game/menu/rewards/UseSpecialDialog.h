#pragma once
#include <string>
#include <vector>

#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/chrome/CountdownText.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

namespace Alliances {
class AllianceManager;
}  // namespace Alliances

class DialogCache;
class EnergyManager;
class EventCycleManager;
class GameReward;
class HeroSkillPointsManager;
class NanobotManager;
class PlayerDetailManager;
class VipManager;
class Wallet;

/// Explains a reward that is no card (a currency, ticket, token, pack or nanobot): its name, picture and
/// description and how much the player has. It changes nothing.
/// The event tokens are named after the running cycle's faction or theme, the month's with the faction beside it.
/// Event tokens also count down to their cycle's end, when what is left of them turns into bucks.
class UseSpecialDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<UseSpecialDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Ref<DialogCache> dialogCache, Engine::Ref<Wallet> wallet,
                   Engine::Optional<Engine::Ref<HeroSkillPointsManager>> skillPoints,
                   Engine::Optional<Engine::Ref<EnergyManager>> energy,
                   Engine::Optional<Engine::Ref<NanobotManager>> nanobots,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetails,
                   Engine::Optional<Engine::Ref<VipManager>> vip,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances = {},
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager = {});

    /// The owned count that the dialog writes for the reward, or none for a kind without one.
    std::optional<int> OwnedAmount(const GameReward& reward) const;
    /// The owned line: the count, or the level progress of experience, alliance experience and VIP points; empty for a
    /// kind without one.
    std::string OwnedLine(const GameReward& reward) const;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Update() override;
    void OnClose();
    /// Sets the expiry line up for the tokens of the reward's cycle; false for another reward or without the cycle.
    bool SetUpExpiry(RewardType type);
    /// Seconds till the shown tokens' cycle ends.
    int32_t ExpiryRemaining() const;
    /// The alliance's experience in its level against the level's, its whole experience at the last level; empty
    /// outside an alliance.
    std::string AllianceExperienceLine() const;

    Engine::Ref<Engine::Text> m_FindTitleText;
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_NanobotText;
    Engine::Ref<Engine::Text> m_AmountText;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Text> m_TimerText;
    Engine::Ref<Engine::RawImage> m_IconImage;
    Engine::Ref<Engine::Image> m_FactionImage;
    Engine::Ref<Engine::Button> m_CloseDialog;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<HeroSkillPointsManager> m_SkillPoints;
    Engine::Ref<EnergyManager> m_Energy;
    Engine::Ref<NanobotManager> m_Nanobots;
    Engine::Ref<PlayerDetailManager> m_PlayerDetails;
    Engine::Ref<VipManager> m_Vip;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    std::string m_LoadedTexture;
    CountdownText m_ShownTime;
    std::vector<std::string> m_ExpiryArguments;
    std::string m_TimeLocalizationId;
    bool m_IsPrimaryCycle = false;
};

}  // namespace Kelvo
