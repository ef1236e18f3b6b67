#!/usr/bin/env python3
"""Writes the channel creators from the catalogue of channel kinds.

The catalogue is the tables of codegen/channels, read in the order given, one row per channel
kind, tab-separated, with the columns

  kind         the creator is UlvixCreate<kind>, its framework operation MAPICreate<kind>
  written      what of it is written by hand: - nothing; simulator the simulator's body;
               framework also the framework's declaration; export also the export
  operation    the framework operation of another kind that this one shares, or -
  texts        the text rules, or -: names-first (the channel name is converted before the
               physical channels), third-unfiltered (the third text keeps its white space),
               refresh-described (a failed allocation of the refresh is raised with its unit)
  result       the traced name of the result: retval or error
  measurement  the AIMeasType, AOOutputType, CIMeasType or COOutputType that the simulator
               stores, or - for a kind that gets no row of the kinds' test
  parameters   the parameters after the common three, each name:type(limits)@store~trace=test
  framework    the framework's arguments between the names and the list, when their order is
               not the parameters' own: parameter names, or expressions passed as they stand
  settings     what the simulator sets besides the parameters: Attr=value stores a value,
               min=, max=, units= give the channel's range and units in place of parameters,
               read:Attr=value is a value that the kind's test reads back, channel=name the
               physical channel that the test makes when its family's is not the kind's

A parameter's type is text (a name list or scale), chan (a channel name), f64, u32, b32
(bool32), i32, enum (an int32 traced by the names of an attribute's values), terminal (the
terminal configuration, traced by name for the default) or f64[count] (an array whose count is
the parameter named count). @store is the attribute that keeps it, ~trace the attribute whose
value names trace it when that is not the store, =test the value that the kind's test gives.
The parameters minVal, maxVal (or minFreq, maxFreq), units, customScaleName and terminalConfig
are the channel's range, units, scale and terminal configuration.

A counter kind judges its own arguments: a choice (enum) by the values of its attribute's row of
codegen/accepted.tsv, which generate.py requires, and its parameters bound a number or count with
f64(least..most), u32(least..most) or i32(least..most), whose most may be left out
(divisor:u32(1..)@CIFreqDiv=8). The bounds are those of the attribute that keeps the parameter,
which every Set, write and start of the channel is judged by too, so every kind that keeps an
attribute gives it the same bounds. Every counter parameter but customScaleName names the
attribute that keeps it. A counter kind whose first two parameters are minVal and maxVal (or
minFreq and maxFreq) also refuses a minimum that is not below the maximum. The CI kinds are
inputs, the CO kinds outputs.

Lines starting with ## are comments of the public header, before the next declaration.

From it this writes, into the output folder:

  ulvix_channels.h            the public declarations (included by ulvix.h)
  channel_exports.inc         the exports, with their traces (included by ccreatechannel.cpp)
  channel_operations.h        the framework's declarations of the operations
  analog_channel_kinds.inc    the simulator's bodies of the analog kinds (analogchannels.cpp)
  counter_channel_kinds.inc   the simulator's bodies of the counter kinds (counters.cpp)
  channel_kind_rows.inc       the rows of the test that creates each analog kind and reads it back
  counter_kind_rows.inc       the same rows of the counter kinds, in the counter test's form
  counter_ranges.inc          the bounds of the counter kinds' attributes, rows of the simulator's
                              table of accepted values (ranges.cpp)
  number_argument_rows.inc    each kind's test call once for every float64 argument, with a
                              value of the test's in its place

A malformed or duplicate row is refused with its file and line.
"""
import argparse
import pathlib
import re
import sys

COLUMNS = ["kind", "written", "operation", "texts", "result", "measurement", "parameters",
           "framework", "settings"]
WRITTEN = ("-", "simulator", "framework", "export")
RULES = {"names-first": ".nameFirst = tNameFirst::yes", "third-unfiltered": ".filterThirdText = false",
         "refresh-described": ".describedRefresh = true"}
C_TYPES = {"text": "const char {}[]", "chan": "const char {}[]", "f64": "float64 {}",
           "u32": "uInt32 {}", "b32": "bool32 {}", "i32": "int32 {}", "enum": "int32 {}",
           "terminal": "int32 {}"}
