"""Writes the titan test maps' sheets, one per titan and rarity (content/tables/Configurations/Titan*_Normal.csv
and so on), and lists them in the sheet manifest. Each row is one titan level: the enemies' coefficients, the
titan's health for that level and the titan's tuning at that level as a JSON object.

Run it after changing a curve here, then tools/config/configurations_data.py.
"""
import csv
import io
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SHEETS = os.path.join(HERE, "..", "..", "content", "tables", "Configurations")
MANIFEST = os.path.join(HERE, "..", "..", "content", "tables", "ConfigurationTables.csv")
LEVELS = 10
RARITIES = {"Normal": 1.0, "Tough": 1.6, "Brutal": 2.4, "Nightmare": 3.5}
BASE_HEALTH = 6000


def rocket(level, hard):
    return {"missileDamage": round(60 * hard * (1 + 0.1 * level)), "minMissleCount": 2,
            "maxMissleCount": 4 + level // 4, "minAttackTime": max(2.5, 5 - 0.25 * level),
            "maxAttackTime": max(3.5, 7 - 0.3 * level), "projectileHealth": round(80 * hard)}


def arena_like(level, hard):
    return dict(rocket(level, hard), destroyablePartDuration=max(1.0, 2.5 - 0.15 * level),
                secondaryPartDuration=1.5, secondaryPartDelay=max(1.5, 3 - 0.15 * level))


def monstrosity(level, hard):
    return {"damageTriggerAmount": round(BASE_HEALTH * hard * 0.15), "maxZombieCount": 3 + level // 5,
            "zombieStatsIncrease": round(0.3 + 0.05 * level, 2), "duration": 10,
            "titanHealthCost": round(BASE_HEALTH * hard * 0.05), "speedMultiplier": 0.7}


def infested_drone(level, hard):
    return {"droneHealth": round(400 * hard * (1 + 0.15 * level)), "maxDronesCount": 3,
            "minTimeBetweenDroneSpawn": max(6, 12 - level)}


def iron_skin(level, hard):
    return {"gunDamageAbsorption": min(0.85, 0.7 + 0.015 * level), "barrelDamage": round(1500 * hard),
            "npcThrowWaitTimeMin": 1, "npcThrowWaitTimeMax": max(2.5, 5 - 0.25 * level)}


TITANS = {"TitanRocket": rocket, "TitanArenaLike": arena_like, "TitanMonstrosity": monstrosity,
          "TitanInfestedDrone": infested_drone, "TitanIronSkin": iron_skin}


def sheet(tuning, hard):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["bossLevel", "healthCoef", "damageCoef", "moveSpeedCoef", "bossHealth", "bossConfig"])
    for level in range(LEVELS):
        writer.writerow([level + 1, round(hard * (1 + 0.12 * level), 2), round(hard * (1 + 0.08 * level), 2),
                         round(1 + 0.02 * level, 2), round(BASE_HEALTH * hard * (1 + 0.5 * level)),
                         json.dumps(tuning(level, hard), separators=(",", ":"))])
    return out.getvalue()


def main():
    names = []
    for titan, tuning in TITANS.items():
        for rarity, hard in RARITIES.items():
            name = f"{titan}_{rarity}"
            names.append(name)
            with open(os.path.join(SHEETS, name + ".csv"), "w", encoding="utf-8", newline="") as f:
                f.write(sheet(tuning, hard))
    with open(MANIFEST, encoding="utf-8") as f:
        lines = f.read().splitlines()
    listed = {line.split(",")[0] for line in lines}
    lines += [f"{name},TitanMapConfig" for name in names if name not in listed]
    with open(MANIFEST, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
