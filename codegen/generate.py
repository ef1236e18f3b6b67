#!/usr/bin/env python3
"""Writes everything that follows from the attribute catalogue.

The catalogue is codegen/catalogue/*.tsv: one row per attribute, tab-separated, with the columns
of the header line. From it this writes, into the output folder:

  ulvix_attributes.h        the attribute IDs and the accessor declarations (public)
  APIImplementation.cpp     the accessors, one call of a variant of source/attributes/accessors.h
  simulated_attributes.inc  the simulator's rows: ID, value kind, scope, default
  terminal_attributes.inc   the IDs of the simulator's attributes whose texts name terminals
  accepted_values.h         the values the simulated devices accept, by the names of accepted.tsv
  accepted_values.inc       the simulator's coercer rows of those values
  fault_functions.inc       the declarations of the fault report functions
  simulated_faults.inc      the simulator's fault report functions
  catalogue_rows.inc        the rows for the test that walks every attribute, with a value that
                            the devices accept of each whose values they check against a list,
                            and the range of each float64 one
  SetGetFn.cpp              the generic functions, which dispatch by attribute ID (dispatch.py)
  generic_rows.inc          the rows for the test that reaches every attribute by its group
  attributes.md             the attribute reference: with each attribute's default on the simulated
                            devices, the values they accept and its unit
  attribute_names.inc       the framework's names of the attribute IDs, for error reports
  constant_names.inc        the public constants that no other constant shares a value with

The accepted values are codegen/accepted.tsv; the public headers give the constants' values, so
that the reference names an enumeration's values by their constants. What the reference says of
the values that the task judges by its other settings, or chooses, is codegen/judged.tsv. The reference also gives the
bounds of the counter kinds' attributes, read from the channel kinds' tables (channels.py), which
the simulator checks them by. A row whose access is `hand` has accessors written by hand: it writes nothing for it but its
place in its group. A malformed or duplicate row is refused with its file and line.
"""
import argparse
import pathlib
import re
import sys

import channels
import dispatch

COLUMNS = ["name", "id", "type", "ops", "key", "access", "class", "text", "retry", "group",
           "default"]
TYPES = {  # C type, scalar tag, value kind of the simulator
    "int32": ("int32", "int32", "i32"),
    "uInt32": ("uInt32", "uInt32", "u32"),
    "bool32": ("bool32", "tBool", "u32"),
    "float64": ("float64", "float64", "f64"),
    "uInt64": ("uInt64", "uInt64", "u64"),
    "string": ("char", None, "string"),
    "stringList": ("char", None, "stringVector"),
    "int32[]": ("int32", None, "i32Vector"),
    "uInt32[]": ("uInt32", None, "u32Vector"),
    "float64[]": ("float64", None, "f64Vector"),
    "uInt8[]": ("uInt8", None, "u8Vector"),
    "absTime": ("UlvixAbsoluteTime", None, None),  # written by hand only
}
# The attribute class of each value kind and class column.
CLASSES = {
    ("I32", "plain"): "tAttributeI32", ("U32", "plain"): "tAttributeU32",
    ("F64", "plain"): "tAttributeF64", ("U64", "plain"): "tAttributeU64",
    ("String", "plain"): "tAttributeString", ("StringVector", "plain"): "tAttributeStringVector",
    ("I32Vector", "plain"): "tAttributeI32Vector", ("F64Vector", "plain"): "tAttributeF64Vector",
    ("I32", "observable"): "tAttributeObservable<int32>",
    ("F64", "observable"): "tAttributeObservable<float64>",
    ("String", "observable"): "tAttributeObservable<tCaseInsensitiveBasicString>",
    ("String", "channelName"): "tAttributeObservable<tCaseInsensitiveBasicString, "
                               "nQOMEL200::tChannelNameAttributeSerializationStrategy>",
    ("String", "scaleName"): "tAttributeScaleName",
}
# Where the objects of a stored attribute are: the access policy and the simulator's scope.
FAMILIES = {"timing": ("tTimingAccess", "timing"), "read": ("tReadAccess", "read"),
            "write": ("tWriteAccess", "write"), "device": ("tDeviceAccess", "device"),
            "scan": ("tDeviceAccess", "scan"),
            "line": ("tLineAccess", "line"), "channel": ("tChannelAccess", "channel"),
            "calibration": ("tCalibrationAccess", "calibration")}