FRAMEWORK_TYPES = {"text": "const tCaseInsensitiveBasicString& {}",
                   "chan": "const tCaseInsensitiveBasicString& {}", "f64": "float64 {}",
                   "u32": "uInt32 {}", "b32": "uInt32 {}", "i32": "int32 {}", "enum": "int32 {}",
                   "terminal": "int32 {}", "f64[]": "const tVector<float64>& {}",
                   "i32[]": "const tVector<int32>& {}"}
TRACES = {"f64": "kTraceFloat64", "u32": "kTraceUInt32", "b32": "kTraceBool32", "i32": "kTraceInt32"}
TOKEN = re.compile(r"^(\w+):(text|chan|f64|u32|b32|i32|enum|terminal|(?:f64|i32)\[(\w+)\])"
                   r"(?:\(([^)]+)\))?(?:@(\w+))?(?:~(\w+))?(?:=(.+))?$")
BASICS = {"minVal": "min", "minFreq": "min", "maxVal": "max", "maxFreq": "max", "units": "units",
          "customScaleName": "scale", "terminalConfig": "terminal"}
# Per family: the names of the common texts, the attribute of the stored measurement, and the
# channel that the kind's test makes.
FAMILIES = {"AI": ("physicalChannel", "nameToAssignToChannel", "AIMeasType", '"Sim1/in3"'),
            "TEDS": ("physicalChannel", "nameToAssignToChannel", "AIMeasType", '"Sim1/in0"'),
            "AO": ("physicalChannel", "nameToAssignToChannel", "AOOutputType", '"Sim1/out1"'),
            "CI": ("counter", "nameToAssignToChannel", "CIMeasType", '"Sim1/ctr0"'),
            "CO": ("counter", "nameToAssignToChannel", "COOutputType", '"Sim1/ctr1"'),
            "D": ("lines", "nameToAssignToLines", None, None)}
ANALOG, COUNTERS = ("AI", "TEDS", "AO"), ("CI", "CO")
# The setting of a counter that keeps each type of parameter.
COUNTER_SETTINGS = {"f64": "number", "u32": "count", "b32": "count", "enum": "choice"}
BANNER = "Written by codegen/channels.py from the catalogue in codegen/channels; do not edit."


def fail(where, message):
    sys.exit(f"{where}: {message}")


def family_of(kind):
    for prefix in ("TEDS", "AI", "AO", "CI", "CO", "D"):
        if kind.startswith(prefix):
            return prefix
    return None


def parse_limits(name, kind, text, where):
    """The least and the greatest value of a number or count."""
    if text is None:
        return []
    least, dots, most = text.partition("..")
    if kind in ("f64", "u32", "i32") and dots and least:
        return [least] + ([most] if most else [])
    fail(where, f"{name} takes no limits {text!r}")


def parse_parameter(token, where):
    match = TOKEN.match(token)
    if not match:
        fail(where, f"malformed parameter {token!r}")
    name, kind, count, limits, store, trace, test = match.groups()
    if kind == "enum" and not (store or trace):
        fail(where, f"enumeration {name} names no attribute")
    return {"name": name, "type": kind[:3] + "[]" if count else kind, "count": count, "store": store,
            "trace": trace or store, "test": test,
            "limits": parse_limits(name, kind, limits, where)}


def parse_settings(text, where):
    settings, reads, basics = [], [], {}
    for entry in [] if text == "-" else text.split(" "):
        key, _, value = entry.partition("=")
        if not value:
            fail(where, f"malformed setting {entry!r}")
        if key in ("min", "max", "units", "channel"):
            basics[key] = value
        elif key.startswith("read:"):
            reads.append((key[len("read:"):], value))
        else:
            settings.append((key, value))
    return settings, reads, basics


def parse_rules(text, where):
    rules = [] if text == "-" else text.split(",")
    for rule in rules:
        if rule not in RULES:
            fail(where, f"unknown text rule {rule!r}")
    return rules


