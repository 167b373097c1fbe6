"""Short recipes for long curves: a value at each level from a start, an end and a shape, rounded the way a price
list is written."""
import math


def geometric(first, last, count):
    """count values from first to last, each the same factor above the one before."""
    if count == 1:
        return [float(first)]
    factor = (last / first) ** (1.0 / (count - 1))
    return [first * factor ** i for i in range(count)]


def linear(first, last, count):
    if count == 1:
        return [float(first)]
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def power(first, last, count, exponent):
    """first at 0 and last at count - 1, rising as the exponent of the position."""
    if count == 1:
        return [float(first)]
    return [first + (last - first) * (i / (count - 1)) ** exponent for i in range(count)]


def nice(value):
    """Rounds to two or three significant figures on a price-list step: 5, 10, 50, 100, 500..."""
    if value < 20:
        return int(round(value))
    magnitude = 10 ** int(math.floor(math.log10(value)))
    step = magnitude / 20 if value / magnitude < 2 else magnitude / 10
    step = max(1, step)
    return int(round(value / step) * step)


def rising(values):
    """Rounds a rising curve with nice(), lifting a value that rounded onto the one before it."""
    result = []
    for value in values:
        rounded = nice(value)
        if result and rounded <= result[-1]:
            rounded = result[-1] + 1
        result.append(rounded)
    return result


def decimal(value, places=3):
    """A float cell: at most `places` decimals, no trailing zeros."""
    text = f"{value:.{places}f}".rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"
