#pragma once
#include <algorithm>
#include <string>

#include "engine/core/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/hud/indicators/IndicatorTools.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

class GameCamera;

/// Keeps a pair of pooled HUD records for a point of the world: one over the point while it is inside the
/// indicator area of the screen, the other on the border towards it while it is not. Either record may be left
/// out by giving it no pool name. The records are rented when the component is enabled and given back when it is
/// disabled.
template <class TypeIn, class TypeOut>
class InGameObjectIndicatorOf : public Engine::Component {
public:
    /// Adds the shared fields to a concrete indicator's description.
    template <class T>
    static void DescribeIndicator(Engine::Type<T>& type) {
        type.Field("inScreenIndicator", &InGameObjectIndicatorOf::inScreenIndicator)
            .Field("outScreenIndicator", &InGameObjectIndicatorOf::outScreenIndicator)
            .Field("m_Scale", &InGameObjectIndicatorOf::m_Scale)
            .Field("m_MinMaxScale", &InGameObjectIndicatorOf::m_MinMaxScale);
    }

    /// The injection of the concrete indicators, each of which forwards its own `Construct` here.
    void ConstructIndicator(Engine::Ref<PlayerController> player, Engine::Ref<HudCamera> hudCamera,
                            Engine::Ref<KelvoPool> pool) {
        m_Player = std::move(player);
        m_GameCamera = m_Player ? m_Player->gameCamera() : Engine::Ref<GameCamera>();
        m_HudCamera = std::move(hudCamera);
        m_Pool = pool;
    }

    /// The lowest viewport height of the area where the record stands over its point.
    virtual float bottom() const { return IndicatorTools::kLowestHeight; }

    virtual void AssignIndicators() {
        auto pool = m_Pool.Lock();
        if (!pool || !m_HudCamera) return;
        if (!inScreenIndicator.empty() && !m_IndicatorInScreen)
            m_IndicatorInScreen = Rent<TypeIn>(*pool, inScreenIndicator);
        if (!outScreenIndicator.empty() && !m_IndicatorOutScreen)
            m_IndicatorOutScreen = Rent<TypeOut>(*pool, outScreenIndicator);
    }

    virtual void ReturnIndicatorsToPool() {
        auto pool = m_Pool.Lock();
        GiveBack(pool, m_IndicatorInScreen, inScreenIndicator);
        GiveBack(pool, m_IndicatorOutScreen, outScreenIndicator);
    }

    /// The in-screen record's scale for a distance from the camera.
    virtual float GetScale(float distance) const {
        const float scale = distance > 0 ? 4 / distance : m_MinMaxScale.y;
        return std::clamp(scale, m_MinMaxScale.x, m_MinMaxScale.y);
    }

    const Engine::Ref<TypeIn>& indicatorInScreen() const { return m_IndicatorInScreen; }
    const Engine::Ref<TypeOut>& indicatorOutScreen() const { return m_IndicatorOutScreen; }

    std::string inScreenIndicator = "MissileInScreenIndicator";
    std::string outScreenIndicator;

protected:
    void OnEnable() override { AssignIndicators(); }
    void OnDisable() override { ReturnIndicatorsToPool(); }

    bool IsOutOfIndicatorScreenArea(Engine::Vector3 world) const {
        return m_GameCamera && IndicatorTools::IsOutOfIndicatorScreenArea(world, *m_GameCamera, bottom());
    }

    /// Shows the record that fits where the point is and hides the other.
    void SetIndicatorPosition(Engine::Vector3 world) {
        // A component enabled before the scene injected it rents its records at its first placement.
        if (!m_IndicatorInScreen && !m_IndicatorOutScreen) AssignIndicators();
        if (!m_GameCamera || !m_HudCamera) return;
        const Engine::Transform& hud = m_HudCamera->transform();
        if (IsOutOfIndicatorScreenArea(world)) {
            if (m_IndicatorInScreen) m_IndicatorInScreen->Hide();
            if (!m_IndicatorOutScreen) return;
            m_IndicatorOutScreen->Show(
                IndicatorTools::GetOutOfScreenIndicatorPosition(*m_HudCamera, *m_GameCamera, world), hud);
            m_IndicatorOutScreen->SetScale(1);
            return;
        }
        if (m_IndicatorInScreen) {
            m_IndicatorInScreen->Show(GetIndicatorPosition(world), hud);
            m_IndicatorInScreen->SetScale(GetScale(DistanceToCamera(world)) * m_Scale);
        }
        if (m_IndicatorOutScreen) m_IndicatorOutScreen->Hide();
    }

