#!/usr/bin/env python3
"""Writes the framework's status codes, as its header declares them, one initialiser each, so
that a test can ask for the text of every one."""
import re
import sys

header, output = sys.argv[1], sys.argv[2]
codes = re.findall(r"^\s*(k\w+) = (-3\d{5}),", open(header, encoding="utf-8").read(), re.M)
with open(output, "w", encoding="ascii") as out:
    out.write("// Generated from qo/codes.h by tests/framework_codes.py; do not edit.\n")
    out.writelines(f"{{{value}, \"{name}\"}},\n" for name, value in codes)
