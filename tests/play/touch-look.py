"""By touch: a look round turns the view by the finger's way at one rate, from the first touch of the game on and however
fast it goes, and a swipe across the screen turns a third of a circle on every screen; a drag of a few pixels is no tap;
a drag that begins on a hint button looks round and presses nothing, while a tap on it presses once; the hint under a
resting finger stays where it is, so a second tap on "Put item" puts again; and the day's end names the tap that starts
the next day."""

from support.driver import Game

TAG = "Shelf#1/ShelfCompartment#5/InteractablePriceTag"
SIZES = ((1280, 720), (1024, 768), (2400, 1080))
ACROSS = 120
SWIPE = 0.8


def drag(game, start, way, steps, seconds):
    """Gives the view's turn in degrees."""
    (x, y), (dx, dy) = start, way
    yaw = game["look.yaw"]
    game(f"touch 1 down {x:.0f} {y:.0f}")
    for step in range(1, steps + 1):
        game(f"touch 1 move {x + dx * step / steps:.0f} {y + dy * step / steps:.0f}", f"wait {seconds / steps}")
    game(f"touch 1 up {x + dx:.0f} {y + dy:.0f}", "wait 0.2")
    return (game["look.yaw"] - yaw + 180) % 360 - 180


def hint(game, text):
    """The rectangle of the hint's words."""
    return next(item["rect"] for item in game("ui")["items"] if item["text"] == text)


def middle(rect):
    x, y, width, height = rect
    return x + width / 2, y + height / 2


def tap(game, point, seconds=0.1):
    x, y = point
    game(f"touch 1 down {x:.0f} {y:.0f}", f"wait {seconds}", f"touch 1 up {x:.0f} {y:.0f}", "wait 0.3")


for width, height in SIZES:
    with Game(save="stocked", options=["--size", f"{width}x{height}"]) as game:
        game.continue_game()
        turn = drag(game, (width * (1 - SWIPE) / 2, height * 0.3), (width * SWIPE, 0), 20, 0.4)
        assert abs(turn / SWIPE - ACROSS) < 6, (width, height, turn)

with Game(save="stocked") as game:
    game.continue_game()
    game("steer touch", "wait 0.5")
    turns = [drag(game, (800, 300), (120, 0), steps, seconds) for steps, seconds in ((1, 0.02), (12, 1), (40, 0.3))]
    assert turns[0] > 5 and max(turns) - min(turns) < 0.5, turns

    elsewhere = drag(game, (800, 300), (40, 0), 8, 0.15)
    laptop = middle(hint(game, "Laptop"))
    from_laptop = drag(game, laptop, (40, 0), 8, 0.15)
    game("wait 0.5", "expect uiMode == false", "expect mode == DefaultState")
    assert abs(from_laptop - elsewhere) < 0.5, (from_laptop, elsewhere)
    tap(game, laptop)
    game("until 2 uiMode == true", "until 2 mode == PhoneState", 'click "Close laptop"', "until 3 uiMode == false")

    game("steer keys", f"walk {TAG}", f"aim {TAG}", "steer touch")
    point = game(f"where {TAG}")["point"]
    drag(game, point, (6, 0), 2, 0.1)
    game("wait 0.3", "expect uiMode == false", "expect mode == DefaultState")

with Game(save="floor") as game:
    game.continue_game()
    game("steer touch", "walk PackageBoxSmall0", "aim PackageBoxSmall0", 'tap "Pick up box"',
         "until 1 mode == HoldingBoxState", "walk Shelf#1/ShelfCompartment#5", "aim Shelf#1/ShelfCompartment#5",
         'tap "Open box"', "until 1 hand.box.open == true", "wait 0.3")
    put = hint(game, "Put item")
    tap(game, middle(put))
    game("expect hand.box.amount == 31")
    tap(game, middle(put))
    game("expect hand.box.amount == 30")
    # However long the finger takes to come back, the hint it left is still there.
    game("wait 2")
    tap(game, middle(put))
    game("expect hand.box.amount == 29")

    x, y = middle(hint(game, "Put item"))
    game(f"touch 1 down {x:.0f} {y:.0f}", "wait 0.1")
    kept = hint(game, "Put item")
    game("until 2 hand.box.amount <= 27")
    assert hint(game, "Put item") == kept, "the hint under the finger moved"
    game(f"touch 1 up {x:.0f} {y:.0f}", "wait 0.2")
    amount = game["hand.box.amount"]
    tap(game, (x, y))
    game(f"expect hand.box.amount == {amount - 1}")

with Game(save="evening") as game:
    game.continue_game()
    game("touch 1 down 300 100", "touch 1 up 300 100", "until 900 dayEnded == true")
    game('until 1 text "Tap here to start next day"', 'tap "Tap here to start next day"', "until 2 reportShown == true")
