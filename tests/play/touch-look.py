"""By touch: a look round turns the view by the finger's way at one rate, from the first touch of the game on and however
fast it goes; a drag of a few pixels is no tap; and the day's end names the tap that starts the next day."""

from support.driver import Game

TAG = "Shelf#1/ShelfCompartment#5/InteractablePriceTag"


def drag(game, start, way, steps, seconds):
    """Gives the view's turn in degrees."""
    (x, y), (dx, dy) = start, way
    yaw = game["look.yaw"]
    game(f"touch 1 down {x:.0f} {y:.0f}")
    for step in range(1, steps + 1):
        game(f"touch 1 move {x + dx * step / steps:.0f} {y + dy * step / steps:.0f}", f"wait {seconds / steps}")
    game(f"touch 1 up {x + dx:.0f} {y + dy:.0f}", "wait 0.2")
    return game["look.yaw"] - yaw


with Game(save="stocked") as game:
    game.continue_game()
    game("steer touch", "wait 0.5")
    turns = [drag(game, (800, 300), (120, 0), steps, seconds) for steps, seconds in ((1, 0.02), (12, 1), (40, 0.3))]
    assert turns[0] > 5 and max(turns) - min(turns) < 0.5, turns

    game("steer keys", f"walk {TAG}", f"aim {TAG}", "steer touch")
    point = game(f"where {TAG}")["point"]
    drag(game, point, (6, 0), 2, 0.1)
    game("wait 0.3", "expect uiMode == false", "expect mode == DefaultState")

with Game(save="evening") as game:
    game.continue_game()
    game("touch 1 down 300 100", "touch 1 up 300 100", "until 900 dayEnded == true")
    game('until 1 text "Tap here to start next day"', 'tap "Tap here to start next day"', "until 2 reportShown == true")
