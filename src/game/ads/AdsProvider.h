#pragma once

#include "engine/scene/Component.h"
#include "game/ads/AdDocuments.h"

#include <array>

/// Fetches the remote advert configuration once, and applies it.
class AdsProvider : public Component {
public:
    /// The download is over, well or badly. It stays false when there is no address.
    static inline bool Is_JsonLoaded = false;
    /// The document's first element names the units that the game started with.
    static inline bool IdsMatched = false;

    /// Until the configuration is there; without an address, for `secondsWithoutOne` of real time.
    static Wait Configuration(float secondsWithoutOne);

    /// A text that is not JSON, or has no usable array, counts as a failed download.
    void Apply(std::string_view document);
    void AssignIds(const AdIdsData& data);
    void GetDataFromAddidsScript();
    void GetIdsFromJson(const AdIdsData& item);
    bool IsIdsMatched() const;

private:
    void WhenCreated() override { Is_JsonLoaded = IdsMatched = false; }
    void WhenStarted() override;
    Routine Fetch();
    void ApplyElement(const AdIdsData& element);

    std::array<std::string, 4> AddidsFromScript;
    std::vector<AdIdsData::Member> AddidsFromjson;
};
