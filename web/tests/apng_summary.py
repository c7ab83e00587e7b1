#!/usr/bin/python3
"""What an animated PNG shows, as Pillow, a decoder of its own, reads it,
for the page's tests to hold the page's saved animation against the
tracer's: its chunks' order and the sequence numbers of its frames' chunks
checked, then as JSON the size, the number of plays, the default image's
pixels (hashed), and each frame's rectangle, delay and composed pixels
(hashed).

    apng_summary.py FILE.png

Needs Debian's python3-pil.
"""

import hashlib
import json
import os
import struct
import sys

from PIL import Image

# The chunks' reader is tests/support's.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'support'))
from png_chunks import chunks  # noqa: E402


def summary(path):
    with open(path, "rb") as file:
        found = list(chunks(file.read()))
    order = [kind for kind, _ in found]
    frames, plays = struct.unpack(">II", found[1][1])
    assert order == ["IHDR", "acTL", "IDAT"] + ["fcTL", "fdAT"] * frames + ["IEND"], order
    sequence = [struct.unpack(">I", body[:4])[0] for kind, body in found if kind in ("fcTL", "fdAT")]
    assert sequence == list(range(2 * frames)), "the frames' chunks are not numbered from 0"
    digest = lambda image: hashlib.sha256(image.convert("RGB").tobytes()).hexdigest()
    with Image.open(path) as image:
        assert image.info.get("default_image"), "the default image is one of the frames"
        shown = {"size": image.size, "plays": plays, "default": digest(image), "frames": []}
        for frame in range(1, image.n_frames):
            image.seek(frame)
            shown["frames"].append(
                [image.info["bbox"], image.info["duration"], digest(image)])
    return shown


if __name__ == "__main__":
    json.dump(summary(sys.argv[1]), sys.stdout)
