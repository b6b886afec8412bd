// One reader against arbitrary bytes; Fuzz.cmake names the record and the format. Besides not crashing, the reader
// must accept only records that can be saved and read again without changing.

#include "game/persistence/CGameData.h"
#include "game/persistence/CSettingData.h"
#include "game/persistence/format/JsonCopy.h"
#include "game/persistence/format/Nrbf.h"
#include "tests/support/FilledRecord.h"

#include <cstdint>
#include <cstdlib>

namespace {

using Record = FUZZED_RECORD;

std::string Write(const Record& record) { return FUZZED_FORMAT::Write(Schema::TypeOf<Record>(), &record); }
bool Read(std::string_view bytes, Record& record) {
    return FUZZED_FORMAT::Read(bytes, Schema::TypeOf<Record>(), &record);
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Now and then the search starts again from a valid file, so it needs no seed corpus.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const std::string valid = Write(FilledRecord<Record>());
    if (seed % 16 == 0) size = valid.copy(reinterpret_cast<char*>(data), maxSize);
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Record first, second;
    if (!Read({reinterpret_cast<const char*>(data), size}, first)) return 0;
    const std::string saved = Write(first);
    if (!Read(saved, second) || Write(second) != saved) std::abort();
    return 0;
}
