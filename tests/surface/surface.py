#!/usr/bin/env python3
"""Writes the rows of the whole-surface test: one per C function that the public headers export.

Each row names the function, the handles it takes ("t" a task, "c" a calibration session) and a
call of it with 0 for every number, the handles of the test's arguments, and for every pointer
what the arguments give: NULL, or a buffer of its own (room for one value of an output, room for
nothing for an array or text whose size is 0, an empty text for an input text). A variadic
function gets a NULL and zeros after its fixed arguments, which end every list of groups and give
nothing to a list that reads a size or a value. A va_list parameter gets a list of the same.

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
TEXTS = ("char", "UlvixWideChar")
ENDED_LISTS = ("UlvixWatchdogLineState",)  # arrays that end with a zeroed element


class Argument:
    """What the test passes for one parameter: its value and its 32-bit stack words."""

    def __init__(self, parameter, where):
        self.handle, self.list = "", False
        if parameter == "...":
            self.value, self.words = "nullptr, 0.0, nullptr, 0.0", ["0"] * 6
            return
        match = PARAMETER.match(parameter)
        if not match:
            sys.exit("%s: a parameter not understood: %s" % (where, parameter))
        kind, name = match.group("type"), match.group("name")
        bare = kind.replace("const ", "").replace("*", "").strip()
        if name == "rest":  # the variable arguments after the first group, in 32-bit words
            self.value = "arguments.rest()"
            self.words = ["arguments.word(%s)" % self.value]
        elif "*" in kind or match.group("array"):
            self.value = self.pointer(kind, bare, match.group("array"))
            self.words = ["arguments.word(%s)" % self.value]
        elif bare == "TaskHandle":
            self.value, self.handle = "arguments.task", "t"
            self.words = ["arguments.word(arguments.task)"]
        elif bare == "uInt32" and name == "calHandle":
            self.value, self.words, self.handle = "arguments.session", ["arguments.session"], "c"
        elif bare == "va_list":
            self.value, self.words, self.list = "list", ["arguments.word(arguments.zeroWords())"], True
        elif bare == "UlvixAbsoluteTime":
            self.value, self.words = "UlvixAbsoluteTime{}", ["0"] * 4
        elif bare in CALLBACKS:
            self.value, self.words = "nullptr", ["0"]
        elif bare in WIDE_NUMBERS:
            self.value, self.words = "0", ["0"] * 2
        elif bare in NUMBERS:
            self.value, self.words = "0", ["0"]
        else:
            sys.exit("%s: a parameter type without a rule: %s" % (where, parameter))

    @staticmethod
    def pointer(kind, bare, array):
        constant = kind.startswith("const ")
        if bare in TEXTS and constant:
            return "arguments.text<%s>()" % bare
        if bare in ENDED_LISTS or (not array and bare not in TEXTS + ("void",)):
            return "arguments.one<%s>()" % kind.replace("*", "").strip()
        return "arguments.none<%s>()" % kind.replace("*", "").strip()


def row(declaration, target):
    arguments = [Argument(p, declaration.name) for p in declaration.parameters]
    handles = "".join(sorted({a.handle for a in arguments if a.handle}, reverse=True))
    if target == "win32":
        words = [word for a in arguments for word in a.words]
        body = ("const std::array<uInt32, %d> words{%s}; "
                "return arguments.onStack(\"%s\", reinterpret_cast<void (*)()>(&%s), %s, words);"
                % (len(words), ", ".join(words), declaration.name, declaration.name,
                   "false" if declaration.cdecl else "true"))
    else:
        body = "return %s(%s);" % (declaration.name, ", ".join(a.value for a in arguments))
        if any(a.list for a in arguments):
            body = ("return arguments.withZeroList([](const tArguments& arguments, va_list list) "
                    "-> int32 { (void)arguments; %s });" % body)
    return ('{"%s", "%s", [](const tArguments& arguments) -> int32 { (void)arguments; %s }},\n'
            % (declaration.name, handles, body))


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
