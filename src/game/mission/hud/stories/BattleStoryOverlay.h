#pragma once
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class BattleStoryGuiRecord;
class KelvoPool;
class StoryData;

/// Plays one battle story: its lines, each in a pooled view, start at their delays and the overlay hides itself
/// once the last has left. The back key passes it by.
class BattleStoryOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<BattleStoryOverlay>& type) {
        type.Name("Kelvo::BattleStoryOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_RectTransform", &BattleStoryOverlay::m_RectTransform)
            .Field("m_Dur", &BattleStoryOverlay::m_Dur)
            .Field("m_WaitFrames", &BattleStoryOverlay::m_WaitFrames);
    }
    void Construct(Engine::Optional<Engine::Ref<KelvoPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

    bool isIncludedInBackButtonSystem() const override { return false; }
    void ShowOverlay(std::vector<Engine::Ref<StoryData>> story);
    const std::vector<Engine::Ref<BattleStoryGuiRecord>>& records() const { return m_Records; }
    bool IsAnyRecordAnimating() const;
    /// Takes the lines out of sight, or brings them back, while they go on as before: an introduction card stops
    /// the game's time, so the lines on screen would stand over it until it ends.
    void KeepOutOfSight(bool outOfSight);

protected:
    void Initialize() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StopAnimations();
    void AddRecords();
    Engine::Task<> AnimateRecords();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    float m_Dur = 0.016666668f;
    int32_t m_WaitFrames = 78;
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    std::vector<Engine::Ref<StoryData>> m_Story;
    bool m_HasStory = false;
    std::vector<Engine::Ref<BattleStoryGuiRecord>> m_Records;
    bool m_Animate = false;
    // The group over the lines, on their container.
    Engine::Ref<Engine::CanvasGroup> m_LinesGroup;
};

}  // namespace Kelvo
