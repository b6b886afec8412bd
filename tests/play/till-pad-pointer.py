"""At the till the pad's pointer outlines what its tip is drawn over, in the very frame that draws it, and names the
button that scans it; steered onto each article in turn, top first, it outlines that one. In a wide and in a narrow
window alike."""

from support.driver import Game
from support.till import Till, open_shop, steer_pad_pointer

SIZES = ("1280x720", "2400x1080")
SWEEP_PUSH = 0.7  # a few pixels a frame


def picked(game, till):
    """What is outlined, and whether the scan hint agrees with it."""
    aimed = game["aimed"]
    shows_hint = "Scan" in game.texts()
    assert shows_hint == (aimed in till.unscanned_names().values()), (aimed, shows_hint)
    return aimed


def sweep(game, till):
    """Across the goods a frame at a time: what a moving frame outlines is what the pointer, held still there,
    outlines. Gives how many frames outlined an article."""
    points = [game(f"where {article}")["point"] for article in till["unscanned"]]
    left, right = min(x for x, _ in points) - 30, max(x for x, _ in points) + 30
    on_goods = 0
    for _, y in sorted(points)[:: max(1, len(points) // 3)]:
        steer_pad_pointer(game, (left, y), within=3)
        while game["pointer"][0] < right:
            game(f"pad rightx {SWEEP_PUSH}", "wait 0.017")
            moving = picked(game, till)
            game("pad rightx 0", "wait 0.017")
            assert picked(game, till) == moving, (game["pointer"], moving, game["aimed"])
            on_goods += moving != ""
    return on_goods


def scan_each(game, till):
    """The top article first: each that is in sight is outlined once the tip is on it, and a press scans it."""
    while left := till["unscanned"]:
        article = next(a for a in reversed(left) if game.attempt(f"aim {a}")["ok"])
        name = till.unscanned_names()[article]
        assert picked(game, till) == name, (name, game["aimed"])
        game("pad a", "wait 0.05")
        assert article not in till["unscanned"], article
        picked(game, till)
    till.expect("state == TakingCash")


for size in SIZES:
    with Game(save="stocked", options=["--size", size]) as game:
        game.continue_game()
        till = Till(game)
        open_shop(game)
        till.man()
        game("pad plug", "pad dpup", "steer pad")
        assert till.has_customer(within=200)
        game("wait 1.5")
        assert sweep(game, till) >= 5, size
        scan_each(game, till)
