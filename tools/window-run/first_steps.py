"""A new player's first guided steps, played in the game's real window: the framed campaign button that nothing
else answers (another button, the back key), the map stepping back to its first district and the framed mission,
its dialog, and the first mission's reload lesson: the fight stops at five rounds with the guide's line, the
reload bar holds in its zone until a tap. Each step waits for what the player would see, saves a picture in the
folder given, and fails with the step's name when it does not come.

    DISPLAY=:58 python3 tools/window-run/first_steps.py DIR      # the game already on the hub of new-player.drive
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window import GameWindow, near  # noqa: E402

# Points in canvas units (1080 across, y up), as the scenarios count them.
FOOTER_HEROES = (320, 40)
CAMPAIGN_CARD = (540, 1540)
FIRST_MISSION = (180, 820)
DIALOG_PLAY = (754, 250)
AIM = (540, 1000)
CARD_CONTINUE = (790, 276)
WEAPON_BUTTON = (276, 240)
RELOAD_BAR = (680, 464)
# What shows there, every point at once: the new enemy's red banner, the guide's navy box at the top, the reload
# bar's gold line in its zone.
HUB_CAMPAIGN = [((540, 1620), "673273"), ((880, 1380), "fef58c")]
ENEMY_BANNER = [((540, 616), "bc2b36"), ((200, 616), "c02f3a")]
GUIDE_BOX = [((600, 1620), "1e376c"), ((940, 1440), "182d55"), ((400, 1420), "182c53")]
# The reload bar's row: its gold line, and the azure zone it stops in.
RELOAD_ROW = (470, 950, 464)
LINE_GOLD, ZONE_AZURE = "fde803", "2db5b9"


def in_zone(colour):
    """The reload bar's zone, azure however brightly the line's glow lights it; the bar around it is navy."""
    red, green, blue = colour
    return near(colour, ZONE_AZURE, 75) or (green >= 150 and blue >= 150 and green - red >= 40)


class StepFailed(Exception):
    pass


def changed(before, after, step=6):
    """The share of sampled pixels that differ plainly between two pictures of one size."""
    differ = total = 0
    for y in range(0, before.height, step):
        for x in range(0, before.width, step):
            total += 1
            a, b = before.pixel(x, y), after.pixel(x, y)
            differ += any(abs(p - q) > 40 for p, q in zip(a, b))
    return differ / total


class Run:
    def __init__(self, folder):
        self.folder = folder
        self.game = GameWindow(os.environ.get("DISPLAY", ":0"))

    def shot(self, name):
        picture = self.game.picture()
        picture.save(os.path.join(self.folder, name + ".png"))
        return picture

    def settle(self, name, seconds):
        time.sleep(seconds)
        return self.shot(name)

    def shows(self, where):
        picture = self.game.picture()
        return all(near(picture.at(x, y), colour) for (x, y), colour in where)

    def until(self, name, where, timeout, hold=None):
        """Waits until every point shows its colour; `hold` keeps a finger down there meanwhile."""
        if hold:
            self.game.drag(hold, hold, 0.05, steps=1, release=False)
        end = time.monotonic() + timeout
        try:
            while time.monotonic() < end:
                if self.shows(where):
                    return self.shot(name)
                time.sleep(0.1)
        finally:
            if hold:
                self.game.release()
        self.shot(name + "-failed")
        raise StepFailed(f"{name}: {where} did not show in {timeout} s")

    def expect_change(self, name, before, after, least):
        share = changed(before, after)
        print(f"{name}: {share:.0%} of the screen changed")
        if share < least:
            raise StepFailed(f"{name}: the screen stayed as it was ({share:.0%} changed)")

    def expect_same(self, name, before, after, most=0.05):
        share = changed(before, after)
        print(f"{name}: {share:.0%} of the screen changed")
        if share > most:
            raise StepFailed(f"{name}: the screen changed ({share:.0%}) where nothing should answer")

    def line_in_zone(self, name, zone=True):
        """Where the reload bar's gold line stands, in canvas units, with the azure zone on both sides of it (or
        anywhere, without `zone`: the zone's pulse may light its edge past telling by hue)."""
        picture = self.shot(name)
        left, right, y = RELOAD_ROW
        for x in range(left, right, 2):
            if near(picture.at(x, y), LINE_GOLD, 60):
                end = x
                while end + 1 < right and near(picture.at(end + 1, y), LINE_GOLD, 60):
                    end += 1
                # The zone shows on both sides of the line, wherever in the zone the line stopped; beside the line
                # the zone is lit lighter by its glow, which pulses and at its brightest washes out the hue of the
                # nearest pixels, so each side is looked at a little way out too.
                def zone_beside(side):
                    return any(in_zone(picture.at(side(step), y)) for step in (6, 10, 14))

                if not zone or (zone_beside(lambda step: x - step) and zone_beside(lambda step: end + step)):
                    return x
                raise StepFailed(f"{name}: the reload bar's line stands at {x}, outside its zone")
        raise StepFailed(f"{name}: the reload bar shows no line")

    def close_card(self):
        """The new enemy's card takes a tap once it has come in."""
        for _ in range(5):
            time.sleep(1.5)
            self.game.tap(*CARD_CONTINUE)
            time.sleep(1)
            if not self.shows(ENEMY_BANNER):
                return
        self.shot("9-new-enemy-stays")
        raise StepFailed("the new enemy's card did not close on a tap")

    def fight_to_reload_lesson(self, timeout):
        """Aims until, at five rounds left, the fight stands still under the guide's line; the new enemy's card
        may come first, as the brute reaches the crosshair, and is closed."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.game.drag(AIM, AIM, 0.05, steps=1, release=False)
            try:
                while time.monotonic() < end and not self.shows(ENEMY_BANNER) and not self.shows(GUIDE_BOX):
                    time.sleep(0.1)
            finally:
                self.game.release()
            if self.shows(GUIDE_BOX):
                self.shot("10-reload-lesson")
                return
            if self.shows(ENEMY_BANNER):
                self.shot("9-new-enemy")
                self.close_card()
        self.shot("10-reload-lesson-failed")
        raise StepFailed(f"no reload lesson in {timeout} s of fighting")

    def play(self):
        self.until("1-hub", HUB_CAMPAIGN, 120)
        hub = self.settle("1-hub-campaign-framed", 3)
        # Under the blocker only the framed button answers: a footer button and the back key do nothing.
        self.game.tap(*FOOTER_HEROES)
        self.expect_same("another button", hub, self.settle("2-hub-after-heroes", 2))
        self.game.back()
        self.expect_same("the back key", hub, self.settle("3-hub-after-back", 2))
        self.game.tap(*CAMPAIGN_CARD)
        stepping = self.settle("4-map-stepping-back", 1.5)
        self.expect_change("the campaign button", hub, stepping, 0.3)
        # The map steps back through the districts to the first one, where mission 1's hexagon pulses.
        first = self.settle("5-map-first-mission", 9)
        self.expect_change("the map's steps back", stepping, first, 0.1)
        self.game.tap(*FOOTER_HEROES)
        self.expect_same("another button on the map", first, self.settle("6-map-after-heroes", 1), 0.1)
        self.game.tap(*FIRST_MISSION)
        dialog = self.settle("7-mission-dialog", 2)
        self.expect_change("mission 1's record", first, dialog, 0.2)
        self.game.tap(*DIALOG_PLAY)
        self.expect_change("Play", dialog, self.settle("8-mission", 8), 0.3)
        self.fight_to_reload_lesson(90)
        stopped = self.settle("11-reload-lesson-later", 3)
        self.game.tap(*WEAPON_BUTTON)
        time.sleep(2)
        line = self.line_in_zone("12-reload-bar-in-zone")
        time.sleep(2)
        if self.line_in_zone("13-reload-bar-held", zone=False) != line:
            raise StepFailed("the reload bar's line moved on before the tap")
        self.game.tap(*RELOAD_BAR)
        self.expect_change("the tap that ends the lesson", stopped, self.settle("14-after-reload", 2), 0.05)


def main(argv):
    if len(argv) != 1:
        raise SystemExit(__doc__)
    os.makedirs(argv[0], exist_ok=True)
    try:
        Run(argv[0]).play()
    except StepFailed as failure:
        print(f"failed: {failure}")
        return 1
    print("passed: the first guided steps in the real window")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
