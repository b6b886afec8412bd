/*
 * Every message passes through Write, which counts it if it is an error, tells the observer and
 * then prints it.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Log {
namespace {

bool isOutputEnabled = true;
int errorCount = 0;
std::function<void(Level, std::string_view)> currentObserver;

}  // namespace

void Write(Level level, std::string_view text) {
    if (level == Level::Error) ++errorCount;
    // The observer runs inside this call, so logging from within it comes straight back here.
    if (currentObserver) currentObserver(level, text);
    if (!isOutputEnabled) return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // The explicit length is needed because a string_view may lack a closing null.
    std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
}

void SetOutputEnabled(bool isEnabled) { isOutputEnabled = isEnabled; }
int ErrorCount() { return errorCount; }
void SetObserver(std::function<void(Level, std::string_view)> observer) { currentObserver = std::move(observer); }

}  // namespace Log
