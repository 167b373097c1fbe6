"""Times the game's start to the menu and the menu to a mission in its real window, as a player sees them: from
starting the program to the hub's framed campaign button showing, and from the tap on mission 1's PLAY to the
mission's pause button. The data folder holds a new player at the hub's first guided step
(tools/window-run/new-player.drive); the game is closed at the end and pictures of each step kept in DIR.

    DISPLAY=:N python3 tools/budgets/startup.py GAME DATA DIR
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window-run"))
from first_steps import CAMPAIGN_CARD, DIALOG_PLAY, FIRST_MISSION, HUB_CAMPAIGN  # noqa: E402
from window import GameWindow, near  # noqa: E402

# The mission's pause button, top right: its two light bars and the azure line of its left edge. The first
# mission shows no health bar.
MISSION_PAUSE = [((972, 1832), "bfd4f0"), ((1000, 1832), "bfd4f0"), ((924, 1832), "6ff7ee")]


def until(game, where, timeout):
    """Seconds from now until every point shows its colour; each look is one picture of the window."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        picture = game.picture()
        if all(near(picture.at(x, y), colour, 60) for (x, y), colour in where):
            return time.monotonic() - start, picture
        time.sleep(0.02)
    raise SystemExit(f"{where} did not show in {timeout} s")


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    binary, data, folder = argv
    os.makedirs(folder, exist_ok=True)
    started = time.monotonic()
    process = subprocess.Popen([binary, "--data", data], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        game = GameWindow(os.environ["DISPLAY"])
        _, picture = until(game, HUB_CAMPAIGN, 60)
        menu = time.monotonic() - started
        picture.save(os.path.join(folder, "1-menu.png"))
        time.sleep(3)
        game.tap(*CAMPAIGN_CARD)
        time.sleep(10)
        game.tap(*FIRST_MISSION)
        time.sleep(3)
        game.picture().save(os.path.join(folder, "2-dialog.png"))
        game.tap(*DIALOG_PLAY)
        mission, picture = until(game, MISSION_PAUSE, 30)
        picture.save(os.path.join(folder, "3-mission.png"))
        print(f"start to menu {menu:.2f} s; menu to mission {mission:.2f} s")
        game.close()
        process.wait(timeout=20)
    finally:
        if process.poll() is None:
            process.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
