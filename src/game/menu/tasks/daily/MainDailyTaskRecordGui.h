#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/menu/tasks/daily/DailyTaskRecordGui.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class RawImage;
}  // namespace Engine

namespace Tarnwick::Core {
class AssetsLoader;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class HeroManager;

/// The day's main task at the top of the daily tasks: a hero's picture beside it, dimmed with a tick once claimed,
/// and a count that climbs to its new value once the dialog that made it advance (a claim's rewards) has closed.
class MainDailyTaskRecordGui : public Engine::Component {
public:
    static constexpr float kCountSeconds = 0.6f;

    static void Describe(Engine::Type<MainDailyTaskRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader);

    /// Draws the task on the record beside it, or starts the climb of a count that rose behind a dialog.
    void Initialize(Engine::Ref<DailyTask> task, std::function<void(Engine::Ref<DailyTask>)> claim);
    const Engine::Ref<DailyTaskRecordGui>& record() const { return m_Record; }
    /// The picture of the hero shown: the main task's hero card, or the record's own hero.
    std::vector<std::string> GetDependencies() const;
    Engine::Task<bool> PreDownloadGuiAssets();

    bool isAnimating() const { return m_Animating; }
    /// The count between the value last shown and the task's, `t` from 0 to 1; halves round to the even neighbour.
    static int32_t CountAt(int32_t from, int32_t to, float t);

protected:
    void Update() override;
    void OnDisable() override;

private:
    Engine::Ref<Hero> ShownHero() const;
    bool DialogShown() const;
    void StartCounting();
    void DrawCount(float t);
    void DrawClaimed(bool claimed);

    Engine::Ref<DailyTaskRecordGui> m_Record;
    Engine::Ref<DailyTask> m_Task;
    std::function<void(Engine::Ref<DailyTask>)> m_Claim;
    std::string m_HeroId;
    /// The picture's frame, which gives way to the claim button.
    Engine::Ref<Engine::GameObject> m_HeroSlot;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::Image> m_ProgressTick;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    /// The count last shown; it survives the tab's redraws, so the count climbs from where the player saw it; -1 before
    /// the first.
    int32_t m_Value = -1;
    int32_t m_AnimatingValue = 0;
    bool m_Animating = false;
    /// Seconds into the climb; below zero while a dialog still stands over the record.
    float m_CountTime = -1;
};

}  // namespace Kelvo
