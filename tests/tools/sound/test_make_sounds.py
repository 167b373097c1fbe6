"""Checks the generated sounds by their numbers: format, length, level and loop seams."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[3] / "tools" / "sound"
sys.path.insert(0, str(TOOLS))

import wavfile  # noqa: E402

MUSIC = {"menu_theme", "battle_loop"}
EFFECTS = {
    "rifle_shot", "pistol_shot", "shotgun_shot", "empty_click", "reload_mag_out", "reload_mag_in", "reload_bolt",
    "reload", "impact_flesh", "impact_metal", "explosion", "zombie_groan_1", "zombie_groan_2", "zombie_groan_3",
    "zombie_groan_4", "zombie_attack", "zombie_death", "runner_screech", "runner_pant", "brute_roar", "brute_stomp", "player_hurt", "footstep_1", "footstep_2", "footstep_3",
    "footstep_4", "ui_click", "ui_back", "reward_coin", "level_up", "error_buzz", "lock_break", "energy_bought",
    "phone_call", "throw_whoosh", "molotov_burst", "pipe_beep", "power_up", "sniper_shot", "lmg_shot", "reload_good",
    "reload_perfect", "reload_fail", "tutorial_glow", "tap_to_continue", "hint_shown", "story_line", "dialog_opened",
    "mission_win", "mission_lose", "star_earned", "reward_drop", "map_node_glow", "map_mission_finished", "map_star",
    "map_mission_unlocked", "map_switch_hard", "map_district_change",
    "heli_rotor", "rope_drop", "rope_grab",
    "shock_wave", "wave_hit", "electric_zap", "trap_hum", "trap_close", "frenzy_rage", "truck_engine", "jet_flyover",
    "rocket_launch", "bomb_whistle", "laser_beam", "head_pop", "knife_stab", "sniper_slow_motion",
    "hero_unlock", "evolve_start", "evolve_drop", "evolve_end", "ascend_start", "ascend_drop", "ascend_end",
    "item_upgrade_start", "item_upgrade_drop", "item_upgrade_end",
    "rock_crack", "gas_hiss", "bloater_burst", "acid_sizzle", "bloater_groan", "spitter_hiss",
    "enemy_spawn", "kamikaze_beep", "shadow_whisper", "shield_hum", "boss_roar", "stun_burst",
    "jetpacker_shout", "jetpacker_hit", "jetpacker_burst", "jetboss_roar", "jetboss_hit", "jetboss_death",
    "head_wail", "head_hit", "head_death", "spider_chitter", "spider_hit", "spider_death",
    "crate_fly_in", "crate_shake", "crate_open", "store_purchase", "store_restock", "vip_level_up",
    "offer_show_up", "hero_pack_start_up", "hero_pack_name", "hero_pack_price", "hero_pack_weapon", "versus_countdown",
    "versus_dogtag_used",
}


def _percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(len(ordered) * fraction))]


class GeneratedSoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory()
        cls.out = pathlib.Path(cls._dir.name)
        subprocess.run([sys.executable, str(TOOLS / "make_sounds.py"), "--out", str(cls.out)], check=True,
                       stdout=subprocess.DEVNULL)
        cls.sounds = {p.stem: wavfile.read(p) for p in (cls.out / "sound").glob("*.wav")}

    @classmethod
    def tearDownClass(cls):
        cls._dir.cleanup()

    def test_every_sound_is_written_and_nothing_else(self):
        self.assertEqual(set(self.sounds), MUSIC | EFFECTS)

    def test_formats_and_lengths(self):
        for name, (rate, channels) in self.sounds.items():
            with self.subTest(name):
                self.assertIn(rate, (22050, 44100))
                seconds = len(channels[0]) / rate
                if name in MUSIC:
                    self.assertIn(len(channels), (1, 2))
                    self.assertTrue(25 <= seconds <= 35, seconds)
                else:
                    self.assertEqual(len(channels), 1)
                    self.assertTrue(0.05 <= seconds <= 5, seconds)

    def test_loud_enough_and_never_clipped(self):
        for name, (_, channels) in self.sounds.items():
            with self.subTest(name):
                peak = max(abs(x) for c in channels for x in c)
                self.assertGreater(peak, 0.3)
                self.assertLess(peak, 0.99)

    def test_effects_start_and_end_at_rest(self):
        for name in EFFECTS:
            samples = self.sounds[name][1][0]
            with self.subTest(name):
                self.assertLess(abs(samples[0]), 0.01)
                self.assertLess(abs(samples[-1]), 0.01)

    def test_music_loops_without_a_click(self):
        # The jump from the last sample to the first must look like any other step of the music.
        for name in MUSIC:
            for channel in self.sounds[name][1]:
                with self.subTest(name):
                    steps = [abs(b - a) for a, b in zip(channel[:-1], channel[1:])]
                    self.assertLessEqual(abs(channel[0] - channel[-1]), _percentile(steps, 0.999))

    def test_output_is_deterministic(self):
        with tempfile.TemporaryDirectory() as again:
            names = ["rifle_shot", "zombie_groan_2", "menu_theme"]
            subprocess.run([sys.executable, str(TOOLS / "make_sounds.py"), "--out", again] + names, check=True,
                           stdout=subprocess.DEVNULL)
            for name in names:
                with self.subTest(name):
                    first = (self.out / "sound" / f"{name}.wav").read_bytes()
                    self.assertEqual(first, (pathlib.Path(again) / "sound" / f"{name}.wav").read_bytes())


if __name__ == "__main__":
    unittest.main()
