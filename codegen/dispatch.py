"""The generic attribute functions: one Get, Set and Reset per group, which pick the accessor of
an attribute by its ID, and the declarations of their exports.

A row joins the group that its group column names; `-` keeps it out of every group. A group
has its functions once it has a row. The Get side dispatches every row of the group; its Set
and Reset sides, where the group has them, dispatch the rows that have a setter or resetter
and refuse the others. Each dispatcher is one switch over the IDs, which the compiler turns
into a jump table or a binary search, so that the last ID costs what the first does.
"""

# The groups: their key parameters (C type and name, in the order the caller gives them),
# whether they have a Set and a Reset function, and whether their own errors name the task.
GROUPS = {
    "Buffer": ((("TaskHandle", "taskHandle"),), True, True),
    "CalInfo": ((("const char*", "deviceName"),), True, False),
    "Chan": ((("TaskHandle", "taskHandle"), ("const char*", "channel")), True, True),
    "Device": ((("const char*", "device"),), False, False),
    "ExportedSignal": ((("TaskHandle", "taskHandle"),), True, True),
    "PersistedChan": ((("const char*", "channel"),), False, False),
    "PersistedScale": ((("const char*", "scaleName"),), False, False),
    "PersistedTask": ((("const char*", "taskName"),), False, False),
    "PhysicalChan": ((("const char*", "physicalChannel"),), False, False),
    "Read": ((("TaskHandle", "taskHandle"),), True, True),
    "RealTime": ((("TaskHandle", "taskHandle"),), True, True),
    "Scale": ((("const char*", "scaleName"),), True, False),
    "SwitchChan": ((("const char*", "switchChannelName"),), True, False),
    "SwitchDevice": ((("const char*", "deviceName"),), True, False),
    "SwitchScan": ((("TaskHandle", "taskHandle"),), True, True),
    "SystemInfo": ((), False, False),
    "Task": ((("TaskHandle", "taskHandle"),), False, False),
    "Timing": ((("TaskHandle", "taskHandle"),), True, True),
    "Trig": ((("TaskHandle", "taskHandle"),), True, True),
    "Watchdog": ((("TaskHandle", "taskHandle"), ("const char*", "lines")), True, True),
    "Write": ((("TaskHandle", "taskHandle"),), True, True),
}
# The element type of each array type, and the C type of each scalar.
ELEMENTS = {"int32[]": "int32", "uInt32[]": "uInt32", "float64[]": "float64", "uInt8[]": "uInt8"}
SCALARS = {"int32": "int32", "uInt32": "uInt32", "bool32": "bool32", "float64": "float64",
           "uInt64": "uInt64", "absTime": "UlvixAbsoluteTime"}
TEXTS = ("string", "stringList")


def check_group(row, where, error):
    if row["group"] != "-" and row["group"] not in GROUPS:
        raise error(f"{where}: unknown group {row['group']!r}")


def grouped(rows):
    """The rows of each group that has any, by ascending ID."""
    groups = {}
    for row in rows:
        if row["group"] != "-":
            groups.setdefault(row["group"], []).append(row)
    return {name: sorted(members, key=lambda row: int(row["id"], 16))
            for name, members in sorted(groups.items())}


def keys_of(group):
    return GROUPS[group][0]


def is_task_keyed(group):
    return bool(keys_of(group)) and keys_of(group)[0][0] == "TaskHandle"


def key_parameters(group):
    return ", ".join(f"{ctype} {name}" for ctype, name in keys_of(group))


def key_arguments(row, group):
    """The keys the row's accessor takes: a task-wide row of a group with a second key gets the
    task alone; a per-device row reached without a device list gets the empty list."""
    if row["key"] == "devices" and group == "Timing":
        return ["taskHandle", '""']
    if row["key"] == "task":
        return ["taskHandle"]
    return [name for _, name in keys_of(group)]


def accessor_name(row, op):
    suffix = "Ex" if row["key"] == "devices" else ""
    return f"Ulvix{op}{row['name']}{suffix}"


def get_case(row, keys):
    typ = row["type"]
    if typ in TEXTS:
        value = ["static_cast<char*>(value)", "va_arg(parmInfo, uInt32)"]
    elif typ in ELEMENTS:
        value = [f"static_cast<{ELEMENTS[typ]}*>(value)", "va_arg(parmInfo, uInt32)"]
    else:
        value = [f"static_cast<{SCALARS[typ]}*>(value)"]
    return f"return {accessor_name(row, 'Get')}({', '.join(keys + value)});"


def set_case(row, keys):
    typ = row["type"]
    call = accessor_name(row, "Set")
    if typ in ELEMENTS:
        # Two arguments, read in their order before the call.
        return (f"{{ auto* data = va_arg(parmInfo, const {ELEMENTS[typ]}*); "
                f"uInt32 size = va_arg(parmInfo, uInt32); "
                f"return {call}({', '.join(keys + ['data', 'size'])}); }}")
    value = "va_arg(parmInfo, const char*)" if typ in TEXTS else f"va_arg(parmInfo, {SCALARS[typ]})"
    return f"return {call}({', '.join(keys + [value])});"


