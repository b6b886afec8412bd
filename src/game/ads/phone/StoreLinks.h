#pragma once

#include <string>

/// Pages of the app store. Each is empty while the deployment settings name no store.
namespace StoreLinks {

bool HasStore();
std::string PageOf(const std::string& packageId);
std::string OwnPage();
/// In the alternative store, if the player's preferences ask for that one.
std::string RatingPage();

}  // namespace StoreLinks
