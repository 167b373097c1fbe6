#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

/// Where a district stands in a difficulty.
enum class DistrictState : int32_t { ComingSoon = 0, Locked = 1, Opened = 2, Completed = 3 };

/// A district of a campaign world: a run of missions with a star crate for each difficulty. Its star sums are
/// cached, so its state changes only when `UpdateDistrict` runs.
class CampaignDistrictBase : public Engine::Object {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    static constexpr const char* kCrateId = "AdvancedCrate";

    static void Describe(Engine::Type<CampaignDistrictBase>& type) { type.Name("Kelvo::CampaignDistrictBase"); }
    CampaignDistrictBase() = default;
    CampaignDistrictBase(int32_t worldNumber, int32_t districtNumber)
        : world(worldNumber),
          district(districtNumber),
          districtKey(std::to_string(worldNumber) + "-" + std::to_string(districtNumber)) {}
    CampaignDistrictBase(int32_t worldNumber, int32_t districtNumber, std::string key)
        : world(worldNumber), district(districtNumber), districtKey(std::move(key)) {}
    /// The online campaign's progress record, which says which crates were claimed (offline districts too).
    void SetRecord(Engine::Ref<MissionManagerData> record) { m_Record = std::move(record); }

    /// The crate id of the district's star crate for a difficulty.
    virtual std::string GetCrateId(Difficulty /*difficulty*/) const { return kCrateId; }
    /// The placeholder district at the end of the last world has no missions.
    virtual bool isComingSoon() const { return true; }
    virtual int32_t missionCount() const { return 0; }
    int32_t maxStars() const { return 3 * missionCount(); }
    int32_t normalStars() const { return m_NormalStars; }
    int32_t hardStars() const { return m_HardStars; }
    virtual bool IsLocked(Difficulty /*difficulty*/) const { return false; }
    DistrictState GetDistrictState(Difficulty difficulty) const;
    /// Recomputes both cached star sums from the missions.
    virtual void UpdateDistrict() {}
    bool CanCrateBeClaimed(Difficulty difficulty) const {
        return GetDistrictState(difficulty) == DistrictState::Completed;
    }
    bool IsCrateClaimed(Difficulty difficulty) const;
    bool HasCrateNotification(Difficulty difficulty) const {
        return CanCrateBeClaimed(difficulty) && !IsCrateClaimed(difficulty);
    }

    int32_t world = 0;
    int32_t district = 0;
    std::string districtKey;

protected:
    int32_t m_NormalStars = 0;
    int32_t m_HardStars = 0;

private:
    Engine::Ref<MissionManagerData> m_Record;
};

/// A district over missions of one kind (online or offline).
template <class T>
class CampaignDistrictBaseOf : public CampaignDistrictBase {
public:
    using CampaignDistrictBase::CampaignDistrictBase;

    bool isComingSoon() const override { return campaigns.empty(); }
    int32_t missionCount() const override { return static_cast<int32_t>(campaigns.size()); }
    Engine::Ref<T> firstCampaign() const { return campaigns.empty() ? nullptr : campaigns.front(); }
    Engine::Ref<T> lastCampaign() const { return campaigns.empty() ? nullptr : campaigns.back(); }
    bool IsLocked(Difficulty difficulty) const override {
        if (campaigns.empty()) return false;
        return difficulty == Difficulty::Hard ? campaigns.front()->lockedHard() : campaigns.front()->lockedNormal();
    }
    void UpdateDistrict() override {
        m_NormalStars = 0;
        m_HardStars = 0;
        for (const auto& mission : campaigns) {
            m_NormalStars += mission->normalStars();
            m_HardStars += mission->hardStars();
        }
    }
    void SortCampaigns() {
        std::ranges::sort(campaigns, {}, [](const Engine::Ref<T>& mission) { return mission->displayNumber(); });
    }

    std::vector<Engine::Ref<T>> campaigns;
};

/// A district of the online campaign.
class CampaignDistrict : public CampaignDistrictBaseOf<CampaignMission> {
public:
    static void Describe(Engine::Type<CampaignDistrict>& type) {
        type.Name("Kelvo::CampaignDistrict").Base<CampaignDistrictBase>();
    }
    using CampaignDistrictBaseOf::CampaignDistrictBaseOf;
};

/// A world of the campaign: its districts in order.
template <class D>
class CampaignWorldBaseOf : public Engine::Object {
public:
    CampaignWorldBaseOf() = default;
    explicit CampaignWorldBaseOf(int32_t number) : world(number) {}

    /// Locked without districts, otherwise as its first district in Normal.
    bool isLocked() const {
        return districts.empty() || districts.front()->IsLocked(CampaignDistrictBase::Difficulty::Normal);
    }
    Engine::Ref<D> lastDistrict() const { return districts.empty() ? nullptr : districts.back(); }
    void SortDistricts() {
        std::ranges::sort(districts, {}, [](const Engine::Ref<D>& item) { return item->district; });
    }

    int32_t world = 0;
    std::vector<Engine::Ref<D>> districts;
};

/// Groups missions into worlds of ascending number and, in each, districts of ascending number, made by
/// `newDistrict(world, district)`; a district holds its missions by display number, with its stars summed.
/// `districts` lists every district, world by world.
template <class World, class Mission, class NewDistrict>
void ArrangeWorlds(const std::vector<Engine::Ref<Mission>>& missions, std::vector<Engine::Ref<World>>& worlds,
                   std::vector<typename decltype(World::districts)::value_type>& districts,
                   const NewDistrict& newDistrict) {
    worlds.clear();
    districts.clear();
    for (const auto& mission : missions) {
        const int32_t worldNumber = mission->worldNumber();
        const int32_t districtNumber = mission->districtNumber();
        auto world = std::ranges::find_if(worlds, [worldNumber](const auto& w) { return w->world == worldNumber; });
        const auto& into = world != worlds.end() ? *world : worlds.emplace_back(Engine::New<World>(worldNumber));
        auto district = std::ranges::find_if(into->districts,
                                             [districtNumber](const auto& d) { return d->district == districtNumber; });
        const auto& in = district != into->districts.end()
                             ? *district
                             : into->districts.emplace_back(newDistrict(worldNumber, districtNumber));
        in->campaigns.push_back(mission);
    }
    std::ranges::sort(worlds, {}, [](const Engine::Ref<World>& world) { return world->world; });
    for (const auto& world : worlds) {
        world->SortDistricts();
        for (const auto& district : world->districts) {
            district->UpdateDistrict();
            district->SortCampaigns();
            districts.push_back(district);
        }
    }
}

/// A world of the online campaign.
class CampaignWorld : public CampaignWorldBaseOf<CampaignDistrict> {
public:
    static void Describe(Engine::Type<CampaignWorld>& type) { type.Name("Kelvo::CampaignWorld"); }
    using CampaignWorldBaseOf::CampaignWorldBaseOf;
};

}  // namespace Kelvo
