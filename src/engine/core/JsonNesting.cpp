/*
 * Counts open brackets in one pass without recursion, and stops once the limit is passed.
 */
#include "engine/core/JsonNesting.h"

namespace JsonNesting {

bool IsTooDeep(std::string_view json, int deepest) {
    int nesting = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < json.size() && nesting <= deepest; ++i) {
        const char c = json[i];
        // An escaped quote is skipped, so it doesn't end the string.
        if (c == '\\') ++i;
        if (c == '"') isInString = !isInString;
        if (!isInString) nesting += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return nesting > deepest;
}

}  // namespace JsonNesting
