#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <functional>

/// Until the undo that it gives is called, this process can open no file.
inline std::function<void()> NoFreeDescriptor() {
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    const int lowestFree = dup(0);
    close(lowestFree);
    const rlimit none{rlim_t(lowestFree), usual.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    return [usual] { setrlimit(RLIMIT_NOFILE, &usual); };
}
