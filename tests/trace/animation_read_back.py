#!/usr/bin/python3
"""The tracer's --animation read back by Pillow, a decoder of its own, and
held against the run's own points (--points) and picture (--png): the
chunks' order and one numbering of the frames' chunks from 0, the default
image outside the frames that is the --png picture pixel for pixel, 10 s
of frames at 25 a second with the last held for a second, and each frame
showing every path exactly up to its point of the frame's time, with a dot
at the head of each electron in flight and nothing of the paths ahead.

    animation_read_back.py TRACER FIELD_PICTURE FOLDER

where FIELD_PICTURE is assets/field.bmp, the built-in magnets, whose own
few blue pixels (the centre mark) are no path's.

Needs Debian's python3-pil.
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

TRACER, FIELD_PICTURE, FOLDER = sys.argv[1], sys.argv[2], sys.argv[3]
WIDTH, HEIGHT = 720, 570
BLUE = b"\x00\x00\xff"  # the paths' colour
MOVING_FRAMES = 225  # 9 s at 25 frames a second, then the end held for 1 s

# Settings whose paths lie on one another, fan out and cross, or leave the
# picture at its edge.
CASES = {
    "start-up": [],
    "dispersed": ["--dispersion", "0.24"],
    "fanned out": ["--dispersion", "0.24", "--divergence", "0.2", "--field", "1.5"],
}


def trace(name, arguments):
    """The run's points, one list for each particle, and the files of its
    --png and --animation."""
    still, animation = f"{FOLDER}/{name}.png", f"{FOLDER}/{name}-animation.png"
    report = subprocess.run(
        [TRACER, *arguments, "--png", still, "--animation", animation],
        check=True, capture_output=True, text=True).stdout
    points = subprocess.run(
        [TRACER, *arguments, "--points"], check=True, capture_output=True, text=True).stdout
    trajectories = [[] for _ in range(5)]
    for line in points.splitlines()[1:]:
        particle, _, x, y = map(int, line.split(","))
        trajectories[particle - 1].append((x, y))
    return report, trajectories, still, animation


def time_of(frame, end):
    """The time of the motion that a frame shows: the whole motion spread
    over the moving frames, rounded to the nearest step, half up."""
    intervals = min(end, MOVING_FRAMES)
    return end if frame >= intervals else (2 * frame * end + intervals) // (2 * intervals)


def dot(centre):
    """The dot's pixels: three rows of five with three above and below."""
    x, y = centre
    rows = [(dx, dy) for dy in (-1, 0, 1) for dx in range(-2, 3)]
    return {(x + dx, y + dy) for dx, dy in rows + [(dx, dy) for dy in (-2, 2) for dx in (-1, 0, 1)]}


def along(points):
    """The pixels of the points and between them: after its first point, at
    the accelerator's exit, a path moves less than a pixel a step."""
    pixels = set(points[:1])
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        pixels |= {(x0 + round((x1 - x0) * k / steps), y0 + round((y1 - y0) * k / steps))
                   for k in range(1, steps + 1)}
    return pixels


def inside(pixel):
    return 0 <= pixel[0] < WIDTH and 0 <= pixel[1] < HEIGHT


def blue_pixels(image):
    """Every pixel of the paths' colour."""
    data = image.convert("RGB").tobytes()
    found, at = set(), data.find(BLUE)
    while at >= 0:
        if at % 3 == 0:
            found.add(((at // 3) % WIDTH, (at // 3) // WIDTH))
        at = data.find(BLUE, at + 1)
    return found


class Animation(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(FOLDER, exist_ok=True)
        cls.runs = {name: trace(name, arguments) for name, arguments in CASES.items()}
        with Image.open(FIELD_PICTURE) as field:
            cls.magnets_blue = blue_pixels(field)

    def test_chunks_number_the_frames_after_the_default_image(self):
        for name, (_, _, _, animation) in self.runs.items():
            with self.subTest(name), open(animation, "rb") as file:
                found = list(chunks(file.read()))
            order = [kind for kind, _ in found]
            frames = MOVING_FRAMES + 1
            self.assertEqual(order, ["IHDR", "acTL", "IDAT"] + ["fcTL", "fdAT"] * frames + ["IEND"])
            self.assertEqual(struct.unpack(">II", found[1][1]), (frames, 0))  # played for ever
            sequence = [struct.unpack(">I", body[:4])[0]
                        for kind, body in found if kind in ("fcTL", "fdAT")]
            self.assertEqual(sequence, list(range(2 * frames)))

    def test_a_viewer_without_animation_shows_the_png_picture(self):
        for name, (report, _, still, animation) in self.runs.items():
            with self.subTest(name), Image.open(animation) as moving, Image.open(still) as png:
                self.assertTrue(moving.info.get("default_image"))
                self.assertEqual(moving.size, (WIDTH, HEIGHT))
                self.assertEqual(moving.convert("RGB").tobytes(), png.convert("RGB").tobytes())
                # The report is the plain run's.
                self.assertIn("hits=", report)

    def test_each_frame_shows_the_paths_up_to_its_time(self):
        for name, (_, trajectories, still, animation) in self.runs.items():
            end = max(len(points) - 1 for points in trajectories)
            with Image.open(animation) as image, Image.open(still) as png:
                self.assertEqual(image.n_frames, MOVING_FRAMES + 2)  # with the default image
                for frame in list(range(0, MOVING_FRAMES, 15)) + [MOVING_FRAMES]:
                    image.seek(frame + 1)
                    time = time_of(frame, end)
                    with self.subTest(name, frame=frame, time=time):
                        self.assertEqual(image.info["duration"],
                                         1000 if frame == MOVING_FRAMES else 40)
                        self.check_frame(blue_pixels(image), trajectories, time,
                                         blue_pixels(png))
                        if frame == MOVING_FRAMES:
                            self.assertEqual(image.convert("RGB").tobytes(),
                                             png.convert("RGB").tobytes())

    def check_frame(self, blue, trajectories, time, still_blue):
        # Every point flown that the still picture shows lies on the paths
        # shown, each dot whole, and nothing of the paths is blue farther
        # than a pixel from them: the paths ahead of the dots are not drawn.
        flown, dots, drawn = set(), set(), set()
        for points in trajectories:
            flown |= {point for point in points[: time + 1] if inside(point)}
            drawn |= along(points[: time + 1])
            if time < len(points) - 1:
                dots |= {pixel for pixel in dot(points[time]) if inside(pixel)}
        self.assertEqual((flown & still_blue) - blue, set(), "points flown not shown")
        self.assertEqual(dots - blue, set(), "dots not whole")
        near = {(x + dx, y + dy) for x, y in drawn for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
        self.assertEqual(blue - near - dots - self.magnets_blue, set(), "paths ahead of the dots")
        ahead = {point for points in trajectories for point in points[time + 1 :]}
        self.assertTrue(time >= max(map(len, trajectories)) - 1 or ahead - near - dots,
                        "the frame shows the run before its end")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
