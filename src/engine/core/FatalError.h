#pragma once

#include <stdexcept>

/// The program cannot run: no display, no graphics, a missing asset, broken content. Its text is one sentence for the
/// player; `main` prints it and exits with a non-zero status.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
