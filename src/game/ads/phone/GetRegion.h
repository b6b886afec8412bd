#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Looks up the player's country once a run, if both services are named.
class GetRegion : public Component {
public:
    /// Answers with the caller's IP address.
    std::string m_IpService;
    /// The IP address and "/json/" are appended to it.
    std::string m_GeoService;

private:
    void WhenStarted() override;
    Routine LookUp();
};