DIRECT = {  # function of a direct row, and the value it fills
    "get1273": ("nQOMSAI100::get1273", "tNameVector"),
    "get2181": ("nQOMSAI100::get2181", "uInt32"),
    "get230E": ("nQOMSAI100::get230E", "tNameVector"),
    "get29BA": ("nQOMSAI100::get29BA", "uInt32"),
    "get1274": ("nQOMSAI100::get1274", "uInt32"),
    "readerRawDataWidth": ("readerRawDataWidth", "uInt32"),
    "writerRawDataWidth": ("writerRawDataWidth", "uInt32"),
    "countReaderChannels": ("countReaderChannels", "uInt32"),
    "countWriterChannels": ("countWriterChannels", "uInt32"),
    "readerDigitalLinesBytesPerChan": ("readerDigitalLinesBytesPerChan", "uInt32"),
    "writerDigitalLinesBytesPerChan": ("writerDigitalLinesBytesPerChan", "uInt32"),
}
# What the caller names in place of a task: a device, a physical channel, a custom scale, a saved
# global channel or task (a saved scale is named as a scale), a switch channel or the switch
# device; `deviceName` is a device's name for its calibration information. Each is also the name
# of the accessor's parameter, but a saved global channel's is `channel` and the switch device's
# `deviceName`. `system` names nothing.
NAME_KEYS = ("deviceName", "device", "physicalChannel", "scaleName", "savedChannel", "taskName",
             "switchChannelName", "switchDevice")
NAME_PARAMETERS = {"savedChannel": "channel", "switchDevice": "deviceName"}
KEYS = ("task", "devices", "lines", "channel", "system") + NAME_KEYS
# The accesses of what a name names, or of the system, and the value each kind is held in.
NAME_ACCESS = {"named": "tNamedAccess", "capability": "tCapabilityAccess",
               "system": "tSystemAccess"}
NAME_VALUES = {"I32": "int32", "U32": "uInt32", "F64": "float64",
               "String": "tCaseInsensitiveBasicString", "StringVector": "tNameVector",
               "I32Vector": "tVector<int32>", "U32Vector": "tVector<uInt32>",
               "F64Vector": "tVector<float64>", "U8Vector": "tVector<uInt8>"}
# The value kind that holds each C type.
HELD_AS = {"int32": "I32", "uInt32": "U32", "bool32": "U32", "float64": "F64",
           "string": "String", "stringList": "StringVector", "int32[]": "I32Vector",
           "uInt32[]": "U32Vector", "float64[]": "F64Vector", "uInt8[]": "U8Vector"}
# The kinds of channel that have a channel attribute, by its name's prefix; the rest belong to
# every kind. In the order of the simulator's enumeration of channel kinds.
CHANNEL_KINDS = ("AI", "AO", "DI", "DO", "CI", "CO", "Pwr")
# A text Set's treatment of each text mode; "terminals" is a list of terminals.
TEXT_MODES = {"-": "whole", "whole": "whole", "terminal": "terminal", "list": "nameList",
              "terminals": "nameList", "free": "free", "path": "path"}
# Rows whose values a task's writer owns: the catalogue test reads them on an output task.
OUTPUT_ACCESS = ("write:", "line:", "direct:writer", "direct:countWriter")


class CatalogueError(Exception):
    pass


def parse_row(path, number, line):
    cells = line.rstrip("\n").split("\t")
    if len(cells) != len(COLUMNS):
        raise CatalogueError(f"{path}:{number}: {len(cells)} columns, expected {len(COLUMNS)}")
    row = dict(zip(COLUMNS, cells))
    row["file"], row["line"] = path.name, number
    if not re.fullmatch(r"[A-Z][A-Za-z0-9_]*", row["name"]):
        raise CatalogueError(f"{path}:{number}: bad name {row['name']!r}")
    computed = row["id"] == "-" and row["access"].startswith("direct:")  # a value with no ID
    if not computed and not re.fullmatch(r"0x[0-9A-F]+", row["id"]):
        raise CatalogueError(f"{path}:{number}: bad ID {row['id']!r}")
    if row["type"] not in TYPES:
        raise CatalogueError(f"{path}:{number}: unknown type {row['type']!r}")
    if not re.fullmatch(r"G(S)?(R)?", row["ops"]):
        raise CatalogueError(f"{path}:{number}: bad operations {row['ops']!r}")
    if row["key"] not in KEYS:
        raise CatalogueError(f"{path}:{number}: unknown key {row['key']!r}")
    check_access(row, f"{path}:{number}")
    dispatch.check_group(row, f"{path}:{number}", CatalogueError)
    if is_hand(row):
        return row
    if TYPES[row["type"]][2] is None:
        raise CatalogueError(f"{path}:{number}: type {row['type']} has hand-written accessors only")
    check_key(row, f"{path}:{number}")
    if row["text"] not in TEXT_MODES:
        raise CatalogueError(f"{path}:{number}: unknown text mode {row['text']!r}")
    if row["retry"] not in ("-", "retry"):
        raise CatalogueError(f"{path}:{number}: bad retry {row['retry']!r}")
    return row


# The accesses that reach what each name key, or the system, names.
KEY_ACCESS = {"deviceName": ("calibration",), "device": ("named", "capability"),
              "physicalChannel": ("named", "capability"), "scaleName": ("named",),
              "savedChannel": ("named",), "taskName": ("named",), "switchChannelName": ("named",),
              "switchDevice": ("named",), "system": ("system",)}


