#!/usr/bin/env python3
"""Runs hot_calls under callgrind and holds each call's instruction count to its budget.

Usage: instruction_budgets.py VALGRIND BUDGETS WORKDIR PROGRAM

BUDGETS is a tab-separated file: the call's name as hot_calls names it, "call" or "sample" (what
the budget counts instructions of), the budget, and the reason for a margin wider than the
usual 15 %, where there is one. Every count is printed with its budget; the test fails when one
is over its budget, when a call has no budget or a budget no call, and when a call has no dump
or a dump that counted nothing, which would pass every budget.
"""
import pathlib
import re
import subprocess
import sys


def read_budgets(path):
    budgets = {}
    for number, line in enumerate(pathlib.Path(path).read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) < 3 or fields[1] not in ("call", "sample"):
            sys.exit(f"{path}:{number}: expected: name, call or sample, budget[, reason]")
        budgets[fields[0]] = (fields[1], float(fields[2]))
    return budgets


def run_counted(valgrind, workdir, program):
    """The instructions of each dump by its name, and the calls and samples the program gave."""
    workdir = pathlib.Path(workdir)
    workdir.mkdir(parents=True, exist_ok=True)
    for old in workdir.glob("callgrind.out*"):
        old.unlink()
    result = subprocess.run(
        [valgrind, "--tool=callgrind", "--collect-atstart=no",
         f"--callgrind-out-file={workdir}/callgrind.out", program],
        capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{program} under callgrind ended with {result.returncode}:\n{result.stderr}")
    sizes = {}
    for line in result.stdout.splitlines():
        name, calls, samples = line.split("\t")
        sizes[name] = (int(calls), int(samples))
    counts = {}
    for dump in workdir.glob("callgrind.out.*"):
        text = dump.read_text()
        trigger = re.search(r"^desc: Trigger: Client Request: (.+)$", text, re.M)
        total = re.search(r"^(?:summary|totals): (\d+)", text, re.M)
        if trigger:
            counts[trigger.group(1)] = int(total.group(1)) if total else 0
    return counts, sizes


def uncounted(name, counts):
    """Why the call's count cannot be held to its budget, or None when it can."""
    if name not in counts:
        return (f"{name}: hot_calls made no callgrind dump of it: its loop must end in"
                f" CALLGRIND_DUMP_STATS_AT(\"{name}\")")
    if counts[name] == 0:
        return (f"{name}: its callgrind dump counted no instruction: each call must run with"
                f" collection on, between two CALLGRIND_TOGGLE_COLLECT")
    return None


def main():
    valgrind, budgets_path, workdir, program = sys.argv[1:5]
    budgets = read_budgets(budgets_path)
    counts, sizes = run_counted(valgrind, workdir, program)
    failed = False
    for name, (calls, samples) in sizes.items():
        if name not in budgets:
            print(f"{name}: no budget in {budgets_path}")
            failed = True
            continue
        if reason := uncounted(name, counts):
            print(reason)
            failed = True
            continue
        per, budget = budgets[name]
        count = counts[name] / calls / (samples if per == "sample" else 1)
        over = count > budget
        failed |= over
        print(f"{name:48} {count:12.2f} instructions a {per}, budget {budget:g}"
              f"{'  OVER' if over else ''}")
    for name in budgets.keys() - sizes.keys():
        print(f"{name}: a budget for a call that hot_calls does not make")
        failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
