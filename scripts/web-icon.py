#!/usr/bin/env python3
"""Cuts the web app's icon out of a picture of the menu: the square around the
wheel and its play button, scaled (by area) to each size asked for.
Usage: web-icon.py MENU.png CENTRE_X CENTRE_Y SIDE OUT.png:SIZE ...
The PNG reading and writing are the few lines an 8-bit picture needs, so
that the build asks for no image library."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG file')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or not channels or interlace:
        sys.exit(f'{path}: only 8-bit RGB or RGBA pictures, not interlaced')
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def write_png(path, size, pixels):
    raw = b''.join(b'\0' + bytes(pixels[y * size * 3:(y + 1) * size * 3]) for y in range(size))
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0))
                  + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main():
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    width, height, channels, rows = read_png(sys.argv[1])
    cx, cy, side = (int(v) for v in sys.argv[2:5])
    left, top = cx - side // 2, cy - side // 2
    if left < 0 or top < 0 or left + side > width or top + side > height:
        sys.exit('the square is not inside the picture')
    for target in sys.argv[5:]:
        path, size = target.rsplit(':', 1)
        size = int(size)
        pixels = bytearray(size * size * 3)
        for y in range(size):
            y0, y1 = top + y * side // size, top + max(y * side // size + 1, (y + 1) * side // size)
            for x in range(size):
                x0, x1 = left + x * side // size, left + max(x * side // size + 1, (x + 1) * side // size)
                total, n = [0, 0, 0], 0
                for yy in range(y0, y1):
                    row = rows[yy]
                    for xx in range(x0, x1):
                        for k in range(3):
                            total[k] += row[xx * channels + k]
                        n += 1
                pixels[(y * size + x) * 3:(y * size + x) * 3 + 3] = bytes(t // n for t in total)
        write_png(path, size, pixels)


main()