def check_key(row, where):
    """A name key or the system takes the accesses that reach what it names, which no other key
    takes; among them only a capability has a Reset."""
    family = row["access"].partition(":")[0]
    allowed = KEY_ACCESS.get(row["key"], ())
    reached_by_name = family == "calibration" or family in NAME_ACCESS
    if reached_by_name != bool(allowed) or (allowed and family not in allowed):
        raise CatalogueError(f"{where}: the key {row['key']} does not take {row['access']}")
    if allowed and "R" in row["ops"] and family != "capability":
        raise CatalogueError(f"{where}: {row['access']} has no Reset")


def check_access(row, where):
    """The access column: family:kind for a stored attribute, direct:function, report (a fault
    channel list) or report:listID (its flag), or readAllAvail, or physicalChannel (the physical
    channels behind the channels)."""
    access = row["access"]
    if access in ("hand", "readAllAvail", "report", "physicalChannel") or re.fullmatch(
            r"report:0x[0-9A-F]+", access):
        return
    if access.startswith("direct:"):
        if access[7:] not in DIRECT:
            raise CatalogueError(f"{where}: unknown direct function {access!r}")
        return
    family, _, kind = access.partition(":")
    if family in NAME_ACCESS:
        if HELD_AS[row["type"]] != kind or row["class"] != "plain":
            raise CatalogueError(f"{where}: {row['type']} is held as {HELD_AS[row['type']]}, "
                                 f"plain, not {kind}/{row['class']}")
        return
    if family not in FAMILIES or (kind, row["class"]) not in CLASSES:
        raise CatalogueError(f"{where}: unknown access {access}/{row['class']}")


def is_hand(row):
    return row["access"] == "hand"


def generated(rows):
    """The rows whose accessors the generator writes."""
    return [row for row in rows if not is_hand(row)]


def read_catalogue(folder):
    rows, names, ids = [], {}, {}
    for path in sorted(pathlib.Path(folder).glob("*.tsv")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(True), 1):
            if not line.strip() or line.startswith("#"):
                continue
            row = parse_row(path, number, line)
            where = f"{path.name}:{number}"
            if row["name"] in names:
                raise CatalogueError(f"{where}: {row['name']} also at {names[row['name']]}")
            if row["id"] in ids and row["id"] != "-":
                raise CatalogueError(f"{where}: ID {row['id']} also at {ids[row['id']]}")
            names[row["name"]], ids[row["id"]] = where, where
            rows.append(row)
    return rows


def c_parameters(row, op, key_text):
    ctype = TYPES[row["type"]][0]
    head = ["TaskHandle taskHandle"] + (["const char deviceNames[]"] if key_text else [])
    if row["key"] in NAME_KEYS:
        head = [f"const char {NAME_PARAMETERS.get(row['key'], row['key'])}[]"]
    if row["key"] == "system":
        head = []
    if row["key"] in ("lines", "channel"):
        head.append(f"const char {row['key']}[]")
    if op == "Reset":
        return ", ".join(head)
    if row["type"] in ("string", "stringList"):
        data = ["char data[]", "uInt32 bufferSize"] if op == "Get" else ["const char data[]"]
    elif row["type"].endswith("[]"):
        const = "" if op == "Get" else "const "
        data = [f"{const}{ctype} data[]", "uInt32 arraySizeInElements"]
    else:
        data = [f"{ctype}* data" if op == "Get" else f"{ctype} data"]
    return ", ".join(head + data)


def operations(row):
    ops = ["Get"]
    if "S" in row["ops"]:
        ops.append("Set")
    if "R" in row["ops"]:
        ops.append("Reset")
    return ops


def export_names(row):
    """(operation, exported name, whether it takes the device text) for every export."""
    suffix = "Ex" if row["key"] == "devices" else ""
    for op in operations(row):
        yield op, f"Ulvix{op}{row['name']}{suffix}", bool(suffix)


def declarations(rows):
    rows, lines = generated(rows), []
    for row in rows:
        if row["id"] != "-":
            lines.append(f"#define Ulvix_Attr_{row['name']} {row['id']}")
    lines.append("")
    for row in rows:
        for op, name, devices in export_names(row):
            lines.append(f"ULVIX_EXPORT int32 ULVIX_CALL {name}({c_parameters(row, op, devices)});")
            if devices:
                plain = name[:-2]
                lines.append(
                    f"ULVIX_EXPORT int32 ULVIX_CALL {plain}({c_parameters(row, op, False)});")
    return "\n".join(lines)