def parse_row(line, where):
    fields = line.split("\t")
    if len(fields) != len(COLUMNS):
        fail(where, f"{len(fields)} columns, {len(COLUMNS)} expected")
    row = dict(zip(COLUMNS, fields), where=where)
    if row["written"] not in WRITTEN:
        fail(where, f"unknown written {row['written']!r}")
    if not family_of(row["kind"]):
        fail(where, f"{row['kind']} is of no known family")
    row["rules"] = parse_rules(row["texts"], where)
    row["parameters"] = [parse_parameter(token, where) for token in row["parameters"].split(" ")
                         if token]
    if any(p["limits"] for p in row["parameters"]) and family_of(row["kind"]) not in COUNTERS:
        fail(where, "only a counter kind gives the limits of its parameters")
    for p in row["parameters"]:
        if p["type"] == "chan" and not p["store"]:
            fail(where, f"the channel name {p['name']} names no attribute that keeps it")
    row["settings"], row["reads"], row["basics"] = parse_settings(row["settings"], where)
    return row


def read_catalogue(paths):
    kinds, seen = [], {}
    for path in paths:
        comments = []
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{path}:{number}"
            if line.startswith("##"):
                comments.append(line[2:].strip())
            elif line.strip() and not line.startswith("#"):
                row = parse_row(line, where)
                if row["kind"] in seen:
                    fail(where, f"{row['kind']} is already row {seen[row['kind']]}")
                seen[row["kind"]] = where
                row["comments"], comments = comments, []
                kinds.append(row)
    return kinds


def common_texts(row):
    return FAMILIES[family_of(row["kind"])][:2]


def public_parameters(row):
    first, second = common_texts(row)
    parameters = ["TaskHandle taskHandle", f"const char {first}[]", f"const char {second}[]"]
    for p in row["parameters"]:
        if p["count"]:
            element = "float64" if p["type"] == "f64[]" else "int32"
            parameters += [f"const {element} {p['name']}[]", f"uInt32 {p['count']}"]
        else:
            parameters.append(C_TYPES[p["type"]].format(p["name"]))
    return parameters


def wrapped(head, parameters, tail, indent="    "):
    line = f"{head}({', '.join(parameters)}){tail}"
    if len(line) <= 100:
        return line
    lines, current = [], f"{head}("
    for k, parameter in enumerate(parameters):
        piece = parameter + (", " if k + 1 < len(parameters) else f"){tail}")
        if len(current) + len(piece.rstrip()) > 100:
            lines.append(current.rstrip())
            current = indent
        current += piece
    lines.append(current)
    return "\n".join(lines)


def declarations(kinds):
    out = []
    for row in kinds:
        if row["comments"]:
            out.append("/* " + "\n   ".join(row["comments"]) + " */")
        out.append(wrapped(f"ULVIX_EXPORT int32 ULVIX_CALL UlvixCreate{row['kind']}",
                           public_parameters(row), ";"))
    return "\n".join(out)


def third_text(row):
    texts = [p for p in row["parameters"] if p["type"] in ("text", "chan")]
    if len(texts) > 1:
        fail(row["where"], "a generated creator converts one text besides the names")
    return texts[0]["name"] if texts else "nullptr"


def trace_of(p):
    name = p["name"]
    if p["type"] in ("text", "chan"):
        return f'tracedText("{name}", {name})'
    if p["type"] == "terminal":
        return f"tracedTerminalConfig({name})"
    if p["type"] == "enum":
        return f'tracedEnum("{name}", Ulvix_Attr_{p["trace"]}, {name})'
    if p["type"] == "f64[]":
        return f'tracedArray("{name}", {name}, {p["count"]}, kTraceFloat64Array)'
    return f'traced("{name}", {name}, {TRACES[p["type"]]})'


def framework_arguments(row):
    by_name = {p["name"]: p for p in row["parameters"]}
    order = row["framework"].split(" ") if row["framework"] != "-" else list(by_name)
    arguments = []
    for name in order:
        p = by_name.get(name)
        if p is None:
            arguments.append(name)  # an expression passed as it stands
        elif p["type"] in ("text", "chan"):
            arguments.append("texts.scale")
        elif p["type"] == "f64[]":
            arguments.append(f"{name}Vector")
        else:
            arguments.append(name)
    return arguments


