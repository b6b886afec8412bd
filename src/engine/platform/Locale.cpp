/*
 * Turns terms into text by looking in the current language's table, then in the English one, and
 * at last giving back the term itself. SetLanguage fills the new table before it raises Changed,
 * so a listener that calls Tr again gets the new texts.
 */
#include "engine/platform/Locale.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <set>

namespace {

std::string language = "en";
Locale::Table translations;

std::string TableName(const std::string& code) { return "locale/" + code + ".txt"; }

// Read on first use and kept from then on. ReadTable throws where the file is missing.
const Locale::Table& English() {
    static const Locale::Table table = Locale::ReadTable("en");
    return table;
}

std::string Unescape(std::string_view text) { return Replace(std::string(text), "\\n", "\n"); }

}  // namespace

std::string Tr(std::string_view term) {
    if (term.empty()) return {};
    for (const Locale::Table* table : {&std::as_const(translations), &English()}) {
        if (const auto found = table->find(term); found != table->end()) return found->second;
    }
    static std::set<std::string> reported;
    if (reported.emplace(term).second) Log::Error("The term \"{}\" is missing.", term);
    return std::string(term);
}

std::string Tr(std::string_view term, std::string_view value) { return Replace(Tr(term), "XXX", value); }
std::string Tr(std::string_view term, int value) { return Tr(term, std::to_string(value)); }

namespace Locale {

const std::string& Language() { return language; }

bool IsRightToLeft() {
    static constexpr std::string_view kRightToLeft[] = {"ar", "fa", "he", "ur"};
    return std::ranges::find(kRightToLeft, std::string_view(language)) != std::end(kRightToLeft);
}

void SetLanguage(const std::string& code) {
    if (code == language) return;
    language = code;
    // ReadTable throws for a missing asset, so the file is looked for first; without one, the
    // empty table lets every lookup fall through to English.
    translations = Files::Exists(Files::AssetPath(TableName(code))) ? ReadTable(code) : Table();
    Changed()();
}

Signal<>& Changed() {
    static Signal<> signal;
    return signal;
}

bool HasTerm(std::string_view term) { return English().contains(term); }

Table ReadTable(const std::string& code) {
    Table table;
    const std::string text = Files::ReadAsset(TableName(code));
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty() || line.starts_with("# ")) continue;
        const std::vector<std::string_view> columns = Split(line, '\t');
        // A line without a tab has one column, both front and back, so "Play" alone maps to
        // "Play". Where a term is listed twice, the later line wins.
        table[Unescape(columns.front())] = Unescape(columns.back());
    }
    return table;
}

}  // namespace Locale
