#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class OperationPack;

/// What one row of the operations tab shows.
class OperationGuiData : public Engine::Object {
public:
    static void Describe(Engine::Type<OperationGuiData>& type) { type.Name("Kelvo::OperationGuiData"); }
};

/// A row of one operation pack.
class OperationPackGuiData : public OperationGuiData {
public:
    static void Describe(Engine::Type<OperationPackGuiData>& type) {
        type.Name("Kelvo::OperationPackGuiData").Base<OperationGuiData>();
    }
    OperationPackGuiData() = default;
    explicit OperationPackGuiData(Engine::Ref<OperationPack> pack) : data(std::move(pack)) {}

    Engine::Ref<OperationPack> data;
};

/// The row of the hero-assembly operation.
class HeroAssemblyOperationPackGuiData : public OperationGuiData {
public:
    static void Describe(Engine::Type<HeroAssemblyOperationPackGuiData>& type) {
        type.Name("Kelvo::HeroAssemblyOperationPackGuiData").Base<OperationGuiData>();
    }
};

}  // namespace Kelvo
