#pragma once
#include "engine/core/Ref.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"

namespace Kelvo {

class MultiplayerRestingDialog;

/// The hero selection of the versus lobby: the three-hero modes' overlay, whose cards carry the heroes' dog tags
/// and where a hero with none left rests; choosing it tells until when.
class MultiplayerHeroSelectOverlayGUI : public MissionHeroSelectOverlayGUI {
public:
    static void Describe(Engine::Type<MultiplayerHeroSelectOverlayGUI>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

protected:
    bool ModeRefuses(const Hero& hero) const override;
    void ExplainModeRefusal(const Engine::Ref<Hero>& hero) override;
    /// The versus cards, which carry the hero's dog tags.
    Engine::Ref<MissionOverlayHeroGui> RentRecord() override;

private:
    Engine::Ref<Tarnwick::Core::GUIReference<MultiplayerRestingDialog>> m_RestingDialog;
};

}  // namespace Kelvo
