#!/usr/bin/env python3
"""Writes the per-model calibration entry points from their tables.

The tables are codegen/calibration/*.tsv, tab-separated, with the columns of their header line:

  modules.tsv       per model: its calibration function and traced text, and the shared
                    operation behind each of its entry points
  conditioning.tsv  per function of the signal-conditioning modules: its shared body, framework
                    operation, calibration function and the body's parameter

From them this writes, into the output folder:

  ulvix_calibration.h         the declarations (public, included by ulvix.h)
  calibration_entries.cpp     the entry points, one call each into source/devices/calibration.h
  calibration_functions.inc   the traced text of each calibration function
  calibration_rows.inc        the rows of the test that sends every entry point through a session

A malformed or duplicate row is refused with its file and line.
"""
import argparse
import pathlib
import sys

POINTS_F64 = "float64 adjustmentPoints[], uInt32 bufferSize"
# Per operation key: the parameters after calHandle, the shared body, the arguments it gets.
OPERATIONS = {
    "PF": (POINTS_F64, "hseriesPointsF64", "adjustmentPoints, bufferSize"),
    "PC": ("int32 coupling, " + POINTS_F64, "hseriesPointsWithCoupling",
           "coupling, adjustmentPoints, bufferSize"),
    "PR": ("float64 rangeMin, float64 rangeMax, " + POINTS_F64, "hseriesPointsWithRange",
           "rangeMin, rangeMax, adjustmentPoints, bufferSize"),
    "PP": ("const char channels[], " + POINTS_F64, "hseriesPointsWithChannels",
           "channels, adjustmentPoints, bufferSize"),
    "PI": ("int32 adjustmentPoints[], uInt32 bufferSize", "hseriesPointsI32",
           "adjustmentPoints, bufferSize"),
    "A": ("const char channels[], float64 value", "hseriesAdjust", "channels, value"),
    "AC": ("const char channels[], float64 value, int32 coupling", "hseriesAdjustWithCoupling",
           "channels, value, coupling"),
    "AT": ("const char channels[], int32 usageType, float64 value",
           "hseriesAdjustWithTerminalConfig", "channels, usageType, value"),
    "AR": ("const char channels[], float64 rangeMin, float64 rangeMax, float64 value",
           "hseriesAdjustWithRange", "channels, rangeMin, rangeMax, value"),
    "O": ("const char channels[]", "hseriesOffsetAdjust", "channels"),
    "OR": ("const char channels[], float64 rangeMin, float64 rangeMax",
           "hseriesOffsetAdjustWithRange", "channels, rangeMin, rangeMax"),
    "S": ("const char channels[], int32 value", "hseriesWriteSetupCode", "channels, value"),
    "SF": ("const char channels[], float64 value", "hseriesWriteSetupCodeF64", "channels, value"),
    "TR": ("float64 rangeMin, float64 rangeMax", "tersaRangeSetup", "rangeMin, rangeMax"),
    "TB": ("const char channelNames[], int32 bridgeConfiguration, float64 excitationValue",
           "tersaBridgeSetup", "channelNames, bridgeConfiguration, excitationValue"),
    "TP": (POINTS_F64, "tersaPointsF64", "adjustmentPoints, bufferSize"),
    "TA": ("const char channelNames[], float64 value", "tersaAdjust", "channelNames, value"),
    "TE": ("float64 value, float64* actualReading, float64* asFoundGainError, "
           "float64* asFoundOffsetError", "tersaAdjustWithErrorReporting",
           "value, actualReading, asFoundGainError, asFoundOffsetError"),
    # The Lumo models: a framework operation of each model's own, named after it.
    "LA": ("float64 referenceVoltage", "lumoAdjust", "referenceVoltage"),
    "LS": ("const char channel[], float64 rangeMin, float64 rangeMax", "lumoRangeSetup",
           "channel, rangeMin, rangeMax"),
    "LP": (POINTS_F64, "lumoPointsF64", "adjustmentPoints, bufferSize"),
}
LUMO_OPERATIONS = {"LA": "CalAdjust", "LS": "CalSetup", "LP": "GetAdjustmentPointsF64"}
# Per entry column of modules.tsv: the exported name of model M.
ENTRIES = {"get": "UlvixGet{}CalAdjustPoints", "setup": "UlvixSetup{}Cal",
           "adjust": "UlvixAdjust{}Cal", "gain": "UlvixAdjust{}GainCal",
           "offset": "UlvixAdjust{}OffsetCal"}
# Per shape of conditioning.tsv: the parameters after calHandle and the arguments of the body.
SHAPES = {
    "setup": ("const char channelName[], float64 {p}", "kondiChannelStep",
              '"{p}", calHandle, channelName, {p}'),
    "fixedSetup": ("const char channelName[]", "kondiFixedGainSetup",
                   "calHandle, channelName, {p}"),
    "adjust": ("float64 {p}, float64 measOutput", "kondiAdjust", '"{p}", calHandle, {p}, measOutput'),
    "rangeSetup": ("const char channelName[], int32 range, uInt32 dacValue", "kondiRangeSetup",
                   "calHandle, channelName, range, dacValue"),
    "rangeAdjust": ("float64 measOutput", "kondiRangeAdjust", "calHandle, measOutput"),
    "excitationSetup": ("const char channelName[], float64 excitationVoltage, "
                        "float64 excitationFreq", "kondiExcitationSetup",
                        "calHandle, channelName, excitationVoltage, excitationFreq"),
    "sourceAdjust": ("float64 refVoltage, float64 measOutput, int32 inputCalSource",
                     "kondiSourceAdjust", "calHandle, refVoltage, measOutput, inputCalSource"),
}
BANNER = "Written by codegen/calibration.py from the tables in codegen/calibration; do not edit."


