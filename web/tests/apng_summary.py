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
import struct
import sys
import zlib

from PIL import Image


def chunks(data):
    """Each chunk of a PNG file as (type, data), its CRC checked."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG signature"
    at = 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind = data[at + 4 : at + 8]
        body = data[at + 8 : at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length : at + 12 + length])
        assert crc == zlib.crc32(kind + body), f"bad CRC in {kind}"
        yield kind.decode("ascii"), body
        at += 12 + length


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
