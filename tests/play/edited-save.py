"""A save with impossible values is repaired and played; one that cannot be applied leads back to the title, unharmed."""

import json

from support.driver import Game


def restart_with(game, edit):
    """Leaves only the auto-save's JSON copy, changed by `edit`, and gives its text."""
    game.quit()
    copy = game.data / "savedGames_Release0.json"
    record = json.loads(copy.read_text())
    edit(record)
    copy.write_text(json.dumps(record))
    (game.data / "savedGames_Release0.gd").unlink()
    game.start()
    return copy.read_text()


def put_values_out_of_range(record):
    record.update(m_CoinAmount=432.5, m_GameEventFormat=99, m_HoldItemTypeList=[4000], m_TutorialIndex=9999)
    record.update(m_UnlockRoomCount=9999, m_GeneratedCostPriceList=[1], m_GenCardMarketPriceListGhost=None)
    record["m_HoldCardDataList"] = [None, {"expansionType": 50, "monsterType": 1}]
    record["m_ShelfSaveDataList"][0]["itemTypeAmountList"] = [{"itemType": 900, "amount": 5}]
    record["m_ShelfSaveDataList"].append({"objectType": 700})
    record["m_PackageBoxItemSaveDataList"].append(
        {"itemTypeAmount": {"itemType": 0, "amount": 2_000_000_000}, "isStored": True, "storedWarehouseShelfIndex": 40})


with Game() as game:
    game.new_game()
    restart_with(game, put_values_out_of_range)
    game.continue_game()
    game("wait 2", "expect money == 432.5")
    assert len(game.find("Shelf")) == 1

    edited = restart_with(game, lambda record: record.update(m_ShelfSaveDataList=None))
    game("until 30 scene == Title", "until 10 ready == true", 'click "Continue"', "until 30 scene == Start")
    game("until 10 scene == Title", "until 10 ready == true", "expect errors == 1", "quit")
    game.process.communicate()
    assert (game.data / "savedGames_Release0.json").read_text() == edited
    assert not (game.data / "savedGames_Release0.gd").exists()
