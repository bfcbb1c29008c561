#!/usr/bin/python3
"""Prints the mean brightness (0 black to 255 white) of a window on the X
server, read from its pixels: whether the program draws light or dark.

  brightness.py WINDOW-ID
"""
import sys

from Xlib import X, display


def main():
    screen = display.Display()
    window = screen.create_resource_object("window", int(sys.argv[1]))
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    # 32 bits a pixel, blue, green, red, unused.
    total = count = 0
    for i in range(0, len(data) - 3, 4 * 7):
        total += 0.0722 * data[i] + 0.7152 * data[i + 1] + 0.2126 * data[i + 2]
        count += 1
    print(round(total / max(count, 1)))
    return 0


sys.exit(main())
