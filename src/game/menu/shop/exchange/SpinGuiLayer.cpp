/*
 * Lays out the wheel's sectors and moves the wheel through a spin. Initialize places the sectors
 * and gives the peg zones to the pointer, StartSpin sets the wheel turning, and StopSpinAsync
 * waits for the right moment and hands over to the slowdown. The turning itself happens in Update,
 * which acts on m_Motion; StopSpinAsync only waits on the clock and on that field. SetEndState
 * skips all of this and puts the wheel on the prize directly.
 */
#include "game/menu/shop/exchange/SpinGuiLayer.h"

#include <cmath>

#include "engine/core/CosmeticRandom.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/liveops/exchange/ExchangeManager.h"
#include "game/menu/shop/exchange/SpinArrowSetter.h"
#include "game/menu/shop/exchange/SpinSectorGui.h"

namespace Kelvo {

KELVO_REGISTER(SpinGuiLayer);

namespace {

float SpinNow() { return static_cast<float>(Engine::Time::realtimeSinceStartup()); }

float Positive(float angle) {
    // std::fmod keeps the sign of its input, so -30 stays -30 and needs the full circle added to
    // become 330.
    const float mod = std::fmod(angle, SpinGuiLayer::FULL_CIRCLE);
    return mod < 0 ? mod + SpinGuiLayer::FULL_CIRCLE : mod;
}

/// Whole milliseconds, rounded up.
double Milliseconds(float seconds) { return std::ceil(static_cast<double>(seconds) * 1000.0) / 1000.0; }

}  // namespace

void SpinGuiLayer::Describe(Engine::Type<SpinGuiLayer>& type) {
    type.Name("Kelvo::SpinGuiLayer")
        .Base<Engine::Component>()
        .Field("m_Middle", &SpinGuiLayer::m_Middle)
        .Field("m_SpinArrowSetter", &SpinGuiLayer::m_SpinArrowSetter);
}

void SpinGuiLayer::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                             Engine::Optional<Engine::Ref<ExchangeManager>> exchangeManager) {
    m_Pool = std::move(pool.value);
    m_ExchangeManager = std::move(exchangeManager.value);
}

void SpinGuiLayer::FirstInitialize() {
    // Sectors are rented only while there are none, so a second call changes nothing. A rent that
    // yields nothing is left out, so m_Sectors can be shorter than SECTOR_COUNT.
    if (!m_Pool || !m_Middle || !m_Sectors.empty()) return;
    for (int i = 0; i < ExchangeData::SECTOR_COUNT; ++i)
        if (auto sector = m_Pool->Rent<SpinSectorGui>(&m_Middle->transform())) m_Sectors.push_back(std::move(sector));
}

void SpinGuiLayer::OnDestroy() {
    for (auto it = m_Sectors.rbegin(); it != m_Sectors.rend(); ++it)
        if (m_Pool && *it) m_Pool->Return(it->As<Engine::Component>());
    m_Sectors.clear();
}

void SpinGuiLayer::Initialize() {
    StopAnimation();
    m_Data = m_ExchangeManager ? m_ExchangeManager->data()->GetSectors() : std::vector<SpinSector>{};
    float previous = 0;
    for (size_t i = 0; i < m_Sectors.size() && i < m_Data.size(); ++i) {
        m_Sectors[i]->Initialize(m_Data[i], previous, static_cast<int>(i) + 1);
        // Each sector starts where the shares before it end. With shares of 0.1 and 0.2 first, the
        // third starts at 0.3 of the circle, 108 degrees.
        previous += m_Data[i].percent();
    }
    if (!m_Sectors.empty()) SetAngle(m_Sectors[0]->starSectorAngle());
    // The zones are read from the sectors' angles, so this has to follow the loop that sets them.
    m_Limits = GetLimits();
    if (m_SpinArrowSetter) m_SpinArrowSetter->Initialize(m_Limits);
}

void SpinGuiLayer::SetAngle(float angle) {
    m_CurrentAngle = angle;
    if (m_Middle) m_Middle->transform().SetLocalEulerAngles({0, 0, angle});
    for (const auto& sector : m_Sectors) sector->FaceUp(angle);
}

std::vector<SectorArrow> SpinGuiLayer::GetLimits() const {
    std::vector<SectorArrow> limits;
    if (m_Sectors.size() < 2) return limits;
    const auto& first = *m_Sectors.front();
    const auto& last = *m_Sectors.back();
    // The peg between the last and the first sector sits where the rotation wraps, so it gets two
    // zones. When the shares add up to 1 these are -1 to 6 and 359 to 366; a wheel going from
    // 359.5 to 0.5 leaves one and is at the matching place in the other.
    limits.emplace_back(last.endSectorAngle(), first.starSectorAngle() - FULL_CIRCLE);
    for (size_t i = 1; i < m_Sectors.size(); ++i)
        limits.emplace_back(m_Sectors[i - 1]->endSectorAngle(), m_Sectors[i]->starSectorAngle());
    limits.emplace_back(last.endSectorAngle() + FULL_CIRCLE, first.starSectorAngle());
    return limits;
}

