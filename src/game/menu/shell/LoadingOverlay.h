#pragma once
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "game/menu/shell/HintGui.h"

namespace Kelvo {

/// Covers the screen while the game loads, buys or reconnects: a title, a percentage and a rotating hint. The back
/// key does nothing while it is up.
class LoadingOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<LoadingOverlay>& type) {
        type.Name("Kelvo::LoadingOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_Background", &LoadingOverlay::m_Background)
            .Field("m_DebugText", &LoadingOverlay::m_DebugText)
            .Field("m_MiddleText", &LoadingOverlay::m_MiddleText)
            .Field("m_BottomTitle", &LoadingOverlay::m_BottomTitle)
            .Field("m_BottomText", &LoadingOverlay::m_BottomText)
            .Field("m_HintChangeTime", &LoadingOverlay::m_HintChangeTime)
            .Field("m_LoadingProgress", &LoadingOverlay::m_LoadingProgress);
    }

    /// The title is a translation id when `isLocalizationId`, else a text shown as given.
    void ShowOverlay(std::string title, bool isLocalizationId);
    void InstantShowOverlay(std::string title, bool isLocalizationId);
    /// Clamped to 0..1, shown as a percentage with at most one decimal.
    void UpdateProgress(float progress);
    /// Changes the title while the overlay is up.
    void SetText(std::string newText, bool isLocalizationId);
    const std::string& title() const { return m_MiddleTextId; }
    HintRotation& hints() { return m_Hints; }

    /// Scales a backdrop laid out 1080 wide to a wider screen; never shrinks it.
    static void FitBackground(Engine::RectTransform& background, float width);

protected:
    void Show() override;
    void Hide() override;
    void Initialize() override;
    void Update() override;

private:
    void Store(std::string title, bool isLocalizationId);
    void WriteTitle();
    Engine::Task<> FitBackgroundNextFrame();

    Engine::Ref<Engine::RectTransform> m_Background;
    Engine::Ref<Engine::Text> m_DebugText;
    Engine::Ref<Engine::Text> m_MiddleText;
    Engine::Ref<Engine::Text> m_BottomTitle;
    Engine::Ref<Engine::Text> m_BottomText;
    float m_HintChangeTime = 5;
    Engine::Ref<Engine::Text> m_LoadingProgress;
    double m_RealTime = 0;
    HintRotation m_Hints;
    bool m_IsLocalizationId = true;
    std::string m_MiddleTextId;
};

}  // namespace Kelvo
