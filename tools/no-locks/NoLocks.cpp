// Loaded before the C library (LD_PRELOAD), it makes a program see a filesystem that keeps no locks, as some network
// and user-space filesystems are: every flock fails as theirs do.
#include <sys/file.h>

#include <cerrno>

extern "C" int flock(int, int) {
    errno = ENOLCK;
    return -1;
}
