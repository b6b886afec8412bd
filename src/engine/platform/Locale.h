#pragma once

#include "engine/core/Signal.h"

#include <map>
#include <string>
#include <string_view>

/// The text of a term in the current language, else in English. A term that `assets/locale/en.txt` does not list is
/// logged as an error, once, and shown as it is.
std::string Tr(std::string_view term);
/// The same, with `value` in place of the term's "XXX".
std::string Tr(std::string_view term, std::string_view value);
std::string Tr(std::string_view term, int value);

/// A language is a file `assets/locale/CODE.txt` with one term a line, followed by a tab and its text. English needs
/// no text where it equals the term. "\n" is a line break, and a line that starts with "# " is a comment.
namespace Locale {

using Table = std::map<std::string, std::string, std::less<>>;

const std::string& Language();
/// Whether the current language is written from right to left.
bool IsRightToLeft();
/// A language without a table shows English.
void SetLanguage(const std::string& code);
Signal<>& Changed();

bool HasTerm(std::string_view term);
Table ReadTable(const std::string& code);

}  // namespace Locale
