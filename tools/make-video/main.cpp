// Writes a small video of two seconds, for the play tests' server to offer.

#include "tests/support/TestVideo.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc == 2 && TestVideo().Write(argv[1])) return 0;
    std::fputs("usage: make-video FILE.mp4\n", stderr);
    return 1;
}
