#!/usr/bin/env python3
"""Writes the rows of the whole-surface test: one per C function that the public headers export.

Each row names the function, the handles it takes ("t" a task, "c" a calibration session) and a
call of it with NULL for every pointer, 0 for every number and the handles of the test's
arguments. A variadic function gets a NULL and zeros after its fixed arguments, which end every
list of groups and give nothing to a list that reads a size or a value. A va_list parameter gets
a list of the same.

With --target win32 a call lays its arguments out on the stack as the header declares them and
runs through the test's trampoline, which checks that the callee leaves the stack pointer as its
convention demands; with --target host it is an ordinary typed call.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake"))
import exports  # noqa: E402  the same reading of the declarations as the DLL's export lists

PARAMETER = re.compile(r"^(?P<type>.*?)\s*\b(?P<name>\w+)\s*(?P<array>\[\])?$")
WIDE_NUMBERS = ("float64", "uInt64", "int64")  # two 32-bit words on the stack
NUMBERS = ("int8", "uInt8", "int16", "uInt16", "int32", "uInt32", "bool32", "float32")
CALLBACKS = ("UlvixEveryNSamplesEventCallbackPtr", "UlvixDoneEventCallbackPtr",
             "UlvixSignalEventCallbackPtr")
VARIADIC_TAIL_WORDS = "0000"


class Argument:
    """What the test passes for one parameter: its words on a 32-bit stack, its host value."""

    def __init__(self, parameter, where):
        if parameter == "...":
            self.words, self.host, self.handle = VARIADIC_TAIL_WORDS, "nullptr, 0.0, nullptr, 0.0", ""
            return
        match = PARAMETER.match(parameter)
        if not match:
            sys.exit("%s: a parameter not understood: %s" % (where, parameter))
        kind, name = match.group("type"), match.group("name")
        bare = kind.replace("const ", "").strip()
        pointer = "*" in kind or match.group("array")
        self.handle = ""
        if pointer:
            self.words, self.host = "0", "nullptr"
        elif bare == "TaskHandle":
            self.words, self.host, self.handle = "t", "arguments.task", "t"
        elif bare == "uInt32" and name == "calHandle":
            self.words, self.host, self.handle = "c", "arguments.session", "c"
        elif bare == "va_list":
            self.words, self.host = "l", "list"
        elif bare == "UlvixAbsoluteTime":
            self.words, self.host = "0000", "UlvixAbsoluteTime{}"
        elif bare in CALLBACKS:
            self.words, self.host = "0", "nullptr"
        elif bare in WIDE_NUMBERS:
            self.words, self.host = "00", "0"
        elif bare in NUMBERS:
            self.words, self.host = "0", "0"
        else:
            sys.exit("%s: a parameter type without a rule: %s" % (where, parameter))


def parameter(uses):
    return "const tArguments&" + (" arguments" if uses else "")


def row(declaration, target):
    arguments = [Argument(p, declaration.name) for p in declaration.parameters]
    handles = "".join(sorted({a.handle for a in arguments if a.handle}, reverse=True))
    if target == "win32":
        layout = "".join(a.words for a in arguments)
        pops = "false" if declaration.cdecl else "true"
        call = ("[](%s) -> int32 { return arguments.onStack(\"%s\", "
                "reinterpret_cast<void (*)()>(&%s), %s, \"%s\"); }"
                % (parameter(True), declaration.name, declaration.name, pops, layout))
    else:
        direct = "return %s(%s);" % (declaration.name, ", ".join(a.host for a in arguments))
        if any(a.words == "l" for a in arguments):
            direct = ("return arguments.withZeroList([](%s, va_list list) -> int32 { %s });"
                      % (parameter(handles), direct))
            handles_used = True
        else:
            handles_used = bool(handles)
        call = "[](%s) -> int32 { %s }" % (parameter(handles_used), direct)
    return '{"%s", "%s", %s},\n' % (declaration.name, handles, call)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--target", choices=("win32", "host"), required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--headers", nargs="+", required=True)
    args = parser.parse_args()
    rows = [row(d, args.target) for d in exports.declarations(args.headers) if d.kind != "cpp"]
    with open(args.output, "w", encoding="ascii") as out:
        out.write("// Written by tests/surface/surface.py from the public headers.\n")
        out.writelines(rows)


if __name__ == "__main__":
    main()
