#!/usr/bin/env python3
"""Writes the export lists of a Windows DLL from its public headers and its compiled objects.

Each function declared with ULVIX_EXPORT in the headers is exported under its plain name, a
__stdcall one without its decoration; one declared with ULVIX_EXPORT_DECORATED keeps the
decoration; a C++ function keeps the compiler's name. One declared with
ULVIX_EXPORT_ALIAS(entry) is a second name of the exported function `entry`, and no object
defines it. A declared function that no object defines is an error, so that nothing is exported
that was not built.

The functions given with --ordinals keep ordinals 1, 2, ... in that order; the linker numbers
every other export after them, in the order of their names.

The test that calls every export reads the declarations, with their conventions and parameters,
through `declarations` here.
"""
import argparse
import re
import subprocess
import sys

DECLARATION = re.compile(
    r"\b(ULVIX_EXPORT(?:_DECORATED|_ALIAS\s*\(\s*(\w+)\s*\))?)[^;{}()]*?"
    r"\bULVIX_(CALL|CDECL)\s+(\w+)\s*\(([^;{}()]*)\)\s*;")


class Declaration:
    """One exported function as a public header declares it."""

    def __init__(self, match, cpp):
        marker, self.entry, convention, self.name, parameters = match.groups()
        self.kind = ("alias" if self.entry else "decorated" if marker.endswith("DECORATED")
                     else "cpp" if cpp else "plain")
        self.cdecl = convention == "CDECL"
        self.parameters = [" ".join(p.split()) for p in parameters.split(",")
                           if p.strip() not in ("", "void")]


def declarations(headers):
    """Every function that the headers export, in the order of the headers."""
    found = []
    for header in headers:
        text = open(header, encoding="utf-8").read()
        text = re.sub(r"/\*.*?\*/|//[^\n]*", "", text, flags=re.S)
        cpp = "namespace" in text
        found.extend(Declaration(match, cpp) for match in DECLARATION.finditer(text))
    return found


def declared(headers):
    """The declared functions by kind, and the second names with the function each names."""
    names, aliases = {}, {}
    for declaration in declarations(headers):
        if declaration.kind == "alias":
            aliases[declaration.name] = declaration.entry
        else:
            names[declaration.name] = declaration.kind
    return names, aliases


def defined_symbols(nm, objects):
    output = subprocess.run([nm, "-g", "--defined-only", *objects], check=True,
                            capture_output=True, text=True).stdout
    return {line.split()[-1] for line in output.splitlines() if " T " in line}


def symbol_of(name, kind, symbols):
    if kind == "cpp":
        marker = "9nQOZKA100%d%s" % (len(name), name)
        found = [s for s in symbols if marker in s]
    else:
        found = [s for s in symbols if s == "_" + name or re.fullmatch(r"_%s@\d+" % name, s)]
    return found[0][1:] if len(found) == 1 else None  # without the i686 symbol prefix


def export_lines(name, kind, symbol, ordinal):
    """The line of the linker's list and the line of the import library's list."""
    at = " @%d" % ordinal if ordinal else ""
    if kind == "cpp" or "@" not in symbol:
        return symbol + at, symbol + at
    if kind == "decorated":
        return "_%s = %s%s" % (symbol, symbol, at), "%s%s == _%s" % (symbol, at, symbol)
    return "%s = %s%s" % (name, symbol, at), "%s%s == %s" % (symbol, at, name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nm", required=True)
    parser.add_argument("--library", required=True)
    parser.add_argument("--link-def", required=True)
    parser.add_argument("--import-def", required=True)
    parser.add_argument("--headers", nargs="+", required=True)
    parser.add_argument("--objects", nargs="+", required=True)
    parser.add_argument("--ordinals", nargs="*", default=[])
    args = parser.parse_args()

    declarations, aliases = declared(args.headers)
    undeclared = [name for name in args.ordinals if name not in declarations]
    if undeclared:
        sys.exit("an ordinal for a function not declared: " + ", ".join(undeclared))
    ordinals = {name: at + 1 for at, name in enumerate(args.ordinals)}
    symbols = defined_symbols(args.nm, args.objects)
    link, imports, missing = [], [], []
    for name in args.ordinals + sorted(set(declarations) - set(ordinals)):
        symbol = symbol_of(name, declarations[name], symbols)
        if symbol is None:
            missing.append(name)
            continue
        link_line, import_line = export_lines(name, declarations[name], symbol, ordinals.get(name))
        link.append(link_line)
        imports.append(import_line)
    for alias, entry in sorted(aliases.items()):
        symbol = symbol_of(entry, "plain", symbols) if declarations.get(entry) == "plain" else None
        if symbol is None:
            missing.append("%s (a second name of %s)" % (alias, entry))
            continue
        decoration = symbol[len(entry):]  # "@12" of a __stdcall function, else ""
        link.append("%s = %s" % (alias, symbol))
        imports.append("%s%s == %s" % (alias, decoration, alias))
    if missing:
        sys.exit("declared but not defined: " + ", ".join(missing))
    for path, lines in ((args.link_def, link), (args.import_def, imports)):
        with open(path, "w", encoding="ascii") as out:
            out.write("LIBRARY %s\nEXPORTS\n" % args.library)
            out.writelines("  %s\n" % line for line in lines)


if __name__ == "__main__":
    main()
