/*
 * Frees a lifeline with its last holder, the tracked object itself being one, and reports an empty
 * reference by its pointer type.
 */
#include "engine/core/Ref.h"

#include "engine/core/Strings.h"

#include <stdexcept>

void Tracked::Release(Lifeline* lifeline) {
    if (--lifeline->holders == 0) delete lifeline;
}

void ThrowEmptyReference(const std::type_info& pointerType) {
    throw std::logic_error("an empty " + TypeName(pointerType) + " was followed");
}
