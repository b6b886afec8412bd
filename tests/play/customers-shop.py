"""Customers wait for the sign, walk in round the furniture, shop, speak and queue, and are still there after a restart."""

from support.crowd import distance, watch
from support.driver import Game

IN_LINE = ("QueuingToPay", "ReadyToPay")


def goods_on_shelves(game):
    return sum(compartment["amount"] for shelf in game["shelves"] for compartment in shelf["stock"])


def wait_for_queue(game, said):
    """Until all three have stood in line for two seconds."""
    before, still = None, 0
    for customers in watch(game, 240):
        said.update(game["speech"])
        line = [customer for customer in customers if customer["state"] in IN_LINE]
        before, still = line, still + 1 if line == before else 0
        if len(line) == 3 and still == 10:
            break
    else:
        raise AssertionError(f"no queue formed: {customers}")

    [first] = [customer for customer in line if customer["state"] == "ReadyToPay"]
    _, second, third = sorted(line, key=lambda customer: distance(customer, first))
    assert abs(distance(first, second) - 1) < 0.11 and abs(distance(second, third) - 1) < 0.11, line
    assert all(customer["inside"] and customer["items"] > 0 for customer in line), line
    return sorted((customer["items"], customer["owes"]) for customer in line)


def visit(game):
    game.continue_game()
    stock = goods_on_shelves(game)

    for customers in watch(game, 25):
        assert not any(customer["inside"] for customer in customers), "someone came in while the shop was closed"
    assert any(abs(customer["position"][0]) < 5 for customer in customers), "nobody waits at the windows"

    game("walk to 0.6 1.5", "aim InteractableOpenCloseSign", "mouse left", "walk to 2.5 1.5")
    said = set()
    bags = wait_for_queue(game, said)
    assert not any("XXX" in text for text in said), said
    assert goods_on_shelves(game) == stock - sum(items for items, _ in bags)

    game.restart()
    game.continue_game()
    assert wait_for_queue(game, said) == bags
    assert goods_on_shelves(game) == stock - sum(items for items, _ in bags)
    return said


# Only some purchases are remarked on, so a morning can pass in silence.
for seed in range(1, 8):
    with Game(save="stocked", seed=seed) as game:
        if visit(game):
            break
else:
    raise AssertionError("nobody ever speaks")
