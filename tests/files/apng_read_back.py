#!/usr/bin/python3
"""Reads an animated PNG of the animation recorder back with Pillow, a decoder
of its own, and walks its chunks: the frames' count, delays, rectangles and
pixels as composed over the one before, the default image as the still
picture outside the frames, and one numbering of the frame chunks from 0
without a gap.

    apng_read_back.py APNG_SAMPLE FOLDER

runs APNG_SAMPLE FOLDER (tests/files/apng_sample.cpp), then checks what it
wrote there. Needs Debian's python3-pil.
"""

import os
import struct
import subprocess
import sys
import unittest

from PIL import Image

# The chunks' reader is tests/support's.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from png_chunks import chunks  # noqa: E402

SAMPLE, FOLDER = sys.argv[1], sys.argv[2]


class AnimatedPng(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(FOLDER, exist_ok=True)
        subprocess.run([SAMPLE, FOLDER], check=True)
        with open(f"{FOLDER}/frames.txt") as listing:
            lines = [list(map(int, line.split())) for line in listing]
        cls.width, cls.height = lines[0]
        cls.regions = [tuple(line[:4]) for line in lines[1:]]
        cls.delays = [line[4] for line in lines[1:]]
        size = cls.width * cls.height * 3
        with open(f"{FOLDER}/pictures.rgb", "rb") as expected:
            pictures = expected.read()
        cls.still = pictures[:size]
        cls.pictures = [pictures[at : at + size] for at in range(size, len(pictures), size)]
        cls.path = f"{FOLDER}/sample.png"
        with open(cls.path, "rb") as png:
            cls.data = png.read()

    def test_chunks_number_the_frames_after_the_default_image(self):
        order = [kind for kind, _ in chunks(self.data)]
        frames = len(self.regions)
        self.assertEqual(order, ["IHDR", "acTL", "IDAT"] + ["fcTL", "fdAT"] * frames + ["IEND"])
        sequence = []
        for kind, body in chunks(self.data):
            if kind == "acTL":
                self.assertEqual(struct.unpack(">II", body), (frames, 0))  # played for ever
            if kind in ("fcTL", "fdAT"):
                sequence.append(struct.unpack(">I", body[:4])[0])
            if kind == "fcTL":
                width, height, left, top, _, _, dispose, blend = struct.unpack(">IIIIHHBB", body[4:])
                self.assertEqual((dispose, blend), (0, 0))  # kept; the rectangle replaces
        self.assertEqual(sequence, list(range(2 * frames)))

    def test_a_viewer_without_animation_shows_the_still_picture(self):
        with Image.open(self.path) as image:
            self.assertEqual(image.size, (self.width, self.height))
            self.assertEqual(image.mode, "RGB")
            self.assertTrue(image.info.get("default_image"))
            self.assertEqual(image.tobytes(), self.still)

    def test_each_frame_is_its_picture_composed_over_the_one_before(self):
        with Image.open(self.path) as image:
            self.assertEqual(image.n_frames, len(self.pictures) + 1)  # with the default image
            self.assertEqual(image.info["loop"], 0)
            self.assertEqual(self.regions[0], (0, 0, self.width, self.height))
            self.assertTrue(any(region != self.regions[0] for region in self.regions[1:]))
            for frame, picture in enumerate(self.pictures, start=1):
                image.seek(frame)
                left, top, width, height = self.regions[frame - 1]
                self.assertEqual(image.info["bbox"], (left, top, left + width, top + height))
                self.assertEqual(image.info["duration"], self.delays[frame - 1])
                self.assertEqual(image.convert("RGB").tobytes(), picture, f"frame {frame}")
        self.assertEqual(self.delays[:-1], [40] * (len(self.delays) - 1))
        self.assertEqual(self.delays[-1], 1000)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
