#pragma once

#include "game/cards/Card3dUISpawner.h"
#include "scenes/screens/EventApp.h"
#include "scenes/screens/WorkbenchScreen.h"
#include "scenes/templates/Cards.h"
#include "tests/support/LaptopTest.h"

/// The laptop's shop, with the pool of card faces and the screens of the card furniture.
class CardFloorTest : public LaptopTest {
protected:
    CardFloorTest() {
        {
            const BuildScope scope;
            Node& root = Node::Create("Cards");
            scenes::BuildCardArt(root);
            scenes::BuildCardPool(root);
            scenes::BuildEventApp(root);
            scenes::BuildWorkbenchScreen(root);
        }
        Step();
    }

    static CardData Card(int index, ECardExpansionType set = ECardExpansionType::Dedazive) {
        return CPlayerData::GetCardData(index, set, false);
    }

    /// Those that are free lie in the pool itself.
    static int FreeFaces() { return Card3dUISpawner::Find()->GetNode().ChildCount(); }
};
