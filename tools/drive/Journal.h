#pragma once

#include <string>
#include <vector>

/// What the driver keeps of the log, whose own output the game switches off on its first frame.
namespace journal {

void Start();
/// The first few: later ones mostly follow from them.
const std::vector<std::string>& Errors();
/// What a browser would have been asked to open.
const std::vector<std::string>& OpenedAddresses();

}  // namespace journal
