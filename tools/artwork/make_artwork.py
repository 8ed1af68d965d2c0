#!/usr/bin/env python3
"""Draws the installer's skin artwork: the window background, the exit, begin
and finish buttons, the finished-state picture, the check box strip and the
hand cursor, as bottom-up BMP files in the smallest lossless form the
system's bitmap loader reads (8 bits per pixel with a colour table, run-length
encoded where that is smaller) and a .cur file.

Run by hand; the generated files are committed under resources/artwork/ and
the build only reads them.

    make_artwork.py [--out DIR]        write the files (default: resources/artwork)
    make_artwork.py --check [--out DIR]  exit 1 when the files differ from what
                                       this program draws
    make_artwork.py --reference DIR    also write every picture as a 24-bit
                                       uncompressed BMP (the pixels' reference
                                       for the tests)
    make_artwork.py --preview DIR      also write PNG previews (8x the buttons,
                                       the strip and the cursor; the background
                                       with every control laid where the
                                       window puts it)

Python 3 standard library only.
"""

import argparse
import os
import struct
import sys
import zlib

WHITE = (255, 255, 255)  # the skin's transparent colour

# ---------------------------------------------------------------- drawing --


class Image:
    """A width x height picture of (r, g, b) pixels, row 0 at the top."""

    def __init__(self, width, height, fill=(0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def get(self, x, y):
        return self.pixels[y][x]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = tuple(int(round(c)) for c in colour)

    def blend(self, x, y, colour, alpha):
        if 0 <= x < self.width and 0 <= y < self.height:
            base = self.pixels[y][x]
            self.put(x, y, tuple(b + (c - b) * alpha for b, c in zip(base, colour)))

    def paste(self, other, left, top, transparent=None):
        for y in range(other.height):
            for x in range(other.width):
                colour = other.get(x, y)
                if colour != transparent:
                    self.put(left + x, top + y, colour)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def vertical_gradient(image, left, top, right, bottom, top_colour, bottom_colour):
    span = max(bottom - top - 1, 1)
    for y in range(top, bottom):
        colour = mix(top_colour, bottom_colour, (y - top) / span)
        for x in range(left, right):
            image.put(x, y, colour)


def inside_rounded(x, y, left, top, right, bottom, radius):
    """Whether pixel (x, y) lies in the rectangle with rounded corners."""
    if not (left <= x < right and top <= y < bottom):
        return False
    cx = min(max(x, left + radius), right - 1 - radius)
    cy = min(max(y, top + radius), bottom - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + radius * 0.6


def rounded_panel(image, left, top, right, bottom, radius, top_colour, bottom_colour, border):
    span = max(bottom - top - 1, 1)
    for y in range(top, bottom):
        fill = mix(top_colour, bottom_colour, (y - top) / span)
        for x in range(left, right):
            if not inside_rounded(x, y, left, top, right, bottom, radius):
                continue
            edge = not all(inside_rounded(x + dx, y + dy, left, top, right, bottom, radius)
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            image.put(x, y, border if edge else fill)


# ------------------------------------------------------------ pixel text --

# 5 x 7 capitals, digits of no use here, and the few small letters the
# buttons need. '#' is ink.
GLYPHS = {
    'A': ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'B': ['####.', '#...#', '#...#', '####.', '#...#', '#...#', '####.'],
    'C': ['.###.', '#...#', '#....', '#....', '#....', '#...#', '.###.'],
    'D': ['####.', '#...#', '#...#', '#...#', '#...#', '#...#', '####.'],
    'E': ['#####', '#....', '#....', '####.', '#....', '#....', '#####'],
    'F': ['#####', '#....', '#....', '####.', '#....', '#....', '#....'],
    'G': ['.###.', '#...#', '#....', '#.###', '#...#', '#...#', '.####'],
    'H': ['#...#', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'I': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '#####'],
    'L': ['#....', '#....', '#....', '#....', '#....', '#....', '#####'],
    'M': ['#...#', '##.##', '#.#.#', '#.#.#', '#...#', '#...#', '#...#'],
    'N': ['#...#', '##..#', '#.#.#', '#..##', '#...#', '#...#', '#...#'],
    'O': ['.###.', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'P': ['####.', '#...#', '#...#', '####.', '#....', '#....', '#....'],
    'Q': ['.###.', '#...#', '#...#', '#...#', '#.#.#', '#..#.', '.##.#'],
    'R': ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    'S': ['.####', '#....', '#....', '.###.', '....#', '....#', '####.'],
    'T': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '..#..'],
    'U': ['#...#', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'Y': ['#...#', '#...#', '.#.#.', '..#..', '..#..', '..#..', '..#..'],
    '-': ['.....', '.....', '.....', '.###.', '.....', '.....', '.....'],
    ' ': ['.....'] * 7,
    'a': ['.....', '.....', '.###.', '....#', '.####', '#...#', '.####'],
    'h': ['#....', '#....', '#.##.', '##..#', '#...#', '#...#', '#...#'],
    'i': ['..#..', '.....', '.##..', '..#..', '..#..', '..#..', '.###.'],
    'l': ['.##..', '..#..', '..#..', '..#..', '..#..', '..#..', '.###.'],
    'n': ['.....', '.....', '#.##.', '##..#', '#...#', '#...#', '#...#'],
    's': ['.....', '.....', '.####', '#....', '.###.', '....#', '####.'],
    't': ['.#...', '.#...', '####.', '.#...', '.#...', '.#..#', '..##.'],
    'x': ['.....', '.....', '#...#', '.#.#.', '..#..', '.#.#.', '#...#'],
}


def text_width(text, scale=1):
    return (len(text) * 6 - 1) * scale


def draw_text(image, left, top, text, colour, scale=1, shadow=None):
    if shadow is not None:
        draw_text(image, left + 1, top + 1, text, shadow, scale)
    for index, char in enumerate(text):
        glyph = GLYPHS[char]
        for gy, row in enumerate(glyph):
            for gx, ink in enumerate(row):
                if ink != '#':
                    continue
                for sy in range(scale):
                    for sx in range(scale):
                        image.put(left + (index * 6 + gx) * scale + sx, top + gy * scale + sy, colour)


# ------------------------------------------------------------ the pictures --

INK = (34, 52, 78)
MUTED = (92, 108, 130)
BAND_TOP = 262


def draw_background():
    """500 x 292: a light page with a header, an illustration on the left, a
    card on the right for the options and the closing message, and a dark band
    at the bottom for the status line and the buttons."""
    image = Image(500, 292)
    # Page and header.
    vertical_gradient(image, 0, 0, 500, BAND_TOP, (238, 242, 246), (224, 230, 237))
    vertical_gradient(image, 0, 0, 500, 52, (247, 249, 251), (233, 238, 243))
    for x in range(500):
        image.put(x, 52, (196, 205, 216))
        image.put(x, 53, (250, 251, 252))
    draw_text(image, 20, 12, 'QUILLMAR PLUGINS', INK, scale=2)
    draw_text(image, 20, 34, 'PLUG-IN INSTALLER', MUTED)

    # Illustration: stacked layers of an image filter on a deep blue card.
    rounded_panel(image, 16, 66, 262, 192, 8, (50, 104, 146), (28, 64, 102), (22, 52, 86))
    layers = [((244, 184, 86), 38, 84), ((234, 112, 98), 58, 102), ((126, 200, 232), 78, 120)]
    for colour, left, top in layers:
        for y in range(top, top + 54):
            for x in range(left, left + 54):
                if inside_rounded(x, y, left, top, left + 54, top + 54, 6):
                    image.blend(x, y, colour, 0.62)
        for x in range(left + 6, left + 48):
            image.blend(x, top, (250, 250, 250), 0.5)
    for offset, line in enumerate(('FILTERS', 'FOR YOUR', 'IMAGE', 'EDITOR')):
        draw_text(image, 162, 104 + offset * 14, line, (228, 236, 246))

    # Card for the option and, later, the closing message.
    rounded_panel(image, 268, 66, 492, 192, 6, (250, 251, 253), (242, 245, 249), (204, 212, 223))
    for x in range(274, 486):
        image.put(x, 67, (86, 150, 178))
        image.put(x, 68, (120, 176, 200))

    # Band for the status line (white text) and the buttons.
    vertical_gradient(image, 0, BAND_TOP, 500, 292, (58, 76, 98), (36, 50, 68))
    for x in range(500):
        image.put(x, BAND_TOP, (30, 42, 58))
        image.put(x, BAND_TOP + 1, (86, 106, 130))
    return image


def draw_button(width, label, top_colour, bottom_colour, border, text, shadow):
    """A width x 19 button with rounded corners; the corner pixels outside the
    rounding are pure white, which the skin leaves out."""
    image = Image(width, 19, WHITE)
    rounded_panel(image, 0, 0, width, 19, 3, top_colour, bottom_colour, border)
    for x in range(3, width - 3):
        image.put(x, 1, mix(top_colour, (250, 250, 250), 0.55))
    left = (width - text_width(label)) // 2
    draw_text(image, left, 6, label, text, shadow=shadow)
    return image


def draw_exit():
    return draw_button(58, 'Exit', (222, 228, 236), (178, 190, 206), (26, 38, 54), (28, 38, 52), (236, 240, 245))


def draw_accent_button(label):
    return draw_button(60, label, (96, 184, 146), (38, 128, 92), (20, 60, 44), (250, 252, 250), (22, 82, 58))


def draw_picture():
    """The finished-state picture: every pixel pure white, so it leaves the
    window as it is."""
    return Image(40, 40, WHITE)


CARD = (248, 250, 252)


def draw_check_strip():
    """52 x 13: empty, empty pressed, ticked, ticked pressed."""
    image = Image(52, 13, CARD)
    tick = [(3, 6), (4, 7), (5, 8), (6, 7), (7, 6), (8, 5), (9, 4), (10, 3)]
    for frame in range(4):
        left = frame * 13
        pressed = frame % 2 == 1
        top_colour, bottom_colour = ((200, 209, 220), (184, 194, 207)) if pressed else ((253, 253, 254), (230, 235, 241))
        rounded_panel(image, left, 0, left + 13, 13, 2, top_colour, bottom_colour, (82, 96, 114))
        if frame >= 2:
            for x, y in tick:
                image.put(left + x, y, (28, 116, 78))
                image.put(left + x, y + 1, (28, 116, 78))
    return image


def hand_shape(x, y):
    """The pointing hand: index finger up, three fingers folded, thumb left."""
    fingers = [(7, 10, 1), (12, 14, 6), (16, 18, 7), (20, 21, 9)]
    for left, right, top in fingers:
        if left <= x <= right and top <= y <= 13:
            if y == top and (x == left or x == right) and right - left >= 2:
                return False  # rounded tip
            return True
    if 7 <= x <= 21 and 12 <= y <= 20:
        return True
    if 8 <= x <= 20 and 21 <= y <= 23:
        return True
    thumb = {11: (3, 4), 12: (3, 5), 13: (3, 6), 14: (4, 7), 15: (5, 7), 16: (6, 7)}
    if y in thumb and thumb[y][0] <= x <= thumb[y][1]:
        return True
    return False


def draw_hand():
    """32 x 32 cursor picture: 'b' black, 'w' white, '.' transparent."""
    gaps = {11: 6, 15: 7, 19: 9}  # column of the line between fingers: from row
    rows = []
    for y in range(32):
        row = ''
        for x in range(32):
            if hand_shape(x, y):
                line = x in gaps and gaps[x] <= y <= 12
                row += 'b' if line else 'w'
            elif any(hand_shape(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                row += 'b'
            else:
                row += '.'
        rows.append(row)
    return rows


HAND_HOTSPOT = (8, 1)

# --------------------------------------------------------------- encoders --


def bmp_file(width, height, bits_per_pixel, compression, palette, bits):
    """A BMP file: file header, 40-byte info header, colour table, bits."""
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits_per_pixel, compression, len(bits), 2835, 2835,
                         len(palette), 0)
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + len(header) + len(table)
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(bits), 0, 0, offset)
    return file_header + header + table + bits


def encode_bmp_24(image):
    """24-bit, uncompressed, bottom-up, rows padded to 4 bytes."""
    stride = (image.width * 3 + 3) & ~3
    rows = []
    for y in range(image.height - 1, -1, -1):
        row = bytearray()
        for r, g, b in image.pixels[y]:
            row += bytes((b, g, r))
        row += bytes(stride - len(row))
        rows.append(bytes(row))
    return bmp_file(image.width, image.height, 24, 0, [], b''.join(rows))


BI_RLE8 = 1


def rle8_row(indices):
    """One row in BI_RLE8: runs of one index as (count, index); stretches
    without runs in absolute mode (0, count >= 3, indices, padded to a word);
    no end-of-line code (the caller adds it)."""
    out = bytearray()
    i = 0
    literal = []

    def flush_literal():
        start = 0
        while start < len(literal):
            chunk = literal[start:start + 255]
            start += len(chunk)
            if len(chunk) < 3:  # absolute mode needs three or more
                for index in chunk:
                    out.extend((1, index))
            else:
                out.extend((0, len(chunk)))
                out.extend(chunk)
                if len(chunk) % 2:
                    out.append(0)
        literal.clear()

    while i < len(indices):
        run = 1
        while i + run < len(indices) and run < 255 and indices[i + run] == indices[i]:
            run += 1
        if run >= 3:
            flush_literal()
            out.extend((run, indices[i]))
        else:
            literal.extend(indices[i:i + run])
        i += run
    flush_literal()
    return bytes(out)


def encode_bmp(image):
    """The smallest of the forms the system's bitmap loader reads without
    loss: with at most 256 colours, 8 bits per pixel with a colour table of
    the colours used, run-length encoded (BI_RLE8) when that is smaller;
    else 24 bits per pixel. Bottom-up in every case."""
    colours = sorted({colour for row in image.pixels for colour in row})
    if len(colours) > 256:
        return encode_bmp_24(image)
    index = {colour: i for i, colour in enumerate(colours)}
    bottom_up = [[index[colour] for colour in image.pixels[y]] for y in range(image.height - 1, -1, -1)]
    stride = (image.width + 3) & ~3
    plain = b''.join(bytes(row) + bytes(stride - image.width) for row in bottom_up)
    rle = bytearray()
    for number, row in enumerate(bottom_up):
        rle += rle8_row(row)
        rle += b'\x00\x01' if number == len(bottom_up) - 1 else b'\x00\x00'  # end of bitmap / of line
    if len(rle) < len(plain):
        return bmp_file(image.width, image.height, 8, BI_RLE8, colours, bytes(rle))
    return bmp_file(image.width, image.height, 8, 0, colours, plain)


def encode_cur(rows, hotspot):
    """A 32 x 32 two-colour cursor: XOR picture and AND mask, bottom-up."""
    size = len(rows)
    xor_rows, and_rows = [], []
    for y in range(size - 1, -1, -1):
        xor_bits = and_bits = 0
        for x, pixel in enumerate(rows[y]):
            bit = 1 << (31 - x)
            if pixel == 'w':
                xor_bits |= bit
            elif pixel == '.':
                and_bits |= bit
        xor_rows.append(struct.pack('>I', xor_bits))
        and_rows.append(struct.pack('>I', and_bits))
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    image = header + palette + b''.join(xor_rows) + b''.join(and_rows)
    directory = struct.pack('<HHH', 0, 2, 1)
    entry = struct.pack('<BBBBHHII', size, size, 2, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


def encode_png(image, scale=1):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = bytearray()
    for y in range(image.height * scale):
        raw.append(0)
        for x in range(image.width * scale):
            raw += bytes(image.get(x // scale, y // scale))
    header = struct.pack('>IIBBBBB', image.width * scale, image.height * scale, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b'')


# ---------------------------------------------------------------- program --


def artwork():
    """File name -> (bytes, picture or None)."""
    pictures = {
        'background.bmp': draw_background(),
        'exit.bmp': draw_exit(),
        'begin.bmp': draw_accent_button('Install'),
        'finish.bmp': draw_accent_button('Finish'),
        'picture.bmp': draw_picture(),
        'checkbox.bmp': draw_check_strip(),
    }
    files = {name: (encode_bmp(picture), picture) for name, picture in pictures.items()}
    files['hand.cur'] = (encode_cur(draw_hand(), HAND_HOTSPOT), None)
    return files


def check_white(files):
    """Pure white may stand only where the skin is meant to leave a picture
    out: the rounded corners of the buttons and the whole of the picture."""
    problems = []
    for name in ('background.bmp', 'checkbox.bmp'):
        picture = files[name][1]
        if any(WHITE in row for row in picture.pixels):
            problems.append(name + ' contains pure white')
    for name in ('exit.bmp', 'begin.bmp', 'finish.bmp'):
        picture = files[name][1]
        for y in range(picture.height):
            for x in range(picture.width):
                corner = min(x, picture.width - 1 - x) + min(y, picture.height - 1 - y) < 3
                if picture.get(x, y) == WHITE and not corner:
                    problems.append('%s: pure white at (%d, %d)' % (name, x, y))
    return problems


def preview(files, folder):
    os.makedirs(folder, exist_ok=True)
    for name, (_, picture) in files.items():
        if picture is not None:
            scale = 1 if picture.width >= 400 else 8
            with open(os.path.join(folder, name.replace('.bmp', '.png')), 'wb') as out:
                out.write(encode_png(picture, scale))
    hand = Image(32, 32, (200, 120, 160))
    for y, row in enumerate(draw_hand()):
        for x, pixel in enumerate(row):
            if pixel != '.':
                hand.put(x, y, (0, 0, 0) if pixel == 'b' else WHITE)
    with open(os.path.join(folder, 'hand.png'), 'wb') as out:
        out.write(encode_png(hand, 8))
    # The window as laid out, without its texts: buttons as the ready and the
    # finished states place them, the check box ticked, and thin frames where
    # the texts and the folder list go.
    for state in ('ready', 'finished'):
        window = Image(500, 293)
        window.paste(files['background.bmp'][1], 0, 0)
        window.paste(files['background.bmp'][1], 0, 292)
        if state == 'ready':
            window.paste(files['exit.bmp'][1], 437, 271, WHITE)
            window.paste(files['begin.bmp'][1], 375, 271, WHITE)
            strip = files['checkbox.bmp'][1]
            for y in range(13):
                for x in range(13):
                    window.put(290 + x, 100 + y, strip.get(26 + x, y))
            boxes = [(310, 100, 420, 113), (20, 206, 250, 219), (16, 232, 485, 253), (20, 273, 355, 286),
                     (300, 20, 440, 33)]
        else:
            window.paste(files['finish.bmp'][1], 435, 271, WHITE)
            boxes = [(274, 100, 490, 116), (274, 116, 470, 132), (274, 132, 470, 148), (300, 20, 440, 33)]
        for left, top, right, bottom in boxes:
            for x in range(left, right):
                window.put(x, top, (255, 0, 255))
                window.put(x, bottom - 1, (255, 0, 255))
            for y in range(top, bottom):
                window.put(left, y, (255, 0, 255))
                window.put(right - 1, y, (255, 0, 255))
        with open(os.path.join(folder, 'window-%s.png' % state), 'wb') as out:
            out.write(encode_png(window, 2))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=os.path.join(here, '..', '..', 'resources', 'artwork'))
    parser.add_argument('--check', action='store_true')
    parser.add_argument('--preview')
    parser.add_argument('--reference')
    args = parser.parse_args()

    files = artwork()
    problems = check_white(files)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    if args.preview:
        preview(files, args.preview)
    if args.reference:
        os.makedirs(args.reference, exist_ok=True)
        for name, (_, picture) in files.items():
            if picture is not None:
                with open(os.path.join(args.reference, name), 'wb') as out:
                    out.write(encode_bmp_24(picture))
    if args.check:
        stale = []
        for name, (data, _) in files.items():
            path = os.path.join(args.out, name)
            if not os.path.exists(path) or open(path, 'rb').read() != data:
                stale.append(name)
        for name in stale:
            print('%s differs from what make_artwork.py draws' % os.path.join(args.out, name), file=sys.stderr)
        return 1 if stale else 0
    os.makedirs(args.out, exist_ok=True)
    for name, (data, _) in files.items():
        with open(os.path.join(args.out, name), 'wb') as out:
            out.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main())
