#pragma once

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"

#include <exception>

/// For calls into the advert kit from outside it: a missing or broken piece of the kit costs only that call, and the
/// log says what went wrong.
template <class Work>
void Quietly(Work&& work) {
    try {
        work();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("An advert call failed and was skipped: {}", error.what());
    }
}
