#pragma once
// Whole screens as the child sees them, compared with reference pictures committed beside
// the tests. GADULINKI_REFRESH_SCREENS=1 writes the references instead (scripts/refresh-screens).
#include <string>

namespace screens {

// Compares the headless screen's last frame with reference/<name>.png. On a mismatch the
// test fails naming <name>.actual.png and <name>.diff.png, written beside the reference.
// Names: <screen>-<800x600|1024x768>[-<state>].
void ExpectScreen(const std::string& name);

}  // namespace screens
