#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// Not all compilers ship the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Device {

int MemoryMb() { return SDL_GetSystemRAM(); }

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

double ResidentMemoryMb() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeapMemoryMb() {
#if defined(__SANITIZE_ADDRESS__)
    const double bytes = double(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 usage = mallinfo2();
    const double bytes = double(usage.uordblks) + double(usage.hblkhd);
#endif
    return bytes / (1 << 20);
}

float DotsPerInch() {
    constexpr float kUsual = 96;
    float dpi = 0;
    return Window::IsOnDisplay() && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : kUsual;
}

std::string AppVersion() { return APP_VERSION; }

void KeepScreenAwake(bool isAwake) { isAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void TurnToLandscape() { SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft"); }

void ReleaseUnusedMemory() { malloc_trim(0); }

void KeepLittleFreeMemory() {
    // Pictures and the renderer's copies of them come and go by the megabyte. Given memory of its own, each goes back
    // to the system when it is freed; left to itself, the allocator would raise this threshold to the largest freed
    // and keep such blocks in its heaps, split up and out of reach of the next one.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

bool OpenAddress(const std::string& address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    Log::Info("Opening {}", address);
    return Window::IsOnDisplay() && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace Device