def operation_of(row):
    return row["operation"] if row["operation"] != "-" else row["kind"]


def export(row):
    first, second = common_texts(row)
    arrays = [p for p in row["parameters"] if p["type"] == "f64[]"]
    traces = [f'traced("taskHandle", taskHandle, kTracePointer)', f'tracedText("{first}", {first})',
              f'tracedText("{second}", {second})'] + [trace_of(p) for p in row["parameters"]]
    rules = "{" + ", ".join(RULES[r] for r in row["rules"]) + "}"
    copies = "noArrays"
    if arrays:
        copies = ("[&](tStatus2& status) {\n" + "".join(
            f"        copyArrayToVector({p['name']}, {p['count']}, {p['name']}Vector, status);\n"
            for p in arrays) + "      }")
    arguments = ", ".join(["&task", "texts.physicalChannel", "texts.name"]
                          + framework_arguments(row) + ["list", "status"])
    body = "".join(f"  tVector<float64> {p['name']}Vector;\n" for p in arrays)
    body += (f"  tCallFrame call(__func__, {', '.join(traces)});\n"
             f"  createChannels(\n      call, taskHandle, {first}, {second}, {third_text(row)}, "
             f"tTextRules{rules}, {copies},\n"
             f"      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {{\n"
             f"        nQOMSAI100::MAPICreate{operation_of(row)}({arguments});\n      }});\n"
             f'  return call.finishNamed("{row["result"]}");\n')
    return wrapped(f"int32 ULVIX_CALL UlvixCreate{row['kind']}", public_parameters(row), " {") + \
        "\n" + body + "}"


def framework_parameters(row):
    first = "counter" if family_of(row["kind"]) in ("CI", "CO") else "physicalChannel"
    by_name = {p["name"]: p for p in row["parameters"]}
    order = row["framework"].split(" ") if row["framework"] != "-" else list(by_name)
    parameters = ["tTask* task", f"const tCaseInsensitiveBasicString& {first}",
                  "const tCaseInsensitiveBasicString& nameToAssign"]
    for name in order:
        p = by_name.get(name)
        if p is None:
            fail(row["where"], f"the framework's declaration of {row['kind']} is written by hand")
        parameters.append(FRAMEWORK_TYPES[p["type"]].format(name))
    return parameters + ["tNameVector& channels", "tStatus2& status"]


def has_operation(row):
    return row["written"] in ("-", "simulator") and row["operation"] == "-"


def operations(kinds):
    return "\n".join(wrapped(f"QO_API void MAPICreate{row['kind']}", framework_parameters(row), ";")
                     for row in kinds if has_operation(row))


def analog_body(row):
    basics = dict(row["basics"])
    settings = []
    for p in row["parameters"]:
        role = BASICS.get(p["name"])
        if role:
            basics.setdefault(role, p["name"])
        elif p["type"] == "chan":
            settings.append(f"s.setChannelName(Ulvix_Attr_{p['store']}, {p['name']});")
        elif p["store"]:
            settings.append(f"s.set(Ulvix_Attr_{p['store']}, {p['name']});")
    settings += [f"s.set(Ulvix_Attr_{attribute}, {value});" for attribute, value in row["settings"]]
    teds = "true" if row["kind"].startswith("TEDS") else "false"
    fields = [row["measurement"], basics.get("min", "0"), basics.get("max", "0"),
              basics.get("units", "0"), basics.get("scale", "kNoScale"),
              basics.get("terminal", "Ulvix_Val_Cfg_Default"), teds]
    assign = "noSettings" if not settings else \
        "[&](tSettings& s) {\n" + "".join(f"        {line}\n" for line in settings) + "      }"
    return (wrapped(f"void MAPICreate{row['kind']}", framework_parameters(row), " {") + "\n"
            f"  createAnalogChannels(__func__, task, physicalChannel, nameToAssign,\n"
            f"                       {{{', '.join(fields)}}},\n      {assign}, channels, status);\n}}")


