#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

std::string Replace(std::string text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
/// ASCII letters only.
std::string ToLower(std::string_view text);

// The whole text, blanks around it aside, must be the number. The decimal mark is always a point.
std::optional<int> ParseInt(std::string_view text);
/// Empty also for a number that is not finite.
std::optional<double> ParseNumber(std::string_view text);

/// The name as it is written in the source.
std::string TypeName(const std::type_info& type);