def reset_case(row, keys):
    return f"return {accessor_name(row, 'Reset')}({', '.join(keys)});"


def switch(members, keys, case, op_flag, refusal, task, default):
    """The body of one dispatcher: a case per row, calling its accessor with keys(row); one
    refusal for the rows without the operation; and `default` (lines) for every other ID."""
    lines, refused = ["  switch (attribute) {"], []
    for row in members:
        if op_flag is None or op_flag in row["ops"]:
            lines.append(f"    case {row['id']}:  // {row['name']}")
            lines.append(f"      {case(row, keys(row))}")
        else:
            refused.append(row)
    if refused:
        lines += [f"    case {row['id']}:  // {row['name']}" for row in refused]
        lines.append(f"      return answerOwnError({refusal}, attribute, {task});")
    return "\n".join(lines + ["    default:"] + default + ["  }"])


def group_switch(members, group, case, op_flag=None, refusal=None):
    task = task_of(group)
    return switch(members, lambda row: key_arguments(row, group), case, op_flag, refusal, task,
                  [f"      return answerOwnError(kAttributeNotInGroup, attribute, {task});"])


def task_of(group):
    return "taskHandle" if is_task_keyed(group) else "nullptr"


def head(group, parameters):
    keys = key_parameters(group)
    return ", ".join(part for part in (keys, parameters) if part)


def signatures(group):
    """(return and name, parameters) of every function of the group, variadic ones with `...`."""
    _, has_set, has_reset = GROUPS[group]
    result = [(f"UlvixGet{group}Attribute", head(group, "int32 attribute, void* value, ...")),
              (f"__UlvixGet{group}AttributeFromParmInfo",
               head(group, "int32 attribute, void* value, va_list parmInfo"))]
    if has_set:
        result += [(f"UlvixSet{group}Attribute", head(group, "int32 attribute, ...")),
                   (f"__UlvixSet{group}AttributeFromParmInfo",
                    head(group, "int32 attribute, va_list parmInfo"))]
    if has_reset:
        result.append((f"UlvixReset{group}Attribute", head(group, "int32 attribute")))
    return result


def unused_list(parameters):
    """The parameters of a dispatcher's definition: a group may have no row that reads the list."""
    return parameters.replace("va_list parmInfo", "[[maybe_unused]] va_list parmInfo")


def convention(name):
    return "ULVIX_CALL" if name.startswith("UlvixReset") else "ULVIX_CDECL"


# The comment above the declarations in the public header: the contract of the variable lists,
# which no compiler checks.
CONTRACT = """/*
 * The generic functions, by attribute group: UlvixGet<Group>Attribute and UlvixSet<Group>Attribute
 * reach each attribute of their group by its ID, after the group's keys, and
 * UlvixReset<Group>Attribute, where the group has one, returns it to its default.
 *
 * What follows the ID passes through `...`, and the library reads it by the attribute's type (the
 * type column of share/doc/qozka/attributes.md): it cannot see what the caller passed, so the
 * value must be of that C type exactly. A plain integer is right for int32, uInt32 and bool32,
 * never for float64 or uInt64: UlvixSetTimingAttribute(task, Ulvix_Attr_SampClkRate, 5000) and
 * (task, Ulvix_Attr_SampQuantSampPerChan, 200) read the integer's bytes and whatever follows
 * them, and can return 0 having set nonsense (in one 32-bit program, 1000.0000000005684 Hz and
 * 4652007308841189576 samples). Pass 5000.0 and (uInt64)200. A Get passes a pointer to the
 * type, and after it a uInt32 size for a string, stringList or array; a Set passes the value,
 * a const char* for a text, an array's pointer and then its uInt32 count, a UlvixAbsoluteTime
 * for an absTime.
 */"""


def declarations(rows):
    lines = [CONTRACT]
    groups = list(grouped(rows))
    if "Timing" in groups:
        groups.append("TimingEx")
    for group in groups:
        for name, parameters in (timing_ex_signatures() if group == "TimingEx"
                                 else signatures(group)):
            lines.append(f"ULVIX_EXPORT int32 {convention(name)} {name}({parameters});")
    return "\n".join(lines)


def variadic(name, parameters, last, target):
    """A variadic export that hands its list on to its parameter-information form."""
    names = [part.split()[-1].lstrip("*") for part in parameters.split(", ")[:-1]]
    return (f"int32 ULVIX_CDECL {name}({parameters}) {{\n"
            f"  va_list parmInfo;\n  va_start(parmInfo, {last});\n"
            f"  int32 result = {target}({', '.join(names + ['parmInfo'])});\n"
            f"  va_end(parmInfo);\n  return result;\n}}\n")


