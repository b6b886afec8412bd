/*
 * Puts the shop scene together by calling its builders in turn on one root, from the player's
 * state and the premises to the people, the screens and the tutorial. Only the lights pass
 * directly from one builder to another; the others receive nothing but the root. Moving a call
 * therefore changes both the order of the created hooks and what a builder can find.
 */
#include "engine/scene/Node.h"
#include "scenes/Scenes.h"
#include "scenes/ads/AdvertKit.h"
#include "scenes/screens/CardPickers.h"
#include "scenes/screens/CleanserStatus.h"
#include "scenes/screens/ConfirmScreens.h"
#include "scenes/screens/CounterPanels.h"
#include "scenes/screens/DayReport.h"
#include "scenes/screens/EventApp.h"
#include "scenes/screens/Hud.h"
#include "scenes/screens/Laptop.h"
#include "scenes/screens/Menus.h"
#include "scenes/screens/Popups.h"
#include "scenes/screens/SetPrice.h"
#include "scenes/screens/StaffScreens.h"
#include "scenes/screens/TaskList.h"
#include "scenes/screens/WorkbenchScreen.h"
#include "scenes/shop/Album.h"
#include "scenes/shop/Customers.h"
#include "scenes/shop/DayClock.h"
#include "scenes/shop/GameStart.h"
#include "scenes/shop/PackOpening.h"
#include "scenes/shop/PlayerRig.h"
#include "scenes/shop/Premises.h"
#include "scenes/shop/ShopFloor.h"
#include "scenes/shop/Staff.h"
#include "scenes/templates/Cards.h"
#include "scenes/tutorial/Tutorial.h"

namespace scenes {

// Created hooks run in the order of this list. A builder wires itself to earlier ones with `FindComponent`.
void BuildShopScene([[maybe_unused]] Node& root) {
    // The player's state.
    BuildGameStart(root);

    // The place.
    const WorldLights lights = BuildPremises(root);
    // Takes the lights that BuildPremises returns, so it cannot move above that call.
    BuildDayClock(root, lights);

    // The player.
    BuildPlayerRig(root);

    // The shop floor.
    BuildShopFloor(root);
    BuildDoorFittings(root);
    BuildCleanserStatus(root);
    BuildConfirmScreens(root);

    // People and cards.
    BuildCardPool(root);
    BuildPackOpening(root);
    BuildAlbum(root);
    BuildCustomers(root);
    BuildStaff(root);

    // Screens.
    BuildLaptop(root);
    BuildEventApp(root);
    BuildStaffApp(root);
    BuildWorkerPopup(root);
    BuildSetPriceScreen(root);
    BuildWorkbenchScreen(root);
    BuildHud(root);
    BuildCounterPanels(root);
    BuildDayReport(root);
    BuildTaskList(root);
    BuildPopups(root);
    BuildAdvertPanel(root);
    BuildPauseMenu(root);
    // The title scene calls this and BuildSettings as well, so a change to either builder shows in
    // both scenes.
    BuildSaveSlots(root);
    BuildSettings(root);
    BuildCardPickers(root);

    // As the last call, it can look up whatever was built above.
    BuildTutorial(root);
}

}  // namespace scenes
