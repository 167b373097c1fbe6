#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/mission/hud/progress/BaseMissionProgressGui.h"
#include "game/mission/runtime/progress/PathBasedProgressReporter.h"

namespace Engine {
class Image;
class RawImage;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class CheckpointGuiRecord;
class PlayerController;

/// The route bar of a mission along a path: a box per checkpoint, evenly spaced, and the hero's marker riding on
/// the bar. While the player holds at a checkpoint that is not cleared, the bar does not run ahead of it.
class CheckpointMissionProgressGui : public BaseMissionProgressGuiBase<PathBasedProgressReporter> {
public:
    static void Describe(Engine::Type<CheckpointMissionProgressGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<PlayerController>> playerController) {
        m_TexturesLoader = std::move(texturesLoader.value);
        m_PlayerController = std::move(playerController.value);
    }

    void SetReporter(const Engine::Ref<Engine::Object>& reporter) override;
    void Initialize() override;
    void ForceUpdate() override;
    /// Lets the hero's picture go; the next show loads it again.
    void BeforeHide() override;

    /// Lays out n boxes, at least one, the last at the bar's end; spare boxes stay hidden for later.
    void CreateCheckpoints(int32_t count);
    void SetCheckpoints(int32_t activated, int32_t finished);
    /// The bar at p, held between the last checkpoint reached and the next one.
    void UpdateProgress(float progress);
    float shownProgress() const;
    const std::vector<Engine::Ref<CheckpointGuiRecord>>& boxes() const { return m_Checkpoints; }

protected:
    void DoUpdate() override;

private:
    /// The leading hero's picture in the marker, moved so that the face sits in its middle.
    void LoadTexture();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RectTransform> m_MyPositionRectTransform;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<CheckpointGuiRecord> m_FirstCheckpoint;
    Engine::AnimationCurve m_ActivationScaleCurve;
    std::vector<Engine::Ref<CheckpointGuiRecord>> m_Checkpoints;
    int32_t m_FinishedCheckpoints = 0;
    int32_t m_ActivatedCheckpoints = 0;
    int32_t m_CheckpointCount = 0;
    bool m_ForceUpdatePathProgress = false;
    float m_Width = 0;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
};

}  // namespace Kelvo