def group_functions(group, members):
    _, has_set, has_reset = GROUPS[group]
    functions, sigs = [], dict(signatures(group))
    get_info = f"__UlvixGet{group}AttributeFromParmInfo"
    functions.append(variadic(f"UlvixGet{group}Attribute", sigs[f"UlvixGet{group}Attribute"],
                              "value", get_info))
    functions.append(f"int32 ULVIX_CDECL {get_info}({unused_list(sigs[get_info])}) {{\n"
                     f"{group_switch(members, group, get_case)}\n}}\n")
    if has_set:
        set_info = f"__UlvixSet{group}AttributeFromParmInfo"
        functions.append(variadic(f"UlvixSet{group}Attribute",
                                  sigs[f"UlvixSet{group}Attribute"], "attribute", set_info))
        functions.append(f"int32 ULVIX_CDECL {set_info}({unused_list(sigs[set_info])}) {{\n"
                         f"{group_switch(members, group, set_case, 'S', 'kAttributeReadOnly')}\n}}\n")
    if has_reset:
        name = f"UlvixReset{group}Attribute"
        functions.append(f"int32 ULVIX_CALL {name}({sigs[name]}) {{\n"
                         f"{group_switch(members, group, reset_case, 'R', 'kAttributeNotResettable')}"
                         f"\n}}\n")
    return functions


# The per-device timing functions: the per-device rows of the Timing group with the caller's
# device list, and any other ID handed to the Timing group when the list names nothing.
def timing_ex_signatures():
    keys = "TaskHandle taskHandle, const char* deviceNames"
    return [("UlvixGetTimingAttributeEx", f"{keys}, int32 attribute, void* value, ..."),
            ("__UlvixGetTimingAttributeExFromParmInfo",
             f"{keys}, int32 attribute, void* value, va_list parmInfo"),
            ("UlvixSetTimingAttributeEx", f"{keys}, int32 attribute, ..."),
            ("__UlvixSetTimingAttributeExFromParmInfo", f"{keys}, int32 attribute, va_list parmInfo"),
            ("UlvixResetTimingAttributeEx", f"{keys}, int32 attribute")]


def timing_ex_switch(members, case, op_flag, refusal, plain_call):
    per_device = [row for row in members if row["key"] == "devices"]
    default = ["      if (int32 code = refuseDeviceNames(attribute, deviceNames))",
               "        return answerOwnError(code, attribute, taskHandle);",
               f"      return {plain_call};"]
    return switch(per_device, lambda row: ["taskHandle", "deviceNames"], case, op_flag, refusal,
                  "taskHandle", default)


def timing_ex_functions(members):
    sigs = dict(timing_ex_signatures())
    get_info, set_info = ("__UlvixGetTimingAttributeExFromParmInfo",
                          "__UlvixSetTimingAttributeExFromParmInfo")
    get_plain = "__UlvixGetTimingAttributeFromParmInfo(taskHandle, attribute, value, parmInfo)"
    set_plain = "__UlvixSetTimingAttributeFromParmInfo(taskHandle, attribute, parmInfo)"
    reset_plain = "UlvixResetTimingAttribute(taskHandle, attribute)"
    return [
        variadic("UlvixGetTimingAttributeEx", sigs["UlvixGetTimingAttributeEx"], "value",
                 get_info),
        f"int32 ULVIX_CDECL {get_info}({sigs[get_info]}) {{\n"
        f"{timing_ex_switch(members, get_case, None, None, get_plain)}\n}}\n",
        variadic("UlvixSetTimingAttributeEx", sigs["UlvixSetTimingAttributeEx"], "attribute",
                 set_info),
        f"int32 ULVIX_CDECL {set_info}({sigs[set_info]}) {{\n"
        f"{timing_ex_switch(members, set_case, 'S', 'kAttributeReadOnly', set_plain)}\n}}\n",
        f"int32 ULVIX_CALL UlvixResetTimingAttributeEx({sigs['UlvixResetTimingAttributeEx']}) {{\n"
        f"{timing_ex_switch(members, reset_case, 'R', 'kAttributeNotResettable', reset_plain)}"
        f"\n}}\n",
    ]


def implementation(rows):
    out = []
    for group, members in grouped(rows).items():
        out += group_functions(group, members)
        if group == "Timing":
            out += timing_ex_functions(members)
    return "\n".join(out)


def key_shape(group):
    """How the test calls the group: a task, a task and a name, a name, or no key."""
    keys = keys_of(group)
    if not keys:
        return "none"
    if is_task_keyed(group):
        return "taskAndName" if len(keys) == 2 else "task"
    return "name"


def test_rows(rows):
    """Every grouped row for the test that reaches each through its group: group, its keys,
    accessor name, type, ID, and whether the group's Set and Reset dispatch it."""
    lines = []
    for group, members in grouped(rows).items():
        for row in members:
            flags = ", ".join("true" if op in row["ops"] else "false" for op in "SR")
            name = row["name"] + ("Ex" if row["key"] == "devices" else "")
            lines.append(f"{{\"{group}\", tShape::{key_shape(group)}, \"{name}\", "
                         f"\"{row['type']}\", {row['id']}, {flags}}},")
    return "\n".join(lines)


def excluded_rows(rows):
    """The IDs of the rows that no group reaches."""
    return "\n".join(f"{row['id']},  // {row['name']}" for row in rows
                     if row["group"] == "-" and row["id"] != "-")
