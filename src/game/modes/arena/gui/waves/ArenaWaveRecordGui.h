#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

/// One wave between two checkpoints of the arena's end bar: open until the bar's fill passes it.
class ArenaWaveRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaWaveRecordGui>& type);
    void Initialize(bool completed);
    bool isCompleted() const { return m_Completed; }

private:
    Engine::Ref<Engine::Image> m_Icon;
    bool m_Completed = false;
};

}  // namespace Kelvo
