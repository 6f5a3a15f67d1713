#include "platform/sys/SystemMetrics.h"

#include "platform/backend/Backend.h"

namespace plat {

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: return TheBackend().ScreenSize().cx;
    case SM_CYSCREEN: return TheBackend().ScreenSize().cy;
    default: return 0;  // the layer's windows have no frames or captions to measure
    }
}

}  // namespace plat