def rows(path, columns):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != len(columns):
            sys.exit(f"{path}:{number}: {len(fields)} columns, {len(columns)} expected")
        yield number, dict(zip(columns, fields))


class Entries:
    def __init__(self):
        self.declarations, self.definitions, self.aliases, self.seen = [], [], [], {}
        self.rows = []

    def name(self, path, number, name):
        if name in self.seen:
            sys.exit(f"{path}:{number}: {name} is already row {self.seen[name]}")
        self.seen[name] = number

    def row(self, name, shape, function, operation, parameter):
        self.rows.append(f'{{"{name}", "{shape}", {function}, "{operation}", "{parameter}", '
                         f"reinterpret_cast<void (*)()>(&{name})}},")

    def add(self, name, parameters, call):
        self.declarations.append(
            f"ULVIX_EXPORT int32 ULVIX_CALL {name}(uInt32 calHandle, {parameters});")
        self.definitions.append(
            f"int32 ULVIX_CALL {name}(uInt32 calHandle, {parameters}) {{\n  return {call};\n}}")

    def alias(self, name, entry, parameters):
        self.declarations.append(
            f"ULVIX_EXPORT_ALIAS({entry}) int32 ULVIX_CALL {name}(uInt32 calHandle, {parameters});")
        self.aliases.append(f"PLATFORM_SECOND_NAME({name}, {entry});")


def read_modules(path, entries, texts):
    columns = ["model", "function", "text", *ENTRIES, "same"]
    for number, row in rows(path, columns):
        model, function = row["model"], row["function"]
        if function != "-":
            if not function.isdigit():
                sys.exit(f"{path}:{number}: calibration function {function!r} is not a number")
            texts.setdefault(int(function), row["text"])
        for column, pattern in ENTRIES.items():
            key = row[column]
            if key in ("-", "own"):
                continue
            if key not in OPERATIONS:
                sys.exit(f"{path}:{number}: unknown operation {key!r}")
            parameters, body, arguments = OPERATIONS[key]
            name = pattern.format(model)
            entries.name(path, number, name)
            operation = f"MAPILumo{model}{LUMO_OPERATIONS[key]}" if key in LUMO_OPERATIONS else ""
            entries.row(name, key, function if function != "-" else 0, operation, "")
            if row["same"] != "-":
                entries.alias(name, pattern.format(row["same"]), parameters)
            elif key in LUMO_OPERATIONS:
                entries.add(name, parameters, f'{body}(__func__, "{operation}", calHandle, {arguments})')
            else:
                entries.add(name, parameters, f"{body}({function}, calHandle, {arguments})")


def read_conditioning(path, entries):
    columns = ["name", "shape", "operation", "function", "parameter"]
    for number, row in rows(path, columns):
        if row["shape"] not in SHAPES:
            sys.exit(f"{path}:{number}: unknown shape {row['shape']!r}")
        entries.name(path, number, row["name"])
        entries.row(row["name"], row["shape"], row["function"], row["operation"], row["parameter"])
        parameters, body, arguments = (part.format(p=row["parameter"]) for part in SHAPES[row["shape"]])
        call = f'{body}(__func__, "{row["operation"]}", {row["function"]}, {arguments})'
        entries.add(row["name"], parameters, call)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tables", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    options = parser.parse_args()
    entries, texts = Entries(), {}
    read_modules(options.tables / "modules.tsv", entries, texts)
    read_conditioning(options.tables / "conditioning.tsv", entries)
    options.output.mkdir(parents=True, exist_ok=True)
    (options.output / "ulvix_calibration.h").write_text(
        f"/* {BANNER} */\n/* The per-model calibration functions; every one takes the handle of an open\n"
        "   external calibration first and returns a status, or a point count after a size query. */\n"
        "#ifndef ULVIX_CALIBRATION_H\n#define ULVIX_CALIBRATION_H\n\n"
        + "\n".join(entries.declarations) + "\n\n#endif\n", encoding="utf-8")
    (options.output / "calibration_entries.cpp").write_text(
        f"// {BANNER}\n#include \"calibration.h\"\n#include \"platform/export.h\"\n\n"
        "using namespace nQOZKA100;\n\n" + "\n\n".join(entries.definitions) + "\n\n"
        + "\n".join(entries.aliases) + "\n", encoding="utf-8")
    (options.output / "calibration_rows.inc").write_text(
        f"// {BANNER}\n" + "\n".join(entries.rows) + "\n", encoding="utf-8")
    (options.output / "calibration_functions.inc").write_text(
        f"// {BANNER}\n" + "".join(f'{{{value}, "{text}"}},\n' for value, text in sorted(texts.items())),
        encoding="utf-8")


if __name__ == "__main__":
    main()
