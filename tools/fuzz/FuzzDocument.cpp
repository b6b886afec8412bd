// One reader of JSON text against arbitrary bytes; Fuzz.cmake names it.

#include "engine/platform/Preferences.h"
#include "game/ads/AdDocuments.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct AdConfiguration {
    [[maybe_unused]] static constexpr std::string_view kValid =
        R"({"Android":[{"AlderBannerId":"a","BirchAppKey":null,"ad_miss_count":3,"TimeInSec":1.5e3,"Disable_Ads":true}]})";

    static void Read(std::string_view text) { AdDocuments::ParseConfiguration(text); }
};

struct PromoDescriptor {
    [[maybe_unused]] static constexpr std::string_view kValid =
        R"({"AppsList-Android":[{"AppTitle":"Caf\u00e9","IconUrl":"http://a/b.png","Id":"org.a_b-1"}]})";

    /// An id becomes part of a file's name.
    static void Read(std::string_view text) {
        for (const AppItem& item : AdDocuments::ParseDescriptor(text).Items) {
            if (item.Id.empty() || item.Id.find_first_of(std::string_view("/\\\0", 3)) != item.Id.npos) std::abort();
        }
    }
};

struct PreferencesFile {
    [[maybe_unused]] static constexpr std::string_view kValid =
        R"({"a":1,"b":-2.5e30,"c":"text","d":[1],"e":18446744073709551615})";

    static void Read(std::string_view text) {
        Preferences::Parse(std::string(text));
        for (const char* key : {"a", "b", "c", "d", "e"}) {
            Preferences::GetInt(key);
            Preferences::GetFloat(key);
            Preferences::SetString(key, Preferences::GetString(key));
        }
    }
};

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Now and then the search starts again from a valid text, so it needs no seed corpus.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    if (seed % 16 == 0) size = FUZZED_DOCUMENT::kValid.copy(reinterpret_cast<char*>(data), maxSize);
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZED_DOCUMENT::Read({reinterpret_cast<const char*>(data), size});
    return 0;
}
