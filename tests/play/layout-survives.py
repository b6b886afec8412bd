"""Closing the window and continuing restores the shop, again and again, also after the first of three racks was sold."""

from support.driver import Game


def layout(game):
    def settled(entry):
        return {**entry, "id": None, "position": [round(axis, 1) for axis in entry["position"]]}

    game("wait 1")
    return {name: [settled(entry) for entry in game[name]] for name in ("shelves", "racks", "furniture", "boxes")}


def survives_two_restarts(game):
    before = layout(game)
    for _ in range(2):
        game.restart()
        game.continue_game()
        after = layout(game)
        for name in before:
            assert after[name] == before[name], f"{name} changed from {before[name]} to {after[name]}"
    return before


def stored(shop):
    return sorted((box["rack"], box["compartment"], box["amount"]) for box in shop["boxes"] if box["rack"] >= 0)


with Game(save="showroom") as game:
    game.continue_game()
    shop = survives_two_restarts(game)
    assert len(shop["racks"]) == 3 and len(stored(shop)) == 12
    assert [shelf["boxed"] for shelf in shop["shelves"]].count(True) == 1

    money = game["money"]
    game("walk to -1 5", "aim at -3.6 1.2 5", "key Q", "expect mode == MovingObjectState", "key F", "wait 1")
    game("key E", "wait 0.3", 'click "Sell"', "wait 0.3", f"expect money == {money + 100}")

    sold = survives_two_restarts(game)
    assert [rack["type"] for rack in sold["racks"]] == ["WarehouseShelfB", "WarehouseShelfC"]
    assert stored(sold) == [(rack - 1, compartment, amount) for rack, compartment, amount in stored(shop) if rack > 0]
    assert len(sold["boxes"]) == len(shop["boxes"]) - 4
