"""From an empty data folder through naming the shop, the guided steps, the first customer's whole sale and the day's
end into day 2, by pad."""

from support.driver import Game
from support.first_day import first_day
from support.hands import Pad

with Game() as game:
    first_day(Pad(game))
