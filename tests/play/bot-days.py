"""The bot of tools/bot plays the first three days of a new game: a room by the third, a profit on it, no day stuck."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bot"))

from shopkeeper import play  # noqa: E402

keeper = play(3)
days = keeper.days
assert [day["day"] for day in days] == [1, 2, 3], days
assert keeper.game_day == 4, "the fourth day begins"
assert days[2]["rooms"] >= 1, days[2]
assert days[2]["profit"] > 0, days[2]
assert all(day["checkouts"] >= 10 for day in days), days
