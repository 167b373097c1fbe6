#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorialToMission.h"

namespace Kelvo {

class CampaignEndScreen;

/// On the third campaign mission's end screen, once its rewards have shown: the first card reward is framed under
/// the guide's line, a tap closes the frame after a moment, and the pointer frames CONTINUE, which leads to the
/// game modes while the step runs. A player who has won that mission before and is elsewhere passes at once.
class GuiTutorialReceivingItemCard : public GuiTutorialToMission {
public:
    static void Describe(Engine::Type<GuiTutorialReceivingItemCard>& type) {
        type.Name("Kelvo::GuiTutorialReceivingItemCard").Base<GuiTutorialToMission>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    std::string m_Id() const override;

private:
    Engine::Task<> Script() override;
    Engine::Task<> HighlightItemCardAsync(Engine::Ref<CampaignEndScreen> end);
    Engine::Task<> ContinueClickHighlightAsync(Engine::Ref<CampaignEndScreen> end);
    bool MissionFinished() const;

    Engine::Ref<Tarnwick::Core::GUIReference<CampaignEndScreen>> m_EndScreen;
};

}  // namespace Kelvo
