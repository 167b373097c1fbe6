#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Kelvo {

class ArmorProtection;
class DestroyableObject;
class HealthBarIndicator;
class HudCamera;
class KelvoPool;
class PlayerController;
class Zombie;
struct DamageInfo;
enum class ElementType : int32_t;

/// The health bar that hangs over an object of the world. It rents its HUD record from the mission pool only while
/// a bar is to be seen, follows the anchor on screen, shrinks with distance and flashes the health just lost.
class HealthBarBase : public Engine::Component {
public:
    enum class Visibility : int32_t { Auto = 0, Always = 1, Never = 2 };

    static void Describe(Engine::Type<HealthBarBase>& type);
    void Construct(Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoPool> pool,
                   Engine::Ref<PlayerController> playerController);

    void SetVisibilityMode(Visibility mode) { m_Visibility = mode; }
    void SetEliteIcon(const std::string& iconName);
    Engine::Vector3 offset() const { return m_Offset; }
    void offset(Engine::Vector3 value) { m_Offset = value; }
    /// The anchor's normalized viewport point for the game camera.
    Engine::Vector3 ViewportPoint() const;
    /// The record's scale for the anchor's distance from the camera.
    Engine::Vector3 GetScale() const;
    const Engine::Ref<HealthBarIndicator>& indicator() const { return m_Indicator; }

    /// The anchor the bar follows; the object itself when none is set.
    Engine::Ref<Engine::Transform> parent;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override { ReturnToPool(); }
    void LateUpdate() override;

    virtual void Subscribe();
    virtual void Unsubscribe();
    virtual void ReturnToPool();
    virtual void SetColor();
    virtual Engine::Vector3 GetScale(float scale) const { return m_Scale * scale; }
    virtual void SetInitialHp();
    virtual void SetHP(const std::optional<DamageInfo>& info);
    virtual void GetDestroyableObject();

    bool ShouldShow() const;
    void Init();
    bool IsSameElement(const std::optional<DamageInfo>& info) const;
    Engine::Color BarColor() const;
    void OnRefilled();
    void OnDeath(const Engine::Ref<DestroyableObject>& object, const DamageInfo& info);
    Engine::Vector3 AnchorPosition() const;

    Visibility m_Visibility = Visibility::Auto;
    Engine::Vector3 m_Scale{1, 1, 1};
    Engine::Ref<DestroyableObject> m_DesObj;
    Engine::Ref<HealthBarIndicator> m_Indicator;
    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Weak<KelvoPool> m_Pool;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<Zombie> m_ElementEntity;
    Engine::Vector3 m_Offset{0};
    Engine::Tween m_DeathCheck;
};

inline void Describe(Engine::EnumType<HealthBarBase::Visibility>& type) {
    KELVO_ENUM_VALUES(type, HealthBarBase::Visibility, Auto, Always, Never);
}

/// The enemy's bar: armour in front of the health while the enemy wears it.
/// The enemy sets its visibility and elite icon from its kind with each skin,
/// and lowers it while it crawls.
class ArmorHealthBar : public HealthBarBase {
public:
    static void Describe(Engine::Type<ArmorHealthBar>& type);

private:
    void OnEnable() override { m_HadArmor = false; }
    void Subscribe() override;
    void Unsubscribe() override;
    void SetHP(const std::optional<DamageInfo>& info) override;
    bool ShowArmor() const;

    Engine::Ref<ArmorProtection> m_ArmorProtection;
    bool m_HadArmor = false;
};

/// A bar painted in a colour of its own.
class ColoredHealthBar : public HealthBarBase {
public:
    static void Describe(Engine::Type<ColoredHealthBar>& type);
    Engine::Color color{1, 1, 1, 1};

private:
    void SetColor() override;
};

/// The bar of an object on the player's side, in the palette's green.
class PlayerObjectHealthBar : public HealthBarBase {
public:
    static void Describe(Engine::Type<PlayerObjectHealthBar>& type);

private:
    void SetColor() override;
};

/// A bar without an element: always red, and no hit counts as of its own element.
class ScaledHealthBar : public HealthBarBase {
public:
    static void Describe(Engine::Type<ScaledHealthBar>& type);

private:
    void GetDestroyableObject() override;
};

}  // namespace Kelvo
