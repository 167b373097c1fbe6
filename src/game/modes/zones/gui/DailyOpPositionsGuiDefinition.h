#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// An operation's place on its category's page, as fractions of the page's width and height from its lower left.
class DailyOpLook : public Engine::Object {
public:
    static void Describe(Engine::Type<DailyOpLook>& type) {
        type.Name("Kelvo::DailyOpLook")
            .Field("positionX", &DailyOpLook::positionX)
            .Field("positionY", &DailyOpLook::positionY);
    }
    DailyOpLook() = default;
    DailyOpLook(float x, float y);
    /// The fall-back ladder: two rungs a row, the fifth alone on top, then the centre.
    static Engine::Ref<DailyOpLook> GetDefaultPosition(int32_t numberIndex);

    float positionX = 0.5f;
    float positionY = 0.5f;
};

/// The places of one category's operations, in ladder order.
class CategoryLook : public Engine::Object {
public:
    static void Describe(Engine::Type<CategoryLook>& type) {
        type.Name("Kelvo::CategoryLook").Owned("dailyOps", &CategoryLook::dailyOps);
    }

    std::vector<Engine::Ref<DailyOpLook>> dailyOps;
};

/// Where the daily-ops missions screen places each category's operations, one category a page by element (Kinetic
/// first). What the asset lacks falls back to the default ladder.
class DailyOpPositionsGuiDefinition : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<DailyOpPositionsGuiDefinition>& type) {
        type.Name("Kelvo::DailyOpPositionsGuiDefinition")
            .Base<Engine::DataAsset>()
            .Owned("categories", &DailyOpPositionsGuiDefinition::categories);
    }
    /// The authored look of the category's operation, or the default ladder's place for its index.
    Engine::Ref<DailyOpLook> GetDailyOpLook(ElementType type, int32_t dailyOpIndex) const;
    /// Authoring helpers: a category on the default ladder, or a copy of the first or last one.
    void GenerateDefaultCategoryToEnd();
    void CopyFirstCategoryToEnd();
    void CopyLastCategoryToEnd();

    std::vector<Engine::Ref<CategoryLook>> categories;

private:
    void CopyToEnd(const Engine::Ref<CategoryLook>& source);
};

}  // namespace Kelvo