def access_of(row):
    access = row["access"]
    if access == "readAllAvail":
        return "tReadAllAvailAccess"
    if access == "physicalChannel":
        return "tPhysicalChannelAccess"
    if access.startswith("report"):
        value = "uInt32" if row["type"] == "bool32" else "tNameVector"
        return f"tDirectAccess<{value}, nQOMSAI100::get{row['id'][2:]}>"
    if access.startswith("direct:"):
        function, value = DIRECT[access[7:]]
        return f"tDirectAccess<{value}, {function}>"
    family, _, kind = access.partition(":")
    if family in NAME_ACCESS:
        return f"{NAME_ACCESS[family]}<{NAME_VALUES[kind]}>"
    attribute = CLASSES[(kind, row["class"])]
    if family not in ("timing", "channel"):
        return f"{FAMILIES[family][0]}<{attribute}>"
    # A timing observable must be one; a channel's may also be plain.
    observable = "observable" if family == "timing" else "observableOrPlain"
    rule = {"plain": "", "scaleName": "", "observable": f", tCastRule::{observable}",
            "channelName": ", tCastRule::observableOrPlain"}[row["class"]]
    return f"{FAMILIES[family][0]}<{attribute}{rule}>"


def attribute_id(row):
    return "0" if row["id"] == "-" else row["id"]


def row_constant(row):
    # A failed int32 Get leaves -1; one that repeats leaves 0 in a channel's attribute and the
    # caller's own value in a stream's.
    if row["type"] == "int32" and row["retry"] == "retry":
        preset = "0" if row["key"] == "channel" else "std::nullopt"
    elif row["type"] == "int32":
        preset = "-1"
    else:
        preset = "0"
    retry = "true" if row["retry"] == "retry" else "false"
    return (f"constexpr tRow row{row['name']}{{{attribute_id(row)}, {row['line']}, "
            f"tTextMode::{TEXT_MODES[row['text']]}, {retry}, {preset}}};")


def accessor_call(row, op, devices):
    access = access_of(row)
    name = row["key"]
    parameter = NAME_PARAMETERS.get(name, name)
    key = ("tDevicesKey{{deviceNames, {}}}" if devices else
           f'tNameKey{{{parameter}, "{parameter}"}}' if name in NAME_KEYS else
           "tSystemKey{}" if name == "system" else
           "tLinesKey{{lines, {}}}" if name == "lines" else
           "tChannelKey{channel}" if name == "channel" else "tTaskKey{}")
    subject = "nullptr" if name in NAME_KEYS or name == "system" else "taskHandle"
    args = f"row{row['name']}, __func__, {subject}, {key}"
    typ = row["type"]
    if op == "Reset":
        return f"resetValue<{access}>({args})"
    if typ in ("string", "stringList"):
        return (f"getText<{access}>({args}, data, bufferSize)" if op == "Get"
                else f"setText<{access}>({args}, data)")
    if typ.endswith("[]"):
        element = TYPES[typ][0]
        return (f"{op.lower()}Array<{access}, {element}>({args}, data, arraySizeInElements)")
    tag = TYPES[typ][1]
    return f"{op.lower()}Scalar<{access}, {tag}>({args}, data)"


def forward_arguments(row, op):
    names = ["taskHandle", '""']
    if op == "Reset":
        return ", ".join(names)
    if row["type"] in ("string", "stringList") and op == "Get":
        return ", ".join(names + ["data", "bufferSize"])
    if row["type"].endswith("[]"):
        return ", ".join(names + ["data", "arraySizeInElements"])
    return ", ".join(names + ["data"])


def implementation(rows):
    rows, out = generated(rows), []
    for row in rows:
        out.append(row_constant(row))
    out.append("\n}  // namespace\n}  // namespace nQOZKA100\n\nusing namespace nQOZKA100;\n")
    for row in rows:
        for op, name, devices in export_names(row):
            out.append(f"int32 ULVIX_CALL {name}({c_parameters(row, op, devices)}) {{\n"
                       f"  return {accessor_call(row, op, devices)};\n}}\n")
            if devices:
                out.append(f"int32 ULVIX_CALL {name[:-2]}({c_parameters(row, op, False)}) {{\n"
                           f"  return {name}({forward_arguments(row, op)});\n}}\n")
    return "\n".join(out)


def simulator_default(row):
    value = row["default"]
    kind = TYPES[row["type"]][2]
    if kind == "string" and row["access"].endswith(":String"):
        return "0, u\"\"" if value == "-" else f"0, u\"{value}\""
    if kind.endswith("Vector"):
        return "0, nullptr"
    return ("0" if value == "-" else value) + ", nullptr"


# The simulator's value kind of each access.
KINDS = {"I32": "i32", "U32": "u32", "U64": "u64", "F64": "f64", "String": "string",
         "StringVector": "stringVector", "I32Vector": "i32Vector", "F64Vector": "f64Vector"}


def stored(row):
    """The family and value kind of a row whose objects the simulator keeps, else None."""
    if row["access"] == "readAllAvail":
        return "read", "U32"
    family, _, kind = row["access"].partition(":")
    return (family, kind) if family in FAMILIES else None


