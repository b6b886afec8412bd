#pragma once

#include "game/frame/CSingleton.h"

// A place for debug text to go; it is shown nowhere.
class DebugTextTest : public CSingleton<DebugTextTest> {
public:
    static inline Ref<DebugTextTest> m_Instance;

    static void PrintText(const std::string& /*text*/) {}
    static void PrintText2(const std::string& /*text*/) {}

private:
    void WhenCreated() override;
};

class FindMissingScripts : public Component {
public:
    // Logs each empty component slot on this node and below, active or not, and then their number.
    void Reset() const;
};
