// The texts of the timing and trigger functions as the framework takes them: a terminal,
// converted and white-space filtered, and a list of names, filtered and expanded. Each does
// nothing once the status holds an error.
#pragma once

#include "callframe.h"
#include "qo/names.h"

namespace nQOZKA100 {

// A terminal: converted and white-space filtered.
struct tTerminal {
  tTerminal(const char* text, tStatus2& status) {
    checkAllocation(name, status);
    utf8ToWideString(text, name, status);
    nQOMSAI100::filterWhiteSpaceW(name, status);
  }
  tCaseInsensitiveBasicString name{tCaseInsensitiveBasicString::firstBuffer};
};

// A list of channels or terminals: filtered and expanded into its names.
struct tNameList {
  tNameList(const char* text, tStatus2& status) : terminal(text, status) {
    nQOMSAI100::cpStringWcToVector(terminal.name, names, status);
  }
  tTerminal terminal;
  tNameVector names;
};

}  // namespace nQOZKA100
