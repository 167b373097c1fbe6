#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/mission/behaviours/ZombieBehaviour.h"

namespace Kelvo {

class AlienConfigs;

/// One enemy kind: its values from the enemy table, its model and its behaviour.
// TODO(mission): the kinds load their models and table rows.
class ZombieType : public Engine::Object {
public:
    static void Describe(Engine::Type<ZombieType>& type) {
        type.Name("Kelvo::ZombieType").Field("behaviour", &ZombieType::behaviour);
    }
    virtual Engine::Task<> Load(Engine::Ref<AlienConfigs> /*alienConfigs*/) {
        m_Loaded = true;
        return Engine::CompletedTask();
    }
    virtual void Unload() { m_Loaded = false; }
    bool isLoaded() const { return m_Loaded; }

    Engine::Ref<ZombieBehaviour> behaviour = Engine::New<ZombieBehaviour>();

private:
    bool m_Loaded = false;
};

}  // namespace Kelvo
