// The system's calls beneath the platform library as the power-loss program makes them
// (power_loss_test.cpp), for its tests of a folder that the process may not change.
#pragma once

#include <string>

namespace testing_support {

// From now on, the calls refuse with `error` (EACCES for a user without write access, EROFS for a
// read-only mount) to change the folder: an unlink in it, and access() asking to write it. An
// empty folder refuses nothing.
void refuseChangesTo(const std::string& folder, int error);

}  // namespace testing_support
