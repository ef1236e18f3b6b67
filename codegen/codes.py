#!/usr/bin/env python3
"""Writes the status-code reference from the codes and their texts.

The texts of every code are the framework's table of descriptions (framework/runtime/texts.cpp);
the framework names its codes in qo/codes.h and the library its own in source/frame/statusCodes.h;
a code that no header names is raised as a number in the sources. From them this writes, into the output folder:

  status-codes.md   the reference: every code with its name, if any, and its text

A code that the sources raise or declare, and that has no text, is refused with its file and
line, as is a text that cannot be read.
"""
import argparse
import pathlib
import re
import sys

from generate import write

# The ranges that the status codes of the two DLLs take; other numbers in the sources are not
# codes (sample counts, calendar offsets).
CODE_RANGES = [(-52999, -50000), (-89999, -89000), (-209999, -200000), (-224999, -224000),
               (-300999, -300000), (200000, 209999)]
SOURCE_SUFFIXES = (".cpp", ".h")
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
TEXT_ENTRY = re.compile(r"\{\s*(-?\d+),\s*((?:" + LITERAL + r"\s*)+)\}")
NAMED_CODE = re.compile(r"^\s*(k\w+) = (-?\d+),", re.M)
NUMBER = re.compile(r"(?<![\w.])-?\d{5,6}(?![\w.])")
# Comments and string literals, which hold numbers that are not raised.
NOT_CODE = re.compile(r"//[^\n]*|/\*.*?\*/|" + LITERAL + r"|'(?:[^'\\\n]|\\.)*'", re.S)
ESCAPES = {"n": "\n", '"': '"', "\\": "\\", "t": "\t"}


class CodesError(Exception):
    pass


def is_code(value):
    return any(low <= value <= high for low, high in CODE_RANGES)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def unescape(literal, where):
    def replace(match):
        if match.group(1) not in ESCAPES:
            raise CodesError(f"{where}: escape \\{match.group(1)} is not read here")
        return ESCAPES[match.group(1)]
    return re.sub(r"\\(.)", replace, literal)


def read_texts(path):
    """The table of descriptions: code -> text."""
    source = path.read_text(encoding="utf-8")
    start = source.index("descriptions[] = {")
    end = source.index("\n};", start)
    texts = {}
    for entry in TEXT_ENTRY.finditer(source, start, end):
        where = f"{path}:{line_of(source, entry.start())}"
        code = int(entry.group(1))
        if code in texts:
            raise CodesError(f"{where}: code {code} has a second text")
        parts = re.findall(LITERAL, entry.group(2))
        texts[code] = "".join(unescape(part[1:-1], where) for part in parts)
    if not texts:
        raise CodesError(f"{path}: no table of descriptions found")
    return texts


def read_names(paths):
    """The named codes of every header: code -> name."""
    return {int(value): name for path in paths
            for name, value in NAMED_CODE.findall(path.read_text("utf-8"))}


def raised_codes(folders, skipped):
    """Every code that a source file names as a number: code -> the first file and line."""
    found = {}
    for folder in folders:
        for path in sorted(folder.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or path.resolve() == skipped.resolve():
                continue
            source = path.read_text(encoding="utf-8")
            code_only = NOT_CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), source)
            for number in NUMBER.finditer(code_only):
                value = int(number.group(0))
                if is_code(value):
                    found.setdefault(value, f"{path}:{line_of(source, number.start())}")
    return found


def check_texts(texts, names, raised):
    for code, where in sorted(raised.items()):
        if code not in texts:
            raise CodesError(f"{where}: status code {code} has no text")
    for code, name in sorted(names.items()):
        if code not in texts:
            raise CodesError(f"{name} ({code}) has no text")


def cell(text):
    return text.replace("|", "\\|")


def reference(texts, names):
    lines = ["# Status codes", "",
             "Generated from the status codes and their texts. 0 is success, a negative code an",
             "error, a positive one a warning; `UlvixGetErrorString` gives each text.", ""]
    for title, codes in (("Errors", sorted((c for c in texts if c < 0), reverse=True)),
                         ("Warnings", sorted(c for c in texts if c > 0))):
        lines += [f"## {title}", "", "| code | name | what went wrong | what to do |",
                  "|---|---|---|---|"]
        for code in codes:
            what, _, todo = texts[code].partition("\n")
            lines.append(f"| {code} | {names.get(code, '')} | {cell(what)} | {cell(todo)} |")
        lines.append("")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--texts", required=True, type=pathlib.Path)
    parser.add_argument("--codes", required=True, type=pathlib.Path, nargs="+")
    parser.add_argument("--sources", required=True, type=pathlib.Path, nargs="+")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    try:
        texts = read_texts(args.texts)
        names = read_names(args.codes)
        check_texts(texts, names, raised_codes(args.sources, args.texts))
    except CodesError as error:
        sys.exit(f"status codes: {error}")
    pathlib.Path(args.output).mkdir(parents=True, exist_ok=True)
    write(args.output, "status-codes.md", reference(texts, names))


if __name__ == "__main__":
    main()
