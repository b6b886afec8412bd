"""With shelves across the doorway, customers complain, give up and go home."""

from support.crowd import watch
from support.driver import Game

COMPLAINTS = {"The door is blocked!!", "I can't fit in the entrance!", "How do I get in!?", "Wait, how do I get in!?",
              "Let me in!"}

with Game(save="blocked-door") as game:
    game.continue_game()
    said, leaving, gone = set(), set(), set()
    for customers in watch(game, 180):
        said.update(game["speech"])
        assert not any(customer["inside"] or customer["items"] for customer in customers), customers
        gone |= leaving - {customer["name"] for customer in customers}
        leaving = {customer["name"] for customer in customers if customer["state"] == "ExitingShop"}

    assert said and said <= COMPLAINTS, said
    assert len(gone) >= 3, gone
