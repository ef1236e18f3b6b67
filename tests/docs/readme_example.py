#!/usr/bin/env python3
"""The README's first program is examples/acquire.c as it stands, and the output it shows is what
the program prints."""
import pathlib
import re
import subprocess
import sys

readme, source, program = (pathlib.Path(argument) for argument in sys.argv[1:4])
blocks = re.findall(r"^## A first program\n.*?```c\n(.*?)```.*?```\n(.*?)```", readme.read_text(),
                    re.S | re.M)
if not blocks:
    sys.exit(f"{readme}: no first program with its output")
shown_source, shown_output = blocks[0]
failures = []
if shown_source != source.read_text():
    failures.append(f"the program shown is not {source}")
printed = subprocess.run([program], capture_output=True, text=True, check=True).stdout
if shown_output != printed:
    failures.append(f"the output shown is not what it prints:\n{printed}")
sys.exit("\n".join(failures) or None)