def simulator_rows(rows):
    lines = []
    for row in rows:
        if not stored(row):
            continue
        family, kind = stored(row)
        kind = row["class"] if row["class"] in ("channelName", "scaleName") else KINDS[kind]
        observable = "true" if row["class"] in ("observable", "channelName") else "false"
        per_device = ", ~0u, true" if row["key"] == "devices" else ""
        lines.append(f"{{{row['id']}, {kind}, {FAMILIES[family][1]}, {simulator_default(row)}, "
                     f"{observable}{channel_kinds(row)}{per_device}}},  // {row['name']}")
    return "\n".join(lines)


def terminal_attributes(rows):
    """The simulator's attributes whose texts name a terminal, or a list of terminals."""
    return "\n".join(f"{row['id']},  // {row['name']}" for row in rows if names_terminals(row))


def channel_kind(row):
    """The prefix of the one kind of channel that has the row's attribute, else ""."""
    if row["key"] == "channel":
        for prefix in CHANNEL_KINDS:
            if row["name"].startswith(prefix):
                return prefix
    return ""


def channel_kinds(row):
    kind = channel_kind(row)
    return f", {1 << CHANNEL_KINDS.index(kind)}" if kind else ""


def reports(rows):
    """The fault report functions: their declarations, and the simulator's definitions."""
    declarations, definitions = [], []
    for row in rows:
        if not row["access"].startswith("report"):
            continue
        function = f"get{row['id'][2:]}"
        if row["type"] == "bool32":
            signature = f"void {function}(tTask& task, uInt32& flag, tStatus2& status)"
            body = f"faultFlag(task, {row['access'][7:]}, flag, status);"
        else:
            signature = f"void {function}(tTask& task, tNameVector& channels, tStatus2& status)"
            body = f"faultChannels(task, {row['id']}, channels, status);"
        declarations.append(f"QO_API {signature};  // {row['name']}")
        definitions.append(f"{signature} {{\n  {body}\n}}")
    return "\n".join(declarations), "\n".join(definitions)


def sample_accepted(row, checked, constants):
    """Of an attribute whose values the devices check against a list, the first value listed that
    differs from its default (the default itself when it is the only one), and that needs no
    custom scale; else 0."""
    entry = checked.get(row["name"])
    if not entry or not entry["values"]:
        return "0"
    value = row["default"]
    default = constants[value] if value in constants else 0 if value == "-" else int(value)
    others = [name for name in entry["values"]
              if constants[name] != default and name != "Ulvix_Val_FromCustomScale"]
    return (others or entry["values"])[0]


def test_rows(rows, accepted, constants):
    checked = {row["name"]: entry for entry in accepted for row in entry["attributes"]}
    rows, lines = generated(rows), []
    for row in rows:
        ops = operations(row)
        flags = ", ".join("true" if flag else "false"
                          for flag in ("Set" in ops, "Reset" in ops))
        output = "true" if row["access"].startswith(OUTPUT_ACCESS) else "false"
        lines.append(f"{{\"{row['name']}\", \"{row['type']}\", {flags}, {attribute_id(row)}, "
                     f"tKey::{row['key']}, {output}, \"{channel_kind(row)}\", "
                     f"{sample_accepted(row, checked, constants)}"
                     f"{number_range(row, checked.get(row['name']))}}},")
    return "\n".join(lines)


def number_range(row, entry):
    """Of a float64 attribute with a range, the range as the test rows give it: its least and
    greatest value, whether the least is refused and the one value taken besides."""
    if row["type"] != "float64" or not entry or not entry["bounds"]:
        return ""
    least, greatest = bound_texts(entry)
    return (f", {least}, {greatest}, {str(entry.get('above', False)).lower()}, "
            f"{entry.get('special') or 'NAN'}")


# The unit of a number by the end of its attribute's name; the units of a channel's range and
# values are those of its units attribute, and other names say none.
UNIT_ENDINGS = (("SampPerChan", "samples per channel"), ("BufSize", "samples per channel"),
                ("Timeout", "seconds"), ("MeasTime", "seconds"), ("SettlingTime", "seconds"),
                ("SleepTime", "seconds"), ("HighTime", "seconds"), ("LowTime", "seconds"),
                ("MinPulseWidth", "seconds"), ("TimebaseRate", "hertz"), ("ClkRate", "hertz"),
                ("Freq", "hertz"), ("Voltage", "volts"), ("Current", "amperes"),
                ("Resistance", "ohms"), ("Temp", "degrees Celsius"))


def unit_rule():
    """The endings of UNIT_ENDINGS as one sentence of the reference."""
    units = {}
    for ending, unit in UNIT_ENDINGS:
        units.setdefault(unit, []).append(f"...{ending}")
    return "; ".join(f"{', '.join(endings)}: {unit}" for unit, endings in units.items())


def unit_of(row):
    if row["type"] not in ("float64", "uInt32", "uInt64"):
        return ""
    for ending, unit in UNIT_ENDINGS:
        if row["name"].endswith(ending):
            return unit
    return ""


