"""The chunks of a PNG file, for the tests that read animated PNGs back with
Pillow and check what Pillow does not show: the chunks' order and their
numbering."""

import struct
import zlib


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