def counter_setting(p, where):
    if BASICS.get(p["name"]) == "scale":
        return f"scale({p['name']})"
    maker = COUNTER_SETTINGS.get(p["type"])
    if not maker:
        fail(where, f"a counter keeps no {p['type']} setting such as {p['name']}")
    if not p["store"]:
        fail(where, f"{p['name']} names no attribute that keeps it")
    return f"{maker}(Ulvix_Attr_{p['store']}, {p['name']})"


def counter_body(row):
    where = row["where"]
    if row["settings"] or row["reads"] or row["basics"]:
        fail(where, "a counter kind sets nothing besides its parameters")
    roles = [BASICS.get(p["name"]) for p in row["parameters"]]
    ranged = "min" in roles and "max" in roles
    if ranged and roles[:2] != ["min", "max"]:
        fail(where, "the range of a counter kind is its first two parameters")
    direction = "input" if family_of(row["kind"]) == "CI" else "output"
    settings = f",\n{' ' * 31}".join(counter_setting(p, where) for p in row["parameters"])
    return (wrapped(f"void MAPICreate{row['kind']}", framework_parameters(row), " {") + "\n"
            f"  const tSetting settings[] = {{{settings}}};\n"
            f"  tCounterRequest request({direction}, {row['measurement']}, "
            f"tRange::{'firstTwo' if ranged else 'none'}, settings);\n"
            "  create(__func__, task, counter, nameToAssign, request, channels, status);\n}")


def counter_bounds(kinds):
    """The bounded attributes of the counter kinds, each with its least value, its greatest (None
    where it has none) and the kind and parameter that first give them; every kind that keeps one
    of them gives it the same bounds. The attribute reference shows them too."""
    bounds, seen = {}, {}
    for row in kinds:
        if family_of(row["kind"]) not in COUNTERS:
            continue
        for p in row["parameters"]:
            if not p["store"] or p["type"] == "enum":
                continue
            limits = tuple(p["limits"])
            first = seen.setdefault(p["store"], (limits, row["where"]))
            if first[0] != limits:
                fail(row["where"], f"{p['store']} is bounded otherwise at {first[1]}")
            if limits and p["store"] not in bounds:
                most = limits[1] if len(limits) > 1 else None
                bounds[p["store"]] = (limits[0], most, f"{row['kind']} {p['name']}")
    return bounds


def counter_choices(kinds):
    """The attributes that keep the counter kinds' choices, each with the kind and parameter that
    first give it: the simulator judges them by their rows of accepted values."""
    choices = {}
    for row in kinds:
        if family_of(row["kind"]) in COUNTERS:
            for p in row["parameters"]:
                if p["type"] == "enum":
                    choices.setdefault(p["store"], f"{row['kind']} {p['name']}")
    return choices


def counter_ranges(kinds):
    """The rows of the simulator's table of accepted values of the counter kinds' bounds."""
    return "\n".join(f"{{Ulvix_Attr_{store}, tScope::channel, {least}, {most or 'HUGE_VAL'}}},"
                     f"  // {origin}"
                     for store, (least, most, origin) in counter_bounds(kinds).items())


def generated_bodies(kinds, families, body):
    return "\n\n".join(body(row) for row in kinds
                       if row["written"] == "-" and has_operation(row)
                       and family_of(row["kind"]) in families)


def test_value(p):
    if p["test"] is not None:
        return p["test"]
    return '""' if p["type"] in ("text", "chan") else None


def test_arguments(row, where):
    arguments = []
    for p in row["parameters"]:
        value = test_value(p)
        if value is None:
            fail(where, f"{p['name']} has no test value")
        if p["count"]:
            values = value.strip("{}").split(",")
            element = "float64" if p["type"] == "f64[]" else "int32"
            arguments += [f"std::array<{element}, {len(values)}>{{{', '.join(values)}}}.data()",
                          str(len(values))]
        else:
            arguments.append(value)
    return arguments


def expected_values(row):
    """What the kind's test reads back: attribute, value and the type of the parameter, if any."""
    family = family_of(row["kind"])
    values = [(p["store"], p["test"], p["type"]) for p in row["parameters"]
              if p["store"] and p["test"]]
    values += [(attribute, value, None) for attribute, value in row["settings"] + row["reads"]]
    # A measurement that the public header does not name has no attribute that reads it back.
    if row["measurement"].startswith("Ulvix_Val_"):
        values.append((FAMILIES[family][2], row["measurement"], "enum"))
    if family == "TEDS":
        values.append(("AIIsTEDS", "1", "u32"))
    return values


