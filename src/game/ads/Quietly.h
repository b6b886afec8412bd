#pragma once

#include "engine/core/FatalError.h"

#include <exception>

/// For calls into the advert kit from outside it: a missing or broken piece of the kit costs only that call.
template <class Work>
void Quietly(Work&& work) {
    try {
        work();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception&) {
    }
}
