#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class PassiveSkillDefinition;

/// The running effect of one hero's passive skill in a mission: activated once at the start, deactivated once at
/// the end, when it undoes what it changed.
class IPassiveSkillMechanic : public Engine::Object {
public:
    static void Describe(Engine::Type<IPassiveSkillMechanic>& type) { type.Name("Kelvo::IPassiveSkillMechanic"); }

    virtual void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) = 0;
    virtual void Deactivate() = 0;
};

}  // namespace Kelvo
