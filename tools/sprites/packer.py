"""Places rectangles on a sheet: shelves of decreasing height, trying each power-of-two sheet width and keeping the
smallest sheet. Plain and deterministic; the sprites of one menu atlas are similar enough in size for shelves."""


def _shelves(sizes, width):
    """Positions for (w, h) sizes in the given order on a sheet `width` wide, and the height used; None if a size
    is wider than the sheet."""
    x = y = shelf = 0
    places = []
    for w, h in sizes:
        if w > width:
            return None, 0
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        places.append((x, y))
        x += w
        shelf = max(shelf, h)
    return places, y + shelf


def _power_of_two(n):
    size = 1
    while size < n:
        size *= 2
    return size


def pack(sizes, max_size=2048):
    """Returns (sheet width, sheet height, [(x, y)] in the order of `sizes`), or None when they do not fit."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    best = None
    width = 16
    while width <= max_size:
        places, used = _shelves([sizes[i] for i in order], width)
        if places is not None and used <= max_size:
            height = _power_of_two(used)
            # Of two sheets of one area, the squarer one.
            if best is None or (width * height, max(width, height)) < (best[0] * best[1], max(best[:2])):
                best = (width, height, places)
        width *= 2
    if best is None:
        return None
    width, height, places = best
    positions = [None] * len(sizes)
    for rank, i in enumerate(order):
        positions[i] = places[rank]
    return width, height, positions
