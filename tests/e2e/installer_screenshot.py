#!/usr/bin/env python3
"""Screenshots of the installer window: 24-bit BMP captures (ui-driver) to
PNG, and comparison with a reviewed baseline PNG of the artwork, outside the
rectangles where text is drawn (the texts themselves are checked through
the call trace; where they go comes from the build's window_facts.sh, named
by E2E_WINDOW_FACTS). Image sizes are compared before any pixel.

  installer_screenshot.py png CAPTURE.bmp OUT.png
  installer_screenshot.py compare CAPTURE.bmp REFERENCE.png STATE [--diff OUT.png]
      STATE names the text rectangles that are left out: ready or finished.
  installer_screenshot.py same-area IMAGE OTHER LEFT TOP RIGHT BOTTOM
  installer_screenshot.py differs IMAGE OTHER LEFT TOP RIGHT BOTTOM
      whether two images (BMP or PNG) agree in that rectangle, or not.
"""
import os
import struct
import sys
import zlib

def window_facts():
    """The window's layout as the build computed it: the KEY=VALUE lines of
    window_facts.sh (tools/window-facts), named by E2E_WINDOW_FACTS."""
    path = os.environ.get("E2E_WINDOW_FACTS")
    if not path:
        raise SystemExit("E2E_WINDOW_FACTS must name the build's window_facts.sh")
    facts = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep and not key.startswith("#"):
                facts[key] = value.strip("'")
    return facts


def text_areas(state):
    """The text rectangles (left, top, right, bottom; right and bottom
    exclusive) of a state, in client pixels, around where the layout puts
    each text, with room for a font that is wider or higher than the one
    used here."""
    f = {key: int(value) for key, value in window_facts().items() if value.lstrip("-").isdigit()}
    width = f["CLIENT_WIDTH"]
    common = [
        (f["LINK_LEFT"], f["LINK_TOP"] - 4, width, f["LINK_TOP"] + 20),  # the web link
        (f["STATUS_LEFT"] - 4, f["STATUS_TOP"] - 5, f["STATUS_RIGHT"] + 5, f["STATUS_BOTTOM"]),  # the status line
    ]
    if state == "ready":
        return common + [
            (f["PROMPT_X"] - 4, f["PROMPT_Y"] - 10, width, f["PROMPT_Y"] + 20),  # the prompt
            # the folder list (a system control)
            (f["FOLDER_LIST_LEFT"] - 6, f["FOLDER_LIST_TOP"] - 6,
             f["FOLDER_LIST_LEFT"] + f["FOLDER_LIST_WIDTH"] + 5, f["FOLDER_LIST_TOP"] + 26),
            (f["CHECK_LEFT"] + 10, f["CHECK_TOP"] - 6, width, f["CHECK_TOP"] + 20),  # the check box's label
        ]
    # the three finished lines
    return common + [(f["FINISHED_X"] - 4, f["FINISHED_Y1"] - 6, width, f["FINISHED_Y3"] + 24)]


