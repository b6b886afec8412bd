#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Addresses, advert ids and keys, from `assets/config/deployment.json`. A key is a dotted path: "links.store". Every
/// address ships empty, and an empty address means no request.
namespace Deployment {

/// Empty when the key is absent.
std::string Text(std::string_view key);
/// False when the key is absent.
bool Flag(std::string_view key);

/// Reads the shipped file and lays `overrides` over it, if given. A file that is no JSON object, or larger than 1 MB,
/// is a `FatalError`.
void Load(const std::filesystem::path& overrides = {});

}  // namespace Deployment
