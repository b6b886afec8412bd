#include "tools/drive/Journal.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace journal {
namespace {

constexpr size_t kMostErrors = 20;
constexpr std::string_view kOpening = "Opening http";

std::vector<std::string> errors, opened;

void Note(Log::Level level, std::string_view line) {
    if (level == Log::Level::Info && line.starts_with(kOpening)) opened.emplace_back(line.substr(line.find(' ') + 1));
    if (level != Log::Level::Error || errors.size() == kMostErrors) return;
    errors.emplace_back(line);
    // Unlike fmt's, a write of the C library does not throw when a full disk or a file-size limit refuses it.
    std::fprintf(stderr, "logged: %.*s\n", int(line.size()), line.data());
}

}  // namespace

void Start() { Log::SetObserver(Note); }
const std::vector<std::string>& Errors() { return errors; }
const std::vector<std::string>& OpenedAddresses() { return opened; }

}  // namespace journal