# A public constant of the headers that stands for an integer value.
CONSTANT = re.compile(r"^#define (Ulvix_Val_\w+) +\(?(-?(?:0x[0-9A-Fa-f]+|\d+))\)?(?:\s|$)", re.M)


def read_constants(paths):
    """The public constants, name to value, of the headers' #define Ulvix_Val_ lines."""
    constants = {}
    for path in paths:
        for name, value in CONSTANT.findall(pathlib.Path(path).read_text(encoding="utf-8")):
            constants[name] = int(value, 0)
    return constants


def is_named(row):
    """Whether the row is what a name keys, reached by its own getter and setter."""
    return row["access"].startswith("named:")


def tsv_rows(path, columns):
    """Each row of a tab-separated file of `columns` cells, but blank lines and comments, with
    its place ("file:line") for the errors that name it."""
    for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{pathlib.Path(path).name}:{number}"
        cells = line.split("\t")
        if len(cells) != columns:
            raise CatalogueError(f"{where}: {len(cells)} columns, expected {columns}")
        yield where, cells


def read_accepted(path, rows, constants):
    """The rows of accepted.tsv: a name, the attributes and either (least, greatest) or the
    constants' names, and for what alone the check holds ("" for every channel)."""
    by_name, accepted = {row["name"]: row for row in rows}, []
    for where, (name, attributes, values, only) in tsv_rows(path, 4):
        for attribute in attributes.split():
            if attribute not in by_name or not (stored(by_name[attribute]) or
                                                is_named(by_name[attribute])):
                raise CatalogueError(f"{where}: {attribute} is no attribute that the devices keep")
        entry = {"name": name, "attributes": [by_name[a] for a in attributes.split()],
                 "only": "" if only == "-" else only, **parse_range(values)}
        if not entry["bounds"] and any(value not in constants for value in values.split()):
            raise CatalogueError(f"{where}: {values!r} is neither a range nor public constants")
        accepted.append(entry)
    return accepted


NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?"
# A range of numbers: "least to greatest", "at least least", "above least" (the least itself
# refused) or "any finite number", each maybe followed by "or value", one value besides; every
# range takes finite values only.
RANGE = re.compile(rf"(?:(?P<least>{NUMBER}) to (?P<greatest>{NUMBER})|at least (?P<from>{NUMBER})|"
                   rf"above (?P<above>{NUMBER})|(?P<any>any finite number))"
                   rf"(?: or (?P<special>{NUMBER}))?")


def parse_range(values):
    """The bounds (least, greatest: None where open) of a range of accepted.tsv, whether the least
    is refused and the one value taken besides; or the constants' names of a list."""
    found = RANGE.fullmatch(values)
    if not found:
        return {"bounds": None, "values": values.split(), "above": False, "special": None}
    least = found["least"] or found["from"] or found["above"]
    return {"bounds": (least, found["greatest"]), "values": None, "above": bool(found["above"]),
            "special": found["special"]}


def counter_accepted(tables, rows, accepted):
    """The bounds of the counter kinds' attributes as rows of accepted values, for the reference
    alone: the simulator takes them from the channel kinds' generator. Each choice of a counter
    kind must have its values in accepted.tsv, by which its creator judges it."""
    by_name = {row["name"]: row for row in rows}
    listed = {row["name"] for entry in accepted for row in entry["attributes"]}
    kinds = channels.read_catalogue(tables)
    entries = []
    for store, (least, most, origin) in channels.counter_bounds(kinds).items():
        if store not in by_name:
            raise CatalogueError(f"{origin}: {store} is no attribute")
        if store in listed:
            raise CatalogueError(f"{store}: bounded by {origin} and by accepted.tsv")
        entries.append({"name": store, "attributes": [by_name[store]], "bounds": (least, most),
                        "values": None, "only": ""})
    for store, origin in channels.counter_choices(kinds).items():
        if store not in listed:
            raise CatalogueError(f"{origin}: {store} has no accepted values in accepted.tsv")
    return entries


def check_every_setting_listed(rows, accepted):
    """Every int32 and float64 setting that the devices keep has a row of accepted values: an
    enumeration its constants, a number its range, so that no Set takes a value that nothing
    names and none takes a number that is not finite."""
    listed = {row["name"] for entry in accepted for row in entry["attributes"]}
    unlisted = [row["name"] for row in rows if row["type"] in ("int32", "float64") and
                "S" in row["ops"] and stored(row) and row["name"] not in listed]
    if unlisted:
        raise CatalogueError(f"no accepted values in accepted.tsv: {' '.join(unlisted)}")


def read_judged(path, rows, accepted):
    """The rows of judged.tsv: an attribute that the devices keep, and the reference's default and
    accepted values of it (None for "-", which leaves them to the catalogue and accepted.tsv)."""
    by_name = {row["name"]: row for row in rows}
    listed = {row["name"] for entry in accepted for row in entry["attributes"]}
    judged = {}
    for where, (name, default, values) in tsv_rows(path, 3):
        if name not in by_name or not stored(by_name[name]):
            raise CatalogueError(f"{where}: {name} is no attribute that the devices keep")
        if values != "-" and name in listed:
            raise CatalogueError(f"{where}: {name} has accepted values in accepted.tsv too")
        judged[name] = {"default": None if default == "-" else default,
                        "accepted": None if values == "-" else values}
    return judged