def analog_read(attribute, value, _):
    if value.startswith("{"):
        return f"READ_ARRAY({attribute}, {', '.join(value.strip('{}').split(','))})"
    return f"READ_BACK({attribute}, {value})"


def counter_read(attribute, value, kind):
    # The counter test compares the getter's value as text, as f64() or i32() writes it.
    number = "f64" if kind == "f64" else "i32"
    return f"{{get(UlvixGet{attribute}), {number}({value})}}"


def test_row(row, read):
    physical = row["basics"].get("channel", FAMILIES[family_of(row["kind"])][3])
    reads = [read(*value) for value in expected_values(row)]
    call = ", ".join(["task", physical, '""'] + test_arguments(row, row["where"]))
    return (f'CHANNEL_KIND({row["kind"]}, UlvixCreate{row["kind"]}({call}),\n             '
            + ",\n             ".join(reads) + ")")


def test_rows(kinds, families, read):
    return "\n".join(test_row(row, read) for row in kinds
                     if family_of(row["kind"]) in families and row["measurement"] != "-")


def number_argument_rows(kinds):
    """For every float64 argument of every kind that the tests create, scalar or an array's
    element, the kind's test call with `value` in its place: the rows of the test that gives each
    number argument what no channel takes."""
    rows = []
    for row in kinds:
        if family_of(row["kind"]) not in ANALOG + COUNTERS or row["measurement"] == "-":
            continue
        physical = row["basics"].get("channel", FAMILIES[family_of(row["kind"])][3])
        for p in row["parameters"]:
            if p["type"] not in ("f64", "f64[]"):
                continue
            given = dict(p, test="value") if p["type"] == "f64" else \
                dict(p, test="{value," + test_value(p).strip("{}").partition(",")[2] + "}")
            others = [given if q is p else q for q in row["parameters"]]
            call = ", ".join(["task", physical, '""'] + test_arguments(dict(row, parameters=others),
                                                                      row["where"]))
            rows.append(f'NUMBER_ARGUMENT({row["kind"]}, {p["name"]}, UlvixCreate{row["kind"]}'
                        f'({call}))')
    return "\n".join(rows)


def write(folder, name, text):
    (folder / name).write_text(text, encoding="utf-8")


def write_code(folder, name, text):
    write(folder, name, f"// {BANNER}\n{text}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tables", type=pathlib.Path, nargs="+", required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    options = parser.parse_args()
    kinds = read_catalogue(options.tables)
    out = options.output
    out.mkdir(parents=True, exist_ok=True)
    write(out, "ulvix_channels.h",
          f"/* {BANNER} */\n#ifndef ULVIX_CHANNELS_H\n#define ULVIX_CHANNELS_H\n\n"
          + declarations(kinds) + "\n\n#endif\n")
    write_code(out, "channel_exports.inc",
               "\n\n".join(export(row) for row in kinds if row["written"] != "export"))
    write(out, "channel_operations.h",
          f"// {BANNER}\n#pragma once\n\n#include \"qo/tasks.h\"\n\nnamespace nQOMSAI100 {{\n\n"
          "using nQOULVS100::tVector;\n\n"
          + operations(kinds) + "\n\n}  // namespace nQOMSAI100\n")
    write_code(out, "analog_channel_kinds.inc", generated_bodies(kinds, ANALOG, analog_body))
    write_code(out, "counter_channel_kinds.inc", generated_bodies(kinds, COUNTERS, counter_body))
    write_code(out, "channel_kind_rows.inc", test_rows(kinds, ANALOG, analog_read))
    write_code(out, "counter_kind_rows.inc", test_rows(kinds, COUNTERS, counter_read))
    write_code(out, "counter_ranges.inc", counter_ranges(kinds))
    write_code(out, "number_argument_rows.inc", number_argument_rows(kinds))


if __name__ == "__main__":
    main()
