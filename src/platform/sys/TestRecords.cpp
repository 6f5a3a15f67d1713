/*
 * Holds one program-wide flag, off until a caller turns it on.
 */
#include "platform/sys/TestRecords.h"

namespace plat {
namespace {
bool keep = false;
}  // namespace

void SetKeepTestRecords(bool on) { keep = on; }
bool KeepTestRecords() { return keep; }

}  // namespace plat
