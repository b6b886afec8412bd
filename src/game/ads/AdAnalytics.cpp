#include "game/ads/AdAnalytics.h"

#include "engine/core/Log.h"

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// Each space becomes an underscore of its own, and so does each run of other characters that a name cannot hold.
std::string AdAnalytics::Filter(std::string_view str) {
    str.remove_prefix(std::min(str.find_first_not_of(".0123456789 "), str.size()));
    std::string name;
    bool isInRun = false;
    for (const char c : str) {
        const bool isForeign = c != ' ' && !IsNameCharacter(c);
        if (!isForeign || !isInRun) name += IsNameCharacter(c) ? c : '_';
        isInRun = isForeign;
    }
    return name;
}

void AdAnalytics::LogScreen(std::string_view str) {
    const std::string name = Filter(str);
    Log::Info("{}", name);
    m_Service->LogEvent(name);
}

void AdAnalytics::InitCrashReporting() {
    m_Service->CheckDependencies([service = m_Service](const std::string& problem) {
        if (problem.empty()) return service->Start();
        Log::Error("Could not resolve all dependencies of the analytics service: {}", problem);
    });
    m_Service->SetDebugLogging(true);
}
