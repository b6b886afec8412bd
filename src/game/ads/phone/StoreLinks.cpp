/*
 * Builds page addresses from a store address in the deployment settings, a path and the
 * percent-encoded package id. The pages all go through `Link`, so a missing store address gives an
 * empty string, never half a link.
 */
#include "game/ads/phone/StoreLinks.h"

#include "engine/net/Address.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AddIds.h"

namespace StoreLinks {
namespace {

std::string Link(std::string_view storeKey, std::string_view path, const std::string& packageId) {
    const std::string store = Deployment::Text(storeKey);
    return store.empty() ? "" : store + std::string(path) + Address::PercentEncode(packageId);
}

}  // namespace

bool HasStore() { return !OwnPage().empty(); }
std::string PageOf(const std::string& packageId) { return Link("links.store", "/store/apps/details?id=", packageId); }
std::string OwnPage() { return PageOf(AddIds::Package); }

std::string RatingPage() {
    // The preference alone decides: if it is 1 and the other store has no address, the result is
    // empty even when `OwnPage()` is not.
    return Preferences::GetInt("AltStoreAds") == 1 ? Link("links.otherStore", "?p=", AddIds::Package) : OwnPage();
}

}  // namespace StoreLinks