void SpinGuiLayer::StartSpin(float speed) {
    StopAnimation();
    m_Speed = speed;
    m_Motion = Motion::FullSpeed;
    m_StartTime = SpinNow();
}

void SpinGuiLayer::Update() {
    const float dt = Engine::Time::unscaledDeltaTime();
    if (m_Motion == Motion::FullSpeed) {
        // The angle runs on without a jump; only its place on the circle matters.
        SetAngle(Positive(m_CurrentAngle) + m_Speed * dt);
    } else if (m_Motion == Motion::SlowingDown) {
        m_SlowElapsed += dt;
        const float t = m_SlowDuration > 0 ? std::min(1.0f, m_SlowElapsed / m_SlowDuration) : 1.0f;
        // The quarter sine starts fast and flattens out towards m_SlowTo. Reaching t = 1 clears
        // m_Motion, which ends the last wait in StopSpinAsync.
        SetAngle(m_SlowFrom + (m_SlowTo - m_SlowFrom) * std::sin(t * 1.5707964f));
        if (t >= 1.0f) StopAnimation();
    }
}

bool SpinGuiLayer::Ended(const Engine::CancellationToken& token) const {
    return token.IsCancellationRequested() || !isActiveAndEnabled();
}

// The speed has to be the one given to StartSpin: the waits are worked out from it, while Update
// turns the wheel by m_Speed.
Engine::Task<> SpinGuiLayer::StopSpinAsync(int reward, float minimumFullSpeedTime, float stopAnimationTime, float speed,
                                           Engine::CancellationToken token) {
    Engine::Ref<SpinGuiLayer> self(this);
    if (token.IsCancellationRequested() || m_Sectors.empty()) {
        StopAnimation();
        co_return;
    }
    const float target = m_Sectors[static_cast<size_t>(GetSectorNumber(reward))]->middleSectorAngle();
    const float current = Positive(m_CurrentAngle);
    const float distance = target >= current ? target - current : target + FULL_CIRCLE - current;
    // Time already spent turning counts towards the minimum. With a minimum of 2 s, 1.5 s gone and
    // 60 degrees to go at 360 a second, this is the larger of 0.5 and 0.17, so 0.5 s.
    const float first = std::max(minimumFullSpeedTime - (SpinNow() - m_StartTime), distance / speed);
    const double until = Engine::Time::realtimeSinceStartup() + Milliseconds(first);
    // The lambda may capture by reference, as the token and the time live in the coroutine's frame
    // during the wait.
    co_await Engine::Wait::Until([&] { return Ended(token) || Engine::Time::realtimeSinceStartup() >= until; });
    if (Ended(token)) {
        // The wheel stays at the angle it had reached, not on the prize; SetEndState can put it
        // there.
        StopAnimation();
        co_return;
    }
    const float here = Positive(m_CurrentAngle);
    // After a wait set by the minimum time the wheel can be anywhere. From 30 it has gone on to
    // 210 in 0.5 s; a target of 90 is then 240 degrees ahead, another 0.67 s.
    const float rest = here <= target ? target - here : target + FULL_CIRCLE - here;
    if (rest < 330) {
        // Round once more to the target, unless the wheel is just past it.
        const double again = Engine::Time::realtimeSinceStartup() + Milliseconds(rest / speed);
        co_await Engine::Wait::Until([&] { return Ended(token) || Engine::Time::realtimeSinceStartup() >= again; });
        if (Ended(token)) {
            StopAnimation();
            co_return;
        }
    }
    const float base = std::floor(m_CurrentAngle / FULL_CIRCLE) * FULL_CIRCLE + target;
    m_SlowFrom = m_CurrentAngle;
    // The end must lie ahead, or the wheel would turn backwards. From 95 with a target of 90 it
    // runs on to 450, a slowdown over 355 degrees.
    m_SlowTo = m_CurrentAngle >= base ? base + FULL_CIRCLE : base;
    m_SlowDuration = stopAnimationTime;
    m_SlowElapsed = 0;
    m_Motion = Motion::SlowingDown;
    co_await Engine::Wait::Until([&] { return Ended(token) || m_Motion != Motion::SlowingDown; });
    if (Ended(token)) StopAnimation();
}

void SpinGuiLayer::SetEndState(int reward) {
    StopAnimation();
    // The sector is picked anew, so it can be another one of the same amount than StopSpinAsync
    // was heading for.
    if (!m_Sectors.empty()) SetAngle(m_Sectors[static_cast<size_t>(GetSectorNumber(reward))]->middleSectorAngle());
}

int SpinGuiLayer::GetSectorNumber(int reward) const {
    const int count = static_cast<int>(m_Data.size());
    if (count == 0) return 0;
    // The random start varies which of several equal sectors wins. With ten sectors a search from
    // 7 sees them all, looks at 7 and 8 again and ends at 9. Both callers check first that there
    // are sectors, as the last line divides by their number.
    int index = Engine::CosmeticRandom::Get().Range(0, count);
    for (int look = 0; look < 12; ++look) {
        if (m_Data[static_cast<size_t>(index)].amount() == reward) return index;
        index = (index + 1) % count;
    }
    return index % static_cast<int>(m_Sectors.size());
}

}  // namespace Kelvo
