"""Goods that a customer lays on the counter are hit where they are seen: a click on any part of the pile that shows a
pack, the edges of the packs at the back included, scans one."""

import random
from pathlib import Path

from support import pictures
from support.driver import Game
from support.till import Till, open_shop

# A small window, since every click is judged from a fresh picture.
WIDTH, HEIGHT = 640, 360
pictures.STRIDE = STRIDE = 2
COLUMNS = WIDTH // STRIDE
# A point of the bare counter mat, as the cashier sees it.
MAT = (150, 250)


def shot(game, name):
    game(f"shot {game.data}/{name}.png")
    return pictures.read_png(Path(game.data) / f"{name}.png")


def differs(a, b, by):
    return max(abs(p - q) for p, q in zip(a, b)) > by


def goods_points(game, bare, till):
    """The points of the mat where goods show, those at the pile's edges first."""
    seen = shot(game, "pile")
    mat = bare[MAT[1] // STRIDE * COLUMNS + MAT[0] // STRIDE]
    # Near the goods: the bag and the show card beside the mat come and go too.
    centres = [game(f"where {article}")["point"] for article in till["unscanned"]]
    near = (min(x for x, _ in centres) - 40, min(y for _, y in centres) - 40,
            max(x for x, _ in centres) + 40, max(y for _, y in centres) + 40)
    points = {(x, y) for index, (empty, now) in enumerate(zip(bare, seen))
              for x, y in [(index % COLUMNS * STRIDE, index // COLUMNS * STRIDE)]
              if near[0] <= x <= near[2] and near[1] <= y <= near[3]
              and differs(empty, now, 40) and not differs(empty, mat, 30)}
    edges = [(x, y) for x, y in points
             if any((x + dx, y + dy) not in points for dx, dy in ((STRIDE, 0), (-STRIDE, 0), (0, STRIDE), (0, -STRIDE)))]
    assert points, "no goods show on the mat"
    return sorted(edges or points)


with Game(save="stocked", options=["--size", f"{WIDTH}x{HEIGHT}"]) as game:
    game.continue_game()
    open_shop(game)
    till = Till(game)
    till.man()
    bare = shot(game, "bare")
    draw = random.Random(1)
    clicks = 0
    for _ in range(2):
        assert till.has_customer(within=200)
        game("until 5 counters.0.state == ScanningItem", "wait 0.5")
        while left := len(till["unscanned"]):
            x, y = draw.choice(goods_points(game, bare, till))
            game(f"mouse to {x} {y}", "mouse left", "wait 0.2")
            assert len(till["unscanned"]) == left - 1, f"a click at {x}, {y} on the goods scanned nothing"
            clicks += 1
        till.take_payment()
        till.finish_payment()
    assert clicks >= 5, clicks