def read_bmp(path):
    """Reads 24-bit BMPs (captures) and 8-bit ones with a colour table,
    plain or run-length encoded (the artwork)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    header_size, width, height, _planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    colours_used = struct.unpack_from("<I", data, 46)[0]
    top_down = height < 0
    height = abs(height)
    if bits == 24 and compression == 0:
        stride = (width * 3 + 3) & ~3
        indices = None
    elif bits == 8 and compression in (0, 1):
        table = 14 + header_size
        count = colours_used or 256
        palette = [bytes((data[table + 4 * i + 2], data[table + 4 * i + 1], data[table + 4 * i])) for i in range(count)]
        indices = _rle8_rows(data[offset:], width, height) if compression == 1 else [
            data[offset + y * ((width + 3) & ~3):][:width] for y in range(height)]
    else:
        raise ValueError(f"{path}: {bits} bits per pixel, compression {compression}: not read here")
    rows = []
    for y in range(height):
        source = y if top_down else height - 1 - y
        if indices is not None:
            rows.append(b"".join(palette[index] for index in indices[source]))
            continue
        start = offset + source * stride
        row = bytearray(width * 3)
        for x in range(width):
            b, g, r = data[start + 3 * x : start + 3 * x + 3]
            row[3 * x : 3 * x + 3] = bytes((r, g, b))
        rows.append(bytes(row))
    return width, height, rows


def _rle8_rows(bits, width, height):
    """Decodes BI_RLE8 bits into rows of colour indices, bottom row first."""
    rows = [bytearray(width) for _ in range(height)]
    x = y = pos = 0
    while pos + 1 < len(bits) and y < height:
        count, value = bits[pos], bits[pos + 1]
        pos += 2
        if count:
            rows[y][x : x + count] = bytes([value]) * count
            x += count
        elif value == 0:  # end of line
            x, y = 0, y + 1
        elif value == 1:  # end of bitmap
            break
        elif value == 2:  # move right and up
            x, y = x + bits[pos], y + bits[pos + 1]
            pos += 2
        else:  # absolute: value indices, padded to a word
            rows[y][x : x + value] = bits[pos : pos + value]
            x += value
            pos += value + (value & 1)
    return [bytes(row[:width]) for row in rows]


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def read_png(path):
    """Reads the 8-bit RGB PNGs that write_png makes (all filter types)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos = 8
    idat = b""
    width = height = None
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8 : pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack_from(">IIBB", body)
            if depth != 8 or colour != 2:
                raise ValueError(f"{path}: only 8-bit RGB PNGs are read")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 3] if i >= 3 else 0
            up = previous[i]
            up_left = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else up_left)
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def read_image(path):
    with open(path, "rb") as f:
        magic = f.read(2)
    return read_bmp(path) if magic == b"BM" else read_png(path)


def area_equal(first, second, left, top, right, bottom):
    """Whether the rectangle agrees; None when the images can't be compared
    (different sizes, or a rectangle outside them)."""
    aw, ah, a = read_image(first)
    bw, bh, b = read_image(second)
    if (aw, ah) != (bw, bh):
        print(f"size differs: {first} is {aw} x {ah}, {second} is {bw} x {bh}")
        return None
    if not (0 <= left < right <= aw and 0 <= top < bottom <= ah):
        print(f"area {left} {top} {right} {bottom} is not inside {aw} x {ah}")
        return None
    for y in range(top, bottom):
        if a[y][3 * left : 3 * right] != b[y][3 * left : 3 * right]:
            return False
    return True


def masked(x, y, areas):
    return any(left <= x < right and top <= y < bottom for left, top, right, bottom in areas)


def compare(capture, reference, state, diff_path=None):
    cw, ch, crows = read_bmp(capture)
    rw, rh, rrows = read_png(reference)
    if (cw, ch) != (rw, rh):
        print(f"size differs: capture {cw} x {ch}, reference {rw} x {rh}")
        return 1
    areas = text_areas(state)
    differing = []
    diff_rows = []
    for y in range(ch):
        diff_row = bytearray(crows[y])
        for x in range(cw):
            if masked(x, y, areas):
                diff_row[3 * x : 3 * x + 3] = b"\x80\x80\x80"
                continue
            if crows[y][3 * x : 3 * x + 3] != rrows[y][3 * x : 3 * x + 3]:
                differing.append((x, y))
                diff_row[3 * x : 3 * x + 3] = b"\xff\x00\xff"
        diff_rows.append(bytes(diff_row))
    if diff_path:
        write_png(diff_path, cw, ch, diff_rows)
    if differing:
        print(f"{len(differing)} pixel(s) differ outside the text areas; first at {differing[:5]}")
        return 1
    print(f"{state}: identical to the reference outside the text areas")
    return 0


def main(argv):
    if len(argv) >= 3 and argv[0] == "png":
        width, height, rows = read_bmp(argv[1])
        write_png(argv[2], width, height, rows)
        return 0
    if len(argv) >= 4 and argv[0] == "compare" and argv[3] in ("ready", "finished"):
        diff = argv[5] if len(argv) >= 6 and argv[4] == "--diff" else None
        return compare(argv[1], argv[2], argv[3], diff)
    if len(argv) == 7 and argv[0] in ("same-area", "differs"):
        equal = area_equal(argv[1], argv[2], *(int(v) for v in argv[3:7]))
        if equal is None:
            return 1
        print(f"area {' '.join(argv[3:7])}: {'the same' if equal else 'different'}")
        return 0 if equal == (argv[0] == "same-area") else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
