#!/usr/bin/env python3
"""Draws the kit's own icons and step-1 pictures (no outside art).

usage: draw_art.py <output folder>
Writes zel.ico, access_point.ico, adhoc.ico, signal0..4.ico (32 x 32 and
16 x 16, 32-bit with alpha) and infrastructure.bmp, adhoc.bmp (24-bit).
"""
import math
import os
import struct
import sys


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [[bg for _ in range(w)] for _ in range(h)]

    def blend(self, x, y, color, cover=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or cover <= 0:
            return
        r, g, b, a = color
        a = a / 255.0 * min(cover, 1.0)
        br, bg_, bb, ba = self.px[y][x]
        ba /= 255.0
        oa = a + ba * (1 - a)
        if oa == 0:
            return
        mix = lambda c, d: int(round((c * a + d * ba * (1 - a)) / oa))
        self.px[y][x] = (mix(r, br), mix(g, bg_), mix(b, bb), int(round(oa * 255)))

    def shape(self, inside, color, samples=4):
        """Fills every pixel by the share of sample points inside the shape."""
        for y in range(self.h):
            for x in range(self.w):
                hit = 0
                for sy in range(samples):
                    for sx in range(samples):
                        if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                            hit += 1
                self.blend(x, y, color, hit / float(samples * samples))

    def rect(self, x0, y0, x1, y1, color, radius=0.0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 + 1e-9
        self.shape(inside, color)

    def circle(self, cx, cy, r, color):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, color)

    def line(self, x0, y0, x1, y1, width, color):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            px, py = x0 + t * dx, y0 + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= (width / 2.0) ** 2
        self.shape(inside, color)

    def arc(self, cx, cy, r, width, a0, a1, color):
        """Ring segment between angles a0 and a1 (degrees, 0 = right, counter-clockwise up)."""
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            if abs(d - r) > width / 2.0:
                return False
            ang = math.degrees(math.atan2(cy - y, x - cx))
            return a0 <= ang <= a1
        self.shape(inside, color)


def scaled(draw, size):
    c = Canvas(size, size)
    draw(c, size / 32.0)
    return c


def app_icon(c, s):
    c.rect(2 * s, 2 * s, 30 * s, 30 * s, (20, 70, 150, 255), 6 * s)
    c.rect(8 * s, 15 * s, 24 * s, 26 * s, (235, 240, 250, 255), 2 * s)    # the transmitter
    c.rect(11 * s, 18 * s, 17 * s, 23 * s, (20, 70, 150, 255), 1 * s)     # its lens
    for i, r in enumerate((5, 9)):
        c.arc(16 * s, 14 * s, r * s, 2.2 * s, 35, 145, (255, 170, 40, 255))


def access_point_icon(c, s):
    c.rect(5 * s, 19 * s, 27 * s, 28 * s, (60, 140, 70, 255), 2 * s)
    for x in (9, 13, 17):
        c.circle(x * s, 23.5 * s, 1.3 * s, (190, 255, 190, 255))
    c.line(22 * s, 19 * s, 22 * s, 8 * s, 2 * s, (60, 60, 60, 255))
    for r in (4, 8):
        c.arc(22 * s, 8 * s, r * s, 1.8 * s, -50, 230, (60, 140, 70, 255))


def adhoc_icon(c, s):
    c.line(9 * s, 20 * s, 23 * s, 12 * s, 2.2 * s, (230, 130, 30, 255))
    for (x, y) in ((8, 21), (24, 11)):
        c.circle(x * s, y * s, 6 * s, (230, 130, 30, 255))
        c.circle(x * s, y * s, 3.5 * s, (255, 240, 215, 255))


def signal_icon(lit):
    def draw(c, s):
        for i in range(5):
            x0 = (3 + i * 5.6) * s
            top = (26 - (i + 1) * 4.4) * s
            color = (40, 170, 60, 255) if i < lit else (190, 190, 190, 255)
            c.rect(x0, top, x0 + 4.2 * s, 28 * s, color, 0.6 * s)
    return draw


def ico_bytes(canvases):
    images = []
    for c in canvases:
        header = struct.pack('<IiiHHIIiiII', 40, c.w, c.h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        xor = b''.join(bytes((b, g, r, a)) for row in reversed(c.px) for (r, g, b, a) in row)
        mask_row = ((c.w + 31) // 32) * 4
        mask = bytearray()
        for row in reversed(c.px):
            bits = bytearray(mask_row)
            for x, (_, _, _, a) in enumerate(row):
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        images.append(header + xor + bytes(mask))
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for c, data in zip(canvases, images):
        out += struct.pack('<BBBBHHII', c.w % 256, c.h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b''.join(images)


def bmp_bytes(c, back=(255, 255, 255)):
    stride = (c.w * 3 + 3) // 4 * 4
    rows = bytearray()
    for row in reversed(c.px):
        line = bytearray()
        for (r, g, b, a) in row:
            f = a / 255.0
            line += bytes((int(b * f + back[2] * (1 - f)), int(g * f + back[1] * (1 - f)), int(r * f + back[0] * (1 - f))))
        rows += line + bytes(stride - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, c.w, c.h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return b'BM' + struct.pack('<IHHI', 14 + 40 + len(rows), 0, 0, 54) + header + bytes(rows)


def pc(c, x, y):
    c.rect(x, y, x + 34, y + 24, (70, 80, 95, 255), 2)
    c.rect(x + 3, y + 3, x + 31, y + 21, (150, 200, 240, 255), 1)
    c.rect(x + 13, y + 24, x + 21, y + 29, (70, 80, 95, 255))
    c.rect(x + 6, y + 29, x + 28, y + 32, (70, 80, 95, 255), 1)


def transmitter(c, x, y):
    c.rect(x, y + 8, x + 26, y + 30, (30, 80, 160, 255), 3)
    c.circle(x + 13, y + 19, 6, (220, 230, 245, 255))
    c.circle(x + 13, y + 19, 3, (30, 80, 160, 255))
    c.rect(x + 18, y + 2, x + 21, y + 9, (30, 80, 160, 255))


def waves(c, x, y, facing_right):
    for r in (5, 9, 13):
        if facing_right:
            c.arc(x, y, r, 1.8, -40, 40, (240, 150, 30, 255))
        else:
            c.arc(x, y, r, 1.8, 140, 180, (240, 150, 30, 255))
            c.arc(x, y, r, 1.8, -180, -140, (240, 150, 30, 255))


def infrastructure_picture():
    c = Canvas(160, 72)
    pc(c, 4, 22)
    c.line(38, 50, 62, 50, 3, (90, 90, 90, 255))               # wired LAN to the access point
    c.rect(62, 40, 96, 56, (60, 140, 70, 255), 2)              # access point
    c.line(88, 40, 88, 24, 2.5, (60, 60, 60, 255))
    waves(c, 97, 32, True)
    transmitter(c, 128, 20)
    return c


def adhoc_picture():
    c = Canvas(160, 72)
    pc(c, 8, 22)
    waves(c, 48, 34, True)
    waves(c, 112, 34, False)
    transmitter(c, 122, 20)
    return c


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    os.makedirs(out, exist_ok=True)
    icons = {'zel.ico': app_icon, 'access_point.ico': access_point_icon, 'adhoc.ico': adhoc_icon}
    for lit in range(1, 6):
        icons['signal%d.ico' % (lit - 1)] = signal_icon(lit)
    for name, draw in icons.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(ico_bytes([scaled(draw, 32), scaled(draw, 16)]))
    for name, picture in (('infrastructure.bmp', infrastructure_picture), ('adhoc.bmp', adhoc_picture)):
        with open(os.path.join(out, name), 'wb') as f:
            f.write(bmp_bytes(picture()))


if __name__ == '__main__':
    main()
