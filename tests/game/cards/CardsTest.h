#pragma once

#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "tests/support/SceneTest.h"

/// A new player's state, and content that a test may change.
class CardsTest : public SceneTest {
protected:
    CardsTest() { CPlayerData::CreateDefaultData(); }
    ~CardsTest() override { InventoryBase::Monsters() = m_Content; }

private:
    MonsterDataAsset m_Content = InventoryBase::Monsters();
};
