#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

class PlayerController;

/// A pulsing marker that follows a point of the world on the screen, such as the middle of a group of enemies.
class TutorialTargetOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<TutorialTargetOverlay>& type) {
        type.Name("Kelvo::TutorialTargetOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_RectTransform", &TutorialTargetOverlay::m_RectTransform);
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerController>> playerController);

    void ShowEnemyIndicator(Engine::Vector3 enemyGroupPosition);
    const std::optional<Engine::Vector3>& followedPosition() const { return m_Position; }
    const Engine::Ref<Engine::RectTransform>& marker() const { return m_RectTransform; }
    /// A hint that shows beside play: the back key goes on to the pause screen and the dialogs over it.
    bool isIncludedInBackButtonSystem() const override { return false; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<PlayerController> m_PlayerController;
    std::optional<Engine::Vector3> m_Position;
    Engine::Tween m_Pulse;
};

}  // namespace Kelvo