def constant_name(name):
    return "k" + name[0].upper() + name[1:]


def accepted_header(accepted):
    lines = []
    for entry in accepted:
        named = constant_name(entry["name"])
        if entry["bounds"]:
            least, greatest = bound_texts(entry)
            lines.append(f"inline constexpr float64 {named}Minimum = {least}, "
                         f"{named}Maximum = {greatest};")
        else:
            lines.append(f"inline constexpr int32 {named}[] = {{{', '.join(entry['values'])}}};")
    return "\n".join(lines)


def bound_texts(entry):
    """The least and greatest value of a range as C++: an open end is HUGE_VAL, and a range of any
    finite number runs from the least to the greatest of them."""
    least, greatest = entry["bounds"]
    if least is None:
        return "-std::numeric_limits<float64>::max()", "std::numeric_limits<float64>::max()"
    return least, greatest or "HUGE_VAL"


def accepted_rows(accepted):
    lines = []
    for entry in accepted:
        named = constant_name(entry["name"])
        extra = (f", nullptr, 0, {str(entry['above']).lower()}, {entry['special'] or 'NAN'}"
                 if entry["above"] or entry["special"] else "")
        values = (f"{named}Minimum, {named}Maximum{extra}" if entry["bounds"] else
                  f"0, 0, {named}, std::size({named})")
        for row in entry["attributes"]:
            scope = FAMILIES[stored(row)[0]][1] if stored(row) else "named"
            lines.append(f"{{{row['id']}, tScope::{scope}, {values}}},  // {row['name']}")
    return "\n".join(lines)


def shown_default(row, constants):
    """The default on the simulated devices of an attribute they keep, as the reference shows it:
    an enumeration by its constant's name."""
    if not stored(row):
        return ""
    value = row["default"]
    if value == "-":
        return {"string": '""', "stringList": "none"}.get(row["type"],
                                                          "none" if "[]" in row["type"] else "0")
    if row["type"] == "int32" and re.fullmatch(r"\d{5}", value):
        names = [name for name, number in constants.items() if number == int(value)]
        if len(names) == 1:
            return names[0]
    return value


def shown_accepted(entry):
    if not entry:
        return ""
    least, greatest = entry["bounds"] or (None, None)
    if not entry["bounds"]:
        text = ", ".join(entry["values"])
    elif least is None:
        text = "any finite number"
    elif entry.get("above"):
        text = f"above {least}"
    elif greatest is None:
        text = f"at least {least}"
    else:
        text = f"{least} to {greatest}"
    if entry.get("special"):
        text += f", or {entry['special']}"
    return f"{text} ({entry['only']})" if entry["only"] else text


TERMINAL = ("a terminal of the channel's or the task's device, or empty for the default "
            "(docs/simulator.md, Terminals)")


def names_terminals(row):
    return stored(row) and row["text"] in ("terminal", "terminals")


def reference(rows, accepted, constants, judged):
    checked = {row["name"]: entry for entry in accepted for row in entry["attributes"]}
    said = {name: {column: text for column, text in texts.items() if text}
            for name, texts in judged.items()}
    for row in rows:
        if names_terminals(row):
            said.setdefault(row["name"], {})["accepted"] = TERMINAL
    lines = ["# Attributes", "", "Generated from the attribute catalogue. The default is the value "
             "that an attribute which the simulated devices keep has until a channel creator, a "
             "configuration function or a Set changes it; one that the devices work out has "
             "none here. Where the devices check a value, the values accepted are given, and any "
             "other fails with -300005, a name that is no terminal with -300140. A number's unit "
             "is given by the end of its name: "
             f"{unit_rule()}; a channel's range and values are in the units that its units "
             "attribute names.", "",
             "| attribute | ID | type | operations | key | default | accepted | unit | group |",
             "|---|---|---|---|---|---|---|---|---|"]
    for row in rows:
        own = said.get(row["name"], {})
        default = own.get("default", shown_default(row, constants))
        values = own.get("accepted", shown_accepted(checked.get(row["name"])))
        lines.append(f"| {row['name']} | {row['id']} | {row['type']} | {' '.join(operations(row))} "
                     f"| {row['key']} | {default} | {values} | {unit_of(row)} | {row['group']} |")
    return "\n".join(lines) + "\n"


BANNER = "Generated by codegen/generate.py from codegen/catalogue; do not edit."


