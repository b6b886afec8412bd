#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Routine.h"
#include "game/ads/AdDocuments.h"

/// How long the advert kit waits for a download, and how much it takes.
namespace AdLimits {
inline constexpr HttpLimits kDocument{10, AdDocuments::kLargestDocument};
inline constexpr HttpLimits kPicture{20, 4 << 20};
inline constexpr HttpLimits kVideo{120, 24 << 20};
}  // namespace AdLimits

/// In a routine: `co_await Arrival(request)`. The request must outlive the wait.
inline Wait Arrival(const HttpRequest& request) {
    return Until([&request] { return request.IsDone(); });
}
