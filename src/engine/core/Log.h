#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// Plain sentences on standard error.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void SetOutputEnabled(bool isEnabled);
/// Errors are counted also while the output is off.
int ErrorCount();
/// Hears every line, also while the output is off. An empty function removes it.
void SetObserver(std::function<void(Level, std::string_view)> observer);

}  // namespace Log
