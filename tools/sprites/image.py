"""An RGBA picture with straight (not premultiplied) alpha, and the few operations the atlas tools need."""


class Image:
    def __init__(self, width, height, pixels=None):
        self.width = width
        self.height = height
        self.pixels = pixels if pixels is not None else bytearray(width * height * 4)
        if len(self.pixels) != width * height * 4:
            raise ValueError(f"{len(self.pixels)} bytes for a {width}x{height} RGBA image")

    @classmethod
    def filled(cls, width, height, rgba):
        return cls(width, height, bytearray(bytes(rgba) * (width * height)))

    def _row(self, x, y, w):
        start = (y * self.width + x) * 4
        return slice(start, start + w * 4)

    def pixel(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.pixels[i:i + 4])

    def crop(self, x, y, w, h):
        out = Image(w, h)
        for row in range(h):
            out.pixels[out._row(0, row, w)] = self.pixels[self._row(x, y + row, w)]
        return out

    def paste(self, src, x, y):
        """Copies `src` in, replacing what is there (no blending)."""
        for row in range(src.height):
            self.pixels[self._row(x, y + row, src.width)] = src.pixels[src._row(0, row, src.width)]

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

    def blend(self, src, x, y):
        """Draws `src` over this image with its alpha ("source over")."""
        for row in range(src.height):
            if not 0 <= y + row < self.height:
                continue
            dst = self._row(x, y + row, src.width)
            under = self.pixels[dst]
            over = src.pixels[src._row(0, row, src.width)]
            mixed = bytearray(len(over))
            for i in range(0, len(over), 4):
                a = over[i + 3]
                if a == 255:
                    mixed[i:i + 4] = over[i:i + 4]
                    continue
                ua = under[i + 3]
                out_a = a + ua * (255 - a) // 255
                for c in range(3):
                    mixed[i + c] = ((over[i + c] * a * 255 + under[i + c] * ua * (255 - a)) // (out_a * 255)
                                    if out_a else 0)
                mixed[i + 3] = out_a
            self.pixels[dst] = mixed

    def resized(self, w, h):
        """Bilinear resampling, for showing stretched pieces; not used for the atlas itself."""
        out = Image(w, h)
        src, sw, sh = self.pixels, self.width, self.height
        for y in range(h):
            fy = min(max((y + 0.5) * sh / h - 0.5, 0.0), sh - 1.0)
            y0 = int(fy)
            y1, ty = min(y0 + 1, sh - 1), fy - y0
            for x in range(w):
                fx = min(max((x + 0.5) * sw / w - 0.5, 0.0), sw - 1.0)
                x0 = int(fx)
                x1, tx = min(x0 + 1, sw - 1), fx - x0
                i00, i01 = (y0 * sw + x0) * 4, (y0 * sw + x1) * 4
                i10, i11 = (y1 * sw + x0) * 4, (y1 * sw + x1) * 4
                o = (y * w + x) * 4
                for c in range(4):
                    top = src[i00 + c] + (src[i01 + c] - src[i00 + c]) * tx
                    bottom = src[i10 + c] + (src[i11 + c] - src[i10 + c]) * tx
                    out.pixels[o + c] = int(top + (bottom - top) * ty + 0.5)
        return out
