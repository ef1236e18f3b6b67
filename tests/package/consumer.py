#!/usr/bin/env python3
"""The README's program built against the installed package as a user builds it: its two files,
CMakeLists.txt and measure.c, copied from the README into an empty folder outside the source tree,
configured with the installed toolchain, built, and run by ctest under the installed wine32.

consumer.py README PREFIX CMAKE CTEST"""
import pathlib
import re
import subprocess
import sys
import tempfile

readme, prefix = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
cmake, ctest = sys.argv[3], sys.argv[4]
section = re.search(r"^## Building a program against it\n(.*?)^## ", readme.read_text(),
                    re.S | re.M)
files = re.findall(r"^`([\w.]+)`:\n\n```\w*\n(.*?)```", section.group(1) if section else "",
                   re.S | re.M)
if [name for name, _ in files] != ["CMakeLists.txt", "measure.c"]:
    sys.exit(f"{readme}: no CMakeLists.txt and measure.c under 'Building a program against it'")
with tempfile.TemporaryDirectory(prefix="qozka-consumer-") as folder:
    project = pathlib.Path(folder)
    for name, text in files:
        (project / name).write_text(text)
    toolchain = prefix / "share/qozka/cmake/mingw-w64-i686.cmake"
    for command in ([cmake, "-S", project, "-B", project / "build", "-G", "Ninja",
                     f"-DCMAKE_TOOLCHAIN_FILE={toolchain}", f"-DCMAKE_PREFIX_PATH={prefix}"],
                    [cmake, "--build", project / "build"],
                    [ctest, "--test-dir", project / "build", "--output-on-failure"]):
        if subprocess.run(command).returncode != 0:
            sys.exit(f"failed: {' '.join(map(str, command))}")
