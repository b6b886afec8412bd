"""From the title through ordering, stocking, pricing, a pack, both kinds of sale and the report, with touch alone."""

from support.driver import Game
from support.hands import Finger, play_a_day

with Game(save="floor") as game:
    play_a_day(Finger(game))
