"""The campaign's shape: four worlds of five districts, the missions of each district in play order, and the maps
they are played on. The missions table and the campaign's reward sets both follow it."""

# Missions per district, world by world. World 1 opens gently; its first district is the one the first lessons
# walk through, so it holds exactly six missions.
DISTRICTS = {1: [6, 8, 8, 10, 10], 2: [10] * 5, 3: [10] * 5, 4: [10] * 5}

# Every playable (scene, mission number) pair of the maps under content/scenes/missions. The missions go through
# them in turn, district by district.
MAPS = [("street01", 1), ("street02", 1)]

# The enemy element each district brings in, with the two it mixes with.
ELEMENTS = ["Kinetic", "Electric", "Toxic", "Magnetic", "Nuclear"]


def missions():
    """(missionId, world, district, mission in district, display number in world), in play order."""
    result = []
    mission_id = 0
    for world, sizes in DISTRICTS.items():
        display = 0
        for district, size in enumerate(sizes, start=1):
            for mission in range(1, size + 1):
                mission_id += 1
                display += 1
                result.append((mission_id, world, district, mission, display))
    return result


MISSION_COUNT = sum(sum(sizes) for sizes in DISTRICTS.values())
