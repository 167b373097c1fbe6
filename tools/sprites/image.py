"""An RGBA picture with straight (not premultiplied) alpha, and the few operations the atlas tools need."""


class Image:
    def __init__(self, width, height, pixels=None):
        self.width = width
        self.height = height
        self.pixels = pixels if pixels is not None else bytearray(width * height * 4)
        if len(self.pixels) != width * height * 4:
            raise ValueError(f"{len(self.pixels)} bytes for a {width}x{height} RGBA image")

    def _row(self, x, y, w):
        start = (y * self.width + x) * 4
        return slice(start, start + w * 4)

    def pixel(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.pixels[i:i + 4])

    def paste(self, src, x, y):
        """Copies `src` in, replacing what is there (no blending)."""
        for row in range(src.height):
            self.pixels[self._row(x, y + row, src.width)] = src.pixels[src._row(0, row, src.width)]

    def blend(self, src, x, y):
        """Lays `src` over what is there, each pixel by its alpha."""
        for row in range(src.height):
            for column in range(src.width):
                s = (row * src.width + column) * 4
                d = ((y + row) * self.width + x + column) * 4
                alpha = src.pixels[s + 3]
                if alpha == 0:
                    continue
                under = self.pixels[d + 3] * (255 - alpha) // 255
                total = alpha + under
                for c in range(3):
                    self.pixels[d + c] = (src.pixels[s + c] * alpha + self.pixels[d + c] * under + total // 2) // total
                self.pixels[d + 3] = total

    def extrude(self, x, y, w, h, amount):
        """Repeats the edge pixels of the rectangle outwards, so that filtering at its edge never reads a
        neighbour."""
        for row in range(h):
            line = y + row
            left = self.pixels[self._row(x, line, 1)]
            right = self.pixels[self._row(x + w - 1, line, 1)]
            self.pixels[self._row(x - amount, line, amount)] = left * amount
            self.pixels[self._row(x + w, line, amount)] = right * amount
        full = self._row(x - amount, y, w + 2 * amount)
        for k in range(1, amount + 1):
            self.pixels[self._row(x - amount, y - k, w + 2 * amount)] = self.pixels[full]
        full = self._row(x - amount, y + h - 1, w + 2 * amount)
        for k in range(1, amount + 1):
            self.pixels[self._row(x - amount, y + h - 1 + k, w + 2 * amount)] = self.pixels[full]
