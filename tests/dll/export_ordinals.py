#!/usr/bin/env python3
"""Reads the export table of the built 32-bit DLL and checks its ordinals: the obsolete entry
points hold 1 to 10, as applications bound to them by ordinal expect, and every other export
follows from 11 on in the order of its name, each ordinal named once.

Usage: export_ordinals.py qozka_utf8.dll
"""
import struct
import sys

FIXED = [
    "UlvixAdjustModC41GainCal",
    "UlvixAdjustModC41OffsetCal",
    "UlvixAdjustModC42GainCal",
    "UlvixAdjustModC42OffsetCal",
    "UlvixGetTimingSyncPulseForce",
    "UlvixGetWriteNextWriteIsLast",
    "UlvixResetTimingSyncPulseForce",
    "UlvixResetWriteNextWriteIsLast",
    "UlvixSetTimingSyncPulseForce",
    "UlvixSetWriteNextWriteIsLast",
]


class Image:
    """The sections of a PE32 file, read by relative virtual address."""

    def __init__(self, data):
        self.data = data
        header = struct.unpack_from("<I", data, 0x3C)[0]
        if data[header:header + 4] != b"PE\0\0":
            sys.exit("not a PE file")
        sections, optional_size = struct.unpack_from("<2xH12xH", data, header + 4)
        optional = header + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x10B:
            sys.exit("not a 32-bit image")
        self.export_rva = struct.unpack_from("<I", data, optional + 96)[0]
        table = optional + optional_size
        self.sections = [struct.unpack_from("<8x4I", data, table + 40 * at)
                         for at in range(sections)]

    def offset(self, rva):
        for size, address, raw_size, raw in self.sections:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        sys.exit("address %#x is in no section" % rva)

    def unpack(self, layout, rva):
        return struct.unpack_from(layout, self.data, self.offset(rva))

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")


def exports(image):
    """The ordinal base, the number of address-table entries and {ordinal: name}."""
    if not image.export_rva:
        sys.exit("the image exports nothing")
    base, functions, names, _, name_table, ordinal_table = image.unpack(
        "<16x6I", image.export_rva)
    named = {}
    for rva, index in zip(image.unpack("<%dI" % names, name_table),
                          image.unpack("<%dH" % names, ordinal_table)):
        if base + index in named:
            sys.exit("ordinal %d has two names" % (base + index))
        named[base + index] = image.text(rva)
    return base, functions, named


def problems(base, functions, named):
    others = sorted(name for name in named.values() if name not in FIXED)
    expected = dict(enumerate(FIXED + others, start=1))
    found = ["ordinal %d is %s, not %s" % (ordinal, named.get(ordinal), expected.get(ordinal))
             for ordinal in sorted(set(expected) | set(named))
             if named.get(ordinal) != expected.get(ordinal)]
    if base != 1:
        found.append("the ordinals start at %d, not 1" % base)
    if functions != len(named):
        found.append("%d entries in the address table, %d names" % (functions, len(named)))
    return found


def main():
    with open(sys.argv[1], "rb") as dll:
        base, functions, named = exports(Image(dll.read()))
    found = problems(base, functions, named)
    for problem in found:
        print(problem)
    print("%d exports, %d problems" % (len(named), len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