    Engine::Vector3 GetIndicatorPosition(Engine::Vector3 world) const {
        return IndicatorTools::GetInScreenIndicatorPosition(*m_HudCamera, *m_GameCamera, world);
    }

    Engine::Vector3 cameraPosition() const;
    float DistanceToCamera(Engine::Vector3 world) const { return Engine::Vectors::Distance(world, cameraPosition()); }
    /// The point moved `distance` towards the game camera, so that a marker sits in front of what it marks.
    Engine::Vector3 TowardsCamera(Engine::Vector3 world, float distance) const {
        return world + Engine::Vectors::Normalize(cameraPosition() - world) * distance;
    }

    Engine::Ref<GameCamera> m_GameCamera;
    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Ref<TypeIn> m_IndicatorInScreen;
    Engine::Ref<TypeOut> m_IndicatorOutScreen;
    Engine::Weak<KelvoPool> m_Pool;
    Engine::Ref<PlayerController> m_Player;
    float m_Scale = 1;
    Engine::Vector2 m_MinMaxScale{0.3f, 1};

private:
    template <class R>
    Engine::Ref<R> Rent(KelvoPool& pool, const std::string& name) {
        auto record = pool.Rent<R>(name);
        if (!record) return record;
        record->InGameIndicatorBase::Preset(m_HudCamera->transform());
        record->gameObject().SetActive(true);
        record->Hide();
        return record;
    }

    template <class R>
    static void GiveBack(const Engine::Ref<KelvoPool>& pool, Engine::Ref<R>& record, const std::string& name) {
        if (!record) return;
        record->Hide();
        if (pool) pool->Return(record, name);
        record = {};
    }
};

/// An indicator that follows a destroyable object's centre from the second frame after it is enabled, and gives
/// its records back when the object dies.
template <class T, class U>
class DestroyableObjectIndicatorOf : public InGameObjectIndicatorOf<T, U> {
    using Base = InGameObjectIndicatorOf<T, U>;

public:
    template <class D>
    static void DescribeIndicator(Engine::Type<D>& type) {
        Base::DescribeIndicator(type);
        type.Field("m_Owner", &DestroyableObjectIndicatorOf::m_Owner)
            .Field("indicatorOffset", &DestroyableObjectIndicatorOf::indicatorOffset);
    }

    const Engine::Ref<DestroyableObject>& owner() const { return m_Owner; }
    void SetOwner(Engine::Ref<DestroyableObject> owner) {
        Unsubscribe();
        m_Owner = std::move(owner);
        if (this->isActiveAndEnabled()) Subscribe();
    }
    float scale() const { return this->m_Scale; }
    void scale(float value) { this->m_Scale = value; }

    /// The distance towards the camera at which the marker stands; 0 stands for one unit.
    float indicatorOffset = 0;

protected:
    void OnEnable() override {
        Base::OnEnable();
        Subscribe();
        m_WaitForFrames = 2;
    }
    void OnDisable() override {
        Base::OnDisable();
        Unsubscribe();
    }

    void LateUpdate() override {
        if (!OwnerAlive()) return;
        if (m_WaitForFrames >= 1) {
            --m_WaitForFrames;
            return;
        }
        UpdateIndicatorPosition(m_Owner->GetCenterPosition());
    }

    virtual void OnDeath(const Engine::Ref<DestroyableObject>& /*destroyableObject*/, const DamageInfo& /*info*/) {
        this->ReturnIndicatorsToPool();
    }

    bool OwnerAlive() const { return m_Owner && m_Owner->isAlive(); }

    void UpdateIndicatorPosition(Engine::Vector3 world) {
        this->SetIndicatorPosition(this->TowardsCamera(world, indicatorOffset != 0 ? indicatorOffset : 1));
    }

    Engine::Ref<DestroyableObject> m_Owner;
    bool m_FirstUpdate = false;
    int m_WaitForFrames = 0;

private:
    void Subscribe() {
        if (m_Owner) m_Owner->Dead.Add(this, &DestroyableObjectIndicatorOf::OnDeathEvent);
    }
    void Unsubscribe() {
        if (m_Owner) m_Owner->Dead.Remove(this, &DestroyableObjectIndicatorOf::OnDeathEvent);
    }
    void OnDeathEvent(const Engine::Ref<DestroyableObject>& object, const DamageInfo& info) { OnDeath(object, info); }
};

template <class TypeIn, class TypeOut>
Engine::Vector3 InGameObjectIndicatorOf<TypeIn, TypeOut>::cameraPosition() const {
    const auto& camera = m_GameCamera ? m_GameCamera->mainCamera() : nullptr;
    return camera ? camera->transform().position() : Engine::Vector3(0);
}

}  // namespace Kelvo
