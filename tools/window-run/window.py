"""Drives the game's real window on an X display as a player would: the mouse, the Escape key, the window's
close, and pictures of what the window shows. Standard library only; it calls xdotool and xwd, and libX11 for
the close.

Points are canvas units, as the scenarios count them: 1080 across, y up from the bottom left, scaled to the
window's size.
"""

import ctypes
import ctypes.util
import struct
import subprocess
import time
import zlib

CANVAS_WIDTH = 1080.0


class GameWindow:
    """The game's top-level window on DISPLAY, found by its title."""

    def __init__(self, display, title="Kelvo Orvands", timeout=120.0):
        self.display = display
        self.window = self._find(title, timeout)

    def _run(self, *args):
        return subprocess.run(
            args, env={"DISPLAY": self.display, "PATH": "/usr/bin:/bin:/usr/local/bin"},
            check=True, capture_output=True).stdout

    def _find(self, title, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                found = self._run("xdotool", "search", "--onlyvisible", "--name", title).split()
                if found:
                    return found[0].decode()
            except subprocess.CalledProcessError:
                pass
            time.sleep(0.05)
        raise TimeoutError(f"no window named {title!r} on {self.display} in {timeout:.0f} s")

    def size(self):
        out = self._run("xdotool", "getwindowgeometry", self.window).decode()
        width, height = out.split("Geometry:")[1].split()[0].split("x")
        return int(width), int(height)

    def _pixel(self, x, y):
        width, height = self.size()
        scale = width / CANVAS_WIDTH
        return str(round(x * scale)), str(round(height - y * scale))

    def move(self, x, y):
        self._run("xdotool", "mousemove", "--window", self.window, *self._pixel(x, y))

    def tap(self, x, y):
        self.move(x, y)
        self._run("xdotool", "mousedown", "1")
        time.sleep(0.08)
        self._run("xdotool", "mouseup", "1")

    def hold(self, x, y, seconds):
        self.move(x, y)
        self._run("xdotool", "mousedown", "1")
        time.sleep(seconds)
        self._run("xdotool", "mouseup", "1")

    def drag(self, start, end, seconds=0.3, steps=15, release=True):
        self.move(*start)
        self._run("xdotool", "mousedown", "1")
        for step in range(1, steps + 1):
            time.sleep(seconds / steps)
            t = step / steps
            self.move(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
        if release:
            self._run("xdotool", "mouseup", "1")

    def release(self):
        self._run("xdotool", "mouseup", "1")

    def back(self):
        # As a keyboard would: the key goes to the window that has the focus, not as an event sent to it.
        self._run("xdotool", "windowfocus", "--sync", self.window)
        self._run("xdotool", "key", "Escape")

    def close(self):
        """Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW)."""
        x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        connection = x11.XOpenDisplay(self.display.encode())
        if not connection:
            raise RuntimeError(f"cannot open display {self.display}")
        protocols = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        delete = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                        ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

        event = ClientMessage(type=33, window=int(self.window), message_type=protocols, format=32)
        event.data[0] = delete
        x11.XSendEvent(connection, int(self.window), 0, 0, ctypes.byref(event))
        x11.XFlush(connection)
        x11.XCloseDisplay(connection)

    def picture(self):
        """What the window shows now."""
        return Picture(self._run("xwd", "-silent", "-id", self.window))

    def shot(self, path):
        self.picture().save(path)


class Picture:
    """An X window dump of a true-colour window of 24 or 32 bits a pixel, read where it is asked."""

    def __init__(self, data):
        header = struct.unpack(">25I", data[:100])
        self.width, self.height = header[4], header[5]
        self._order = "little" if header[7] == 0 else "big"
        self._step = header[11] // 8
        self._line = header[12]
        if self._step not in (3, 4):
            raise ValueError(f"an X dump of {header[11]} bits a pixel is not read here")
        self._masks = header[14:17]
        self._shifts = [(mask & -mask).bit_length() - 1 for mask in self._masks]
        self._data = memoryview(data)[header[0] + header[19] * 12:]

    def pixel(self, x, y):
        """The colour (r, g, b) at a window pixel, x right and y down."""
        at = y * self._line + x * self._step
        value = int.from_bytes(self._data[at:at + self._step], self._order)
        return tuple((value & mask) >> shift for mask, shift in zip(self._masks, self._shifts))

    def at(self, x, y):
        """The colour at a point in canvas units."""
        scale = self.width / CANVAS_WIDTH
        return self.pixel(min(self.width - 1, round(x * scale)), min(self.height - 1, round(self.height - y * scale)))

    def rows(self):
        for y in range(self.height):
            row = bytearray(self.width * 3)
            for x in range(self.width):
                row[x * 3:x * 3 + 3] = bytes(self.pixel(x, y))
            yield bytes(row)

    def save(self, path):
        write_png(path, self.width, self.height, self.rows())


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def near(colour, hex_colour, tolerance=40):
    target = bytes.fromhex(hex_colour)
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


def wait_colour(game, x, y, hex_colour, timeout):
    """Seconds until the point shows the colour (within a tolerance), looking every 20 ms."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        if near(game.picture().at(x, y), hex_colour):
            return time.monotonic() - start
        time.sleep(0.02)
    raise TimeoutError(f"{x:g},{y:g} did not show #{hex_colour} in {timeout:g} s")


def point(text):
    x, y = text.split(",")
    return float(x), float(y)


def main(argv):
    """Steps from the command line, in order: tap X,Y; hold X,Y SECONDS; drag X,Y X,Y SECONDS; press X,Y;
    move X,Y; release; back; close; shot PATH; sleep SECONDS; colour X,Y (prints it); wait X,Y RRGGBB TIMEOUT
    (prints the seconds it took)."""
    import os
    started = float(os.environ["KELVO_START"]) if "KELVO_START" in os.environ else None
    game = GameWindow(os.environ.get("DISPLAY", ":0"))
    if started is not None:
        print(f"window after {time.time() - started:.2f} s")
    args = list(argv)
    while args:
        verb = args.pop(0)
        if verb == "tap":
            game.tap(*point(args.pop(0)))
        elif verb == "hold":
            at = point(args.pop(0))
            game.hold(*at, float(args.pop(0)))
        elif verb == "drag":
            start, end = point(args.pop(0)), point(args.pop(0))
            game.drag(start, end, float(args.pop(0)))
        elif verb == "press":
            game.drag(point(args[0]), point(args.pop(0)), 0.05, steps=1, release=False)
        elif verb == "move":
            game.move(*point(args.pop(0)))
        elif verb == "release":
            game.release()
        elif verb == "back":
            game.back()
        elif verb == "close":
            game.close()
        elif verb == "shot":
            game.shot(args.pop(0))
        elif verb == "sleep":
            time.sleep(float(args.pop(0)))
        elif verb == "colour":
            print("{:02x}{:02x}{:02x}".format(*game.picture().at(*point(args.pop(0)))))
        elif verb == "wait":
            at, colour, timeout = point(args.pop(0)), args.pop(0), float(args.pop(0))
            took = wait_colour(game, *at, colour, timeout)
            print(f"{took:.2f} s" + (f", {time.time() - started:.2f} s from the start" if started else ""))
        else:
            raise SystemExit(f"unknown step {verb!r}; see {__file__}")


if __name__ == "__main__":
    import sys
    main(sys.argv[1:])
