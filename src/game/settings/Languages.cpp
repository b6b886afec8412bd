/*
 * Looks languages up in a fixed table, switches the locale to the match and remembers its code in
 * the preferences for Restore in a later run.
 */
#include "game/settings/Languages.h"

#include "engine/platform/Locale.h"
#include "engine/platform/Preferences.h"

namespace Languages {
namespace {

constexpr char kPreference[] = "Language";

// Select matches the first column, while the second is what gets stored, so changing a code here
// makes Restore ignore a choice saved under the old one.
constexpr Language kLanguages[] = {
    {"English", "en", "English"},  {"France", "fr", "Français"},      {"Germany", "de", "Deutsch"},
    {"Spanish", "es", "Español"},  {"Portuguese", "pt", "Português"}, {"Italian", "it", "Italiano"},
    {"Dutch", "nl", "Nederlands"}, {"Russian", "ru", "Русский"},      {"Japanese", "ja", "日本語"},
    {"Korean", "ko", "한국어"},    {"ChineseS", "zh-CN", "简体中文"}, {"ChineseT", "zh-TW", "繁體中文"},
    {"Thai", "th", "ไทย"},         {"Hindi", "hi", "हिन्दी"},          {"Arabic", "ar", "العربية"},
};

}  // namespace

std::span<const Language> All() { return kLanguages; }

void Select(std::string_view name) {
    for (const Language& language : kLanguages) {
        if (name != language.name) continue;
        Locale::SetLanguage(language.code);
        Preferences::SetString(kPreference, language.code);
        Preferences::Save();
    }
}

void Restore() {
    const std::string stored = Preferences::GetString(kPreference);
    // A stored value that is not in the table leaves the current language alone.
    for (const Language& language : kLanguages) {
        if (stored == language.code) Locale::SetLanguage(stored);
    }
}

}  // namespace Languages
