#pragma once
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Image;
class RawImage;
}  // namespace Engine

namespace Kelvo {

class TitanCamera;
namespace DataPresets {
class TitanPreset;
}  // namespace DataPresets
namespace Alliances {
class TitanData;
}  // namespace Alliances

/// The turning model of a titan's boss in a window, drawn by the titan camera; the titan's small picture stands in
/// until the window shows the model and whenever there is no model to show.
class TitanBossPicture {
public:
    void Use(Engine::Ref<TitanCamera> camera, Engine::Ref<Engine::RawImage> boss, Engine::Ref<Engine::Image> icon);
    /// The titan's boss in the skin of its element, or of `whenNone` when it has none; once for this window.
    void Show(const Alliances::TitanData& titan, ElementType whenNone);
    void Show(const DataPresets::TitanPreset& preset, ElementType element);
    /// Lets the camera go when this window showed the boss.
    void Hide();
    bool shown() const { return m_Shown; }

private:
    void ShowModel(bool model);

    Engine::Ref<TitanCamera> m_Camera;
    Engine::Ref<Engine::RawImage> m_Boss;
    Engine::Ref<Engine::Image> m_Icon;
    bool m_Shown = false;
};

}  // namespace Kelvo