def group_text(row):
    """What a report says of the attribute's group: its name and the generic functions of it."""
    if row["group"] == "-":
        return "none: only the attribute's own functions reach it"
    names = [name for name, _ in dispatch.signatures(row["group"]) if not name.startswith("__")]
    listed = names[0] if len(names) == 1 else f"{', '.join(names[:-1])} and {names[-1]}"
    return f"{row['group']}, reached by {listed}"


def name_tables(rows, constants):
    """The rows by which an error report names an attribute and a value: each attribute's ID
    and name, sorted by ID, with whether its values are integers, which constants may stand for,
    and its group; and each constant whose value no other constant has, sorted by value. A value
    that several constants share names none, nor does one below 100: such small values are the
    actions, layouts and flags of function arguments, and as an attribute's value far more often
    a count."""
    attributes = sorted(rows, key=lambda row: int(row["id"], 16))
    names = "\n".join(f"{{{row['id']}, \"{row['name']}\", {str(row['type'] == 'int32').lower()}, "
                      f"\"{group_text(row)}\"}}," for row in attributes)
    holders = {}
    for name, value in constants.items():
        holders.setdefault(value, []).append(name)
    constants = "\n".join(f"{{{value}, \"{held[0]}\"}}," for value, held in sorted(holders.items())
                          if len(held) == 1 and value >= 100)
    return names, constants


def write(folder, name, text):
    path = pathlib.Path(folder) / name
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--accepted", required=True)
    parser.add_argument("--judged", required=True)
    parser.add_argument("--constants", required=True, nargs="+")
    parser.add_argument("--channel-tables", required=True, nargs="+", type=pathlib.Path)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    try:
        rows = read_catalogue(args.catalogue)
        constants = read_constants(args.constants)
        accepted = read_accepted(args.accepted, rows, constants)
        counters = counter_accepted(args.channel_tables, rows, accepted)
        check_every_setting_listed(rows, accepted + counters)
        judged = read_judged(args.judged, rows, accepted + counters)
    except CatalogueError as error:
        sys.exit(f"catalogue: {error}")
    pathlib.Path(args.output).mkdir(parents=True, exist_ok=True)
    write(args.output, "ulvix_attributes.h",
          f"/* {BANNER} */\n/* The attributes: their IDs and accessors. Included by ulvix.h. */\n"
          f"#ifndef ULVIX_ATTRIBUTES_H\n#define ULVIX_ATTRIBUTES_H\n\n#include <stdarg.h>\n\n"
          f"{declarations(rows)}\n\n"
          f"{dispatch.declarations(rows)}\n\n#endif\n")
    write(args.output, "APIImplementation.cpp",
          f"// {BANNER}\n// The attribute accessors, each one call of a variant of accessors.h.\n"
          f"#include \"accessors.h\"\n#include \"qo/faults.h\"\n#include \"qo/mapi.h\"\n\nnamespace nQOZKA100 {{\nnamespace {{\n\n"
          f"using namespace nQOMEL200;\n\n{implementation(rows)}")
    write(args.output, "SetGetFn.cpp",
          f"// {BANNER}\n// The generic attribute functions, which pick an accessor by attribute ID."
          f"\n#include \"genericFunctions.h\"\n\nusing namespace nQOZKA100;\n\n"
          f"{dispatch.implementation(rows)}")
    write(args.output, "generic_rows.inc", f"// {BANNER}\n{dispatch.test_rows(rows)}\n")
    write(args.output, "excluded_rows.inc", f"// {BANNER}\n{dispatch.excluded_rows(rows)}\n")
    write(args.output, "simulated_attributes.inc", f"// {BANNER}\n{simulator_rows(rows)}\n")
    write(args.output, "terminal_attributes.inc", f"// {BANNER}\n{terminal_attributes(rows)}\n")
    write(args.output, "catalogue_rows.inc",
          f"// {BANNER}\n{test_rows(rows, accepted + counters, constants)}\n")
    report_declarations, report_definitions = reports(rows)
    write(args.output, "fault_functions.inc", f"// {BANNER}\n{report_declarations}\n")
    write(args.output, "simulated_faults.inc", f"// {BANNER}\n{report_definitions}\n")
    write(args.output, "accepted_values.h",
          f"// {BANNER}\n// The values that the simulated devices accept (codegen/accepted.tsv)."
          f"\n#pragma once\n\n#include <cmath>\n#include <limits>\n\n#include \"ulvix.h\"\n\n"
          f"namespace nQOMSAI100 {{\n\n"
          f"{accepted_header(accepted)}\n\n}}  // namespace nQOMSAI100\n")
    write(args.output, "accepted_values.inc", f"// {BANNER}\n{accepted_rows(accepted)}\n")
    write(args.output, "attributes.md", reference(rows, accepted + counters, constants, judged))
    attribute_names, constant_names = name_tables(rows, constants)
    write(args.output, "attribute_names.inc", f"// {BANNER}\n{attribute_names}\n")
    write(args.output, "constant_names.inc", f"// {BANNER}\n{constant_names}\n")


if __name__ == "__main__":
    main()
