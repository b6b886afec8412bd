/*
 * Asks one service for the device's IP address, hands that to a second one that names the country,
 * and keeps the answer as an integer preference. A failure at either step leaves the preference as
 * it was.
 */
#include "game/ads/phone/GetRegion.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Address.h"
#include "engine/platform/Preferences.h"
#include "game/ads/Download.h"

void GetRegion::WhenStarted() {
    if (!m_IpService.empty() && !m_GeoService.empty()) StartRoutine(LookUp());
}

Routine GetRegion::LookUp() {
    constexpr float kSecondsBeforeAsking = 2;
    co_await RealSeconds(kSecondsBeforeAsking);

    const HttpRequest whoAmI = Http::Get(m_IpService, AdLimits::kDocument);
    co_await Arrival(whoAmI);
    const std::string ip(Trim(whoAmI.Response().body));
    // The text becomes part of the next address, so anything but an IP literal, such as an error
    // page, ends the look-up here.
    if (!Address::IsIpLiteral(ip)) co_return Log::Error("Failed to get IP address");

    const HttpRequest whereIsThat = Http::Get(m_GeoService + ip + "/json/", AdLimits::kDocument);
    co_await Arrival(whereIsThat);
    const std::optional<std::string> country = AdDocuments::ParseCountryName(whereIsThat.Response().body);
    if (!country) co_return Log::Error("Failed to get country data");
    // An exact comparison with the parsed name, stored as 1 or 0.
    Preferences::SetInt("IsRussia", country == "Russia");
}
