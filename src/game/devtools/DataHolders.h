/*
 * Groups public data fields into plain structs and components that declare no methods, so whatever
 * reads or fills them keeps their values consistent.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

// Holders of data, without behaviour.

class AchievementManager : public Component {
public:
    std::vector<std::string> m_AchievementSringList;
};

struct SkillListAsset {
    std::vector<Color> m_ElementColorList;
};

class PhotoLibraryDemo : public Component {
public:
    Ref<Image> image;
    Ref<Label> videoPathText;
};

class EmptyClass {};
