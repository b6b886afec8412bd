"""Pictures as coarse grids of colours, for telling whether two show the same view."""

import struct
import zlib

STRIDE = 8


def read_png(path):
    """An 8-bit PNG with or without alpha, as the driver's `shot` writes it."""
    data = path.read_bytes()
    width, height, _, colour_type = struct.unpack(">IIBB", data[16:26])
    size = 4 if colour_type == 6 else 3
    packed, at = b"", 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            packed += data[at + 8:at + 8 + length]
        at += length + 12
    raw, pitch = zlib.decompress(packed), width * size + 1
    rows = [bytes(pitch - 1)]
    for y in range(height):
        rows.append(unfilter(raw[y * pitch], bytearray(raw[y * pitch + 1:(y + 1) * pitch]), rows[-1], size))
    return sample(width, height, lambda x, y: rows[y + 1][x * size:x * size + 3])


def unfilter(kind, row, above, size):
    for i in range(len(row)):
        left, up, corner = (row[i - size], above[i], above[i - size]) if i >= size else (0, above[i], 0)
        if kind == 4:
            guess = min((left, up, corner), key=lambda value: abs(left + up - corner - value))
        else:
            guess = (0, left, up, (left + up) // 2)[kind]
        row[i] = (row[i] + guess) & 255
    return row


def read_xwd(path):
    """The screen that Xvfb keeps in its -fbdir."""
    data = path.read_bytes()
    header = struct.unpack(">25I", data[:100])
    start, width, height, pitch = header[0] + header[19] * 12, header[4], header[5], header[12]
    return sample(width, height, lambda x, y: data[start + y * pitch + x * 4:start + y * pitch + x * 4 + 3][::-1])


def sample(width, height, pixel):
    return [tuple(pixel(x, y)) for y in range(0, height, STRIDE) for x in range(0, width, STRIDE)]


def likeness(a, b):
    """The share of the samples that have nearly the same colour."""
    return sum(max(abs(p - q) for p, q in zip(*pair)) < 16 for pair in zip(a, b)) / len(a)
