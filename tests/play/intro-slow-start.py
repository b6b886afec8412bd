"""A newcomer on a busy machine, whose shop's first frames take a second each, still sees the whole intro: nothing of the
shop before it, the flight from its first shot and the welcome line typed from its first letter."""

from math import dist

from support.driver import Game

FLIGHT_START = (-11, 6.5, -14)
LINE = "Welcome to the shop!"
# Each takes the longest time a frame may count: more than the curtain's hold and the wait before the typing together.
STALLS = 8


def watch(game, seconds):
    """The intro, frame by frame."""
    seen = []
    for _ in range(round(seconds * 60)):
        game("wait 0.016")
        seen.append(game["intro"])
    return seen


with Game() as game:
    game("until 30 scene == Title", "until 10 ready == true", 'click "New Game"', "until 15 text \"Let's go!\"")
    game("click \"Let's go!\"")
    for _ in range(STALLS):
        game("stall 1")
    game("expect scene == Start")

    seen = watch(game, 9)
    flight = [frame["camera"] for frame in seen if frame["camera"]]
    assert flight, "the flight never began"
    before = seen[:next(index for index, frame in enumerate(seen) if frame["camera"])]
    assert all(frame["covered"] for frame in before), "the shop showed before the intro began"
    assert dist(flight[0], FLIGHT_START) < 0.1, f"the flight began at {flight[0]}, not at its first shot"

    typed = [frame["typed"] for frame in seen if frame["typed"] is not None]
    assert typed and len(typed[0]) <= 1, f"the first of the welcome line that showed was {typed[:1]}"
    assert any(frame["typed"] == LINE and not frame["covered"] for frame in seen), "the whole line was never in view"
    assert all(len(a) <= len(b) for a, b in zip(typed, typed[1:])), "the line was not typed in order"
    game("expect intro.camera == null")
    game.quit()
