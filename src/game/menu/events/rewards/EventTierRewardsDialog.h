#pragma once
#include <vector>

#include "game/menu/events/EventListDialogBase.h"

namespace Kelvo {

namespace RegularEvents {
class EventTier;
}

/// Every tier of an event, the top tier first, with the points towards each, its rewards and whether it was
/// claimed. It reads the event once per showing; claims happen in the event dialog.
class EventTierRewardsDialog : public EventListDialogBase {
public:
    static void Describe(Engine::Type<EventTierRewardsDialog>& type) {
        type.Name("Kelvo::EventTierRewardsDialog").Base<EventListDialogBase>();
    }

    const std::vector<Engine::Ref<RegularEvents::EventTier>>& tiers() const { return m_Data; }

protected:
    void Initialize() override;
    std::string Title(const RegularEvents::RegularEvent& event) const override;
    Engine::Ref<Engine::GameObject> GetItem(int index) override;
    void FreeItem(const Engine::Ref<Engine::GameObject>& item) override;

private:
    std::vector<Engine::Ref<RegularEvents::EventTier>> m_Data;
};

}  // namespace Kelvo
