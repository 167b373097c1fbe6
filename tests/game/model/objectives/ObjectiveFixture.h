#pragma once
#include <string>

#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "game/model/objectives/Objective.h"
#include "game/model/objectives/ObjectiveFactory.h"
#include "game/model/objectives/ObjectiveSeams.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"

namespace ObjectiveFixture {

/// Takes what the objectives hand over at once, as the operation packs' manager does.
class ApplyingManager : public Engine::Object, public Kelvo::IObjectiveManager {
public:
    void ObjectiveClaim(const Engine::Ref<Kelvo::Objective>& objective) override { objective->ClaimLocally(); }
    void ObjectiveIncrement(const Engine::Ref<Kelvo::Objective>& objective, int32_t value) override {
        objective->IncrementLocally(value);
    }
};

class Owner : public Engine::Object, public Kelvo::IObjectiveOwner {
public:
    std::string id() const override { return "1"; }
};

/// An objective of the kind `id` from a fresh record (target `x`, parameter `y`, nothing counted yet), made through
/// `services` with a manager that applies what it reports.
inline Engine::Ref<Kelvo::Objective> Make(const Engine::Ref<Engine::Container>& services, const std::string& id,
                                          int32_t x, const std::string& y) {
    services->BindAs<Kelvo::IObjectiveManager>(Engine::New<ApplyingManager>());
    auto objective = Engine::New<Kelvo::ObjectiveFactory>(services)->Create(id);
    objective->Init(Engine::JsonSerializer::FromText<Engine::Ref<Kelvo::ObjectiveDataRaw>>(
                        R"({"x":)" + std::to_string(x) + R"(,"val":0,"y":")" + y + R"(","r":[]})"),
                    Engine::New<Owner>(), nullptr, 0);
    return objective;
}

}  // namespace ObjectiveFixture
