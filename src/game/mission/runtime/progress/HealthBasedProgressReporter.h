/*
 * Shows a boss's fight as loss rather than as what is left: health and armour ratios are turned
 * round when asked, so the bar fills as the boss weakens. The object, the armour and the element
 * are set once, by the constructor, and a default-made reporter has none of them.
 */
#pragma once
#include "engine/core/Math.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// A boss's lost health as the bar, with its lost armour and its element's colour.
class HealthBasedProgressReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<HealthBasedProgressReporter>& type) {
        type.Name("Kelvo::HealthBasedProgressReporter").Base<MissionProgressReporter>();
    }
    HealthBasedProgressReporter() = default;
    HealthBasedProgressReporter(Engine::Ref<DestroyableObject> destroyableObject,
                                Engine::Ref<ArmorProtection> armorProtection, ElementType element)
        : m_DestroyableObject(std::move(destroyableObject)),
          m_ArmorProtection(std::move(armorProtection)),
          m_Element(element) {}

    // A health ratio of 0.25 gives a progress of 0.75; without an object the bar stays empty.
    float progress() const override { return m_DestroyableObject ? 1 - m_DestroyableObject->healthRatio() : 0; }
    /// 0 without armour.
    float armorProgress() const { return m_ArmorProtection ? 1 - m_ArmorProtection->ratio() : 0; }
    Engine::Color progressBarColor() const;

private:
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    Engine::Ref<ArmorProtection> m_ArmorProtection;
    // Picks the bar's colour; None selects the plain health red instead of an element's preset.
    ElementType m_Element = ElementType::None;
};

}  // namespace Kelvo
