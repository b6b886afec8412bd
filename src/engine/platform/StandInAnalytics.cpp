/*
 * Appends each event as one line of JSON to a local file, and answers the dependency check through
 * a deferred call.
 */
#include "engine/platform/StandInAnalytics.h"

#include <nlohmann/json.hpp>

void StandInAnalytics::CheckDependencies(std::function<void(const std::string&)> whenChecked) {
    CallLater(0, [whenChecked = std::move(whenChecked)] { whenChecked({}); });
}

void StandInAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    using Json = nlohmann::ordered_json;
    if (name.empty()) return;
    Json event{{"event", name}};
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    // A name or value that is not valid UTF-8 gets replacement characters here, where the default
    // would throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (line.size() > kLargestFile) return;

    std::error_code error;
    const auto size = std::filesystem::file_size(File(), error);
    // A missing file sets the error and so needs no removal.
    if (!error && size + line.size() > kLargestFile) Files::Remove(File());
    Files::Append(File(), line);
}
