#include "scenes/shop/GameStart.h"

#include "game/frame/ActiveEnv.h"
#include "game/frame/effects/NodeEffects.h"
#include "game/persistence/CPlayerData.h"
#include "game/settings/GameSettings.h"

namespace scenes {

void BuildGameStart(Node& root) {
    root.AddChild("CPlayerData").Add<CPlayerData>();
    Node& visit = root.AddChild("Visit");
    visit.Add<ActiveEnv>();
    // The shop's listeners are all new, so they are told the settings once more.
    visit.Add<EventTriggers>().WhenStartedEvent.Add(GameSettings::ApplyCustomSettings);
}

}  // namespace scenes
