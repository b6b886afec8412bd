"""A bot that plays a new game day after day, through the driver's input events alone, as a sensible player would.

    python3 tools/bot/shopkeeper.py [--days 30] [--seed 1] [--log FILE]

runs build/drive (or that of $BUILD_DIR) on an empty data folder. It watches the intro, names the shop, follows the
guided steps and the tasks, and then every day pays the bills, orders goods for its empty compartments, stocks them,
prices them at the market, opens a pack and serves at the till until closing, leaving it to restock when shelves run
empty. Once the takings are in, it spends what the day earned over its costs on the next room, a shelf for it, the
cheapest licence its level allows and a worker to restock, and ends the day with its report. It writes one line of
JSON a day (money, the report's profit, level, rooms, workers, what it bought and anything it could not do) and a
summary, and fails when the game stands still. `tests/play/bot-days.py` plays the first three days of it.

Thirty days of seed 1 take about four minutes. The report's profit was -519.94 on day 1 (the tasks' tables and the
first room), then 162, 222, 120, 224, 210, 251, 262, 330, 381, 311, 125, 345, 181, 441, 415, 318, 391, 134, 331, 414,
755, 240, 220, 599, 329, 325, 227, 754 and 424; the first room was bought on day 1; the shop stood at level 10 on day
9, 13 on day 15 and 19 on day 30, with 8 rooms, 2 workers and 10,778.79 in the till.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "play"))

from support import card_floor, cards, laptop, staff, till, tutorial  # noqa: E402
from support.driver import Failure, Game  # noqa: E402

BIN = ("walk to 2.3 1.8", "aim at 3.3 0.5 0.7")
# Where a box that the shelves have no room for waits, out of everyone's way.
CORNER = ("walk to -2.6 10.6", "aim at -3.5 0 11.6")
# Where the tasks' furniture goes, as the guided steps show it: clear of the shelf, the counter and the way in.
PLACES = {"Play Table": (2.2, 9), "Card Table": (2.6, 5)}
# Money kept back from any purchase, so that tomorrow's goods can still be ordered.
RESERVE = 250
# Kept in the first days, for the next day's goods.
START_RESERVE = 700
# Left of a day's profit when the shop has been bought for.
MARGIN = 100
# Leaves the till to fill shelves when this many compartments have run empty.
EMPTY_ENOUGH = 3
# The furniture shop's list, by the names on its tiles.
FURNITURE = {piece["name"]: piece for piece in json.loads(
    (Path(__file__).resolve().parents[2] / "assets" / "content" / "furniture.json").read_text())["forSale"]}
SHELF = "Shop Shelf"


# The report's figures for the day, as it adds them up to its profit: costs are negative.
EARNINGS = ("totalItemEarning", "totalCardEarning", "totalPlayTableEarning")
COSTS = ("supplyCost", "upgradeCost", "employeeCost", "rentCost", "billCost")


def takings(report):
    return sum(report[field] for field in EARNINGS)


def next_room(bought):
    """The price and the level of the next section, as the expansion screen shows them."""
    return (bought // 4 * 50 + 100) * bought + 300, min(max(2 * bought + 1, 2), 50) + 2 * (bought // 4)


class Player(Game):
    """The game, with a player who steps aside when a walk is blocked, by a customer or a box on the floor."""

    def attempt(self, command):
        answer = super().attempt(command)
        for step in ("S", "A", "D", "W") * 2:
            if answer["ok"] or not command.startswith("walk") or "stuck" not in answer["error"]:
                break
            if self.send("get mode")["value"] == "WorkerInteractState":
                # A click for something else caught a worker who walked in front of it.
                super().attempt('click "Cancel"')
            else:
                # A queue or a crowd at the shelves moves on after a while.
                for line in (f"key {step} down", "wait 0.5", f"key {step} up", "wait 3"):
                    self.send(line)
            answer = super().attempt(command)
        if not answer["ok"] and command.startswith("walk"):
            answer["error"] += f" (at {self.send('get position')['value']})"
        return answer


class Shopkeeper:
    def __init__(self, game, log=print):
        self.game = game
        self.log = log
        self.mouse = tutorial.Mouse(game)
        self.till = till.Till(game)
        self.failed = []  # what could not be done today
        self.budget = self.spent = self.goods_budget = self.goods_spent = 0
        self.set_aside = set()  # boxes that the shelves had no room for today
        self.out_of_reach = set()  # boxes that lie where the player cannot get at them
        self.days = []
        self.game_day = None  # after the last day, the one that has begun

    def careful(self, step, *arguments, needed=True):
        """Does a step again when something got in its way: a click that went to a worker or a box on the floor, or a
        customer in front of a label. A step that is not `needed` may fail, and goes down as not done."""
        game = self.game
        for attempt in range(6):
            try:
                return step(*arguments)
            except Failure as failure:
                self.failed.append(f"{failure}")
                if game["mode"] == "WorkerInteractState":
                    game('click "Cancel"', "until 1 mode == DefaultState")
                for _ in range(5):
                    if not game["uiMode"]:
                        break
                    game("key Escape", "wait 0.3")
                if game["hand.box"]:
                    self.drop_in_corner()
                game("wait 5")
        if needed:
            raise Failure(f"could not get {step.__name__} done: {self.failed[-1]}")
        return None

    # The first minutes.

    def arrive(self):
        tutorial.begin(self.game)
        self.follow_guide()

    def follow_guide(self):
        self.game("until 5 guide.ring != null")
        tutorial.obey_all(self.mouse)
        self.game("wait 0.5")

    # Goods.

    def compartments(self):
        """Every compartment of the shelves for goods: its node, what it holds and how many."""
        return [(f"{shelf['id']}/ShelfCompartment#{number}", place["type"], place["amount"])
                for shelf in self.game["shelves"] if not shelf["boxed"]
                for number, place in enumerate(shelf["stock"], 1)]

    def goods(self):
        """The licensed lines in small boxes, dearest first, as a shop would give its best goods the most room."""
        licensed = [line for line in self.game["catalogue"] if line["licensed"] and line["units"] <= 32]
        return sorted(licensed, key=lambda line: line["marketPrice"] * line["units"] - line["boxCost"], reverse=True)

    def order_for_empty_shelves(self):
        """Orders a box for each empty compartment, of the goods that are thinnest on the shelves. Gives the lines."""
        places = self.compartments()
        empty = [node for node, _, amount in places if not amount]
        waiting = sum(box["amount"] > 0 and box["rack"] < 0 and box["id"] not in self.out_of_reach
                      for box in self.game["boxes"])
        wanted = len(empty) - waiting
        lines = self.goods()
        if wanted <= 0 or not lines:
            return []
        on_shelves = {line["type"]: 0 for line in lines}
        for _, kind, amount in places:
            if kind in on_shelves and amount:
                on_shelves[kind] += 1
        order, cost = [], 0
        left = min(self.game["money"] - 20, self.goods_left())
        for _ in range(wanted):
            affordable = [line for line in lines if cost + line["boxCost"] <= left]
            if not affordable:
                break
            line = min(affordable, key=lambda line: on_shelves[line["type"]])
            on_shelves[line["type"]] += 1
            order.append(line)
            cost += line["boxCost"]
        if not order:
            return []
        if not laptop.order_lines(self.game, order):
            self.failed.append("the order was refused")
            return []
        self.goods_spent += cost
        self.game("wait 4")
        return order

    def stock_shelves(self):
        """Empties the boxes on the pavement into the compartments that hold the same goods or nothing."""
        game = self.game
        for _ in range(40):
            boxes = [box for box in game["boxes"]
                     if box["amount"] > 0 and box["rack"] < 0 and box["id"] not in self.set_aside]
            places = self.compartments()
            # From the top of the heap, as the lower ones are out of sight.
            for box in sorted(boxes, key=lambda box: box["position"][1], reverse=True):
                target = next((node for node, _, amount in places if not amount), None)
                target = target or next((node for node, kind, amount in places if kind == box["type"]), None)
                if target and self.pick_up(box):
                    self.empty_box_into(target, box["id"])
                    break
            else:
                return

    def drop_in_corner(self):
        self.game(*CORNER, "key F", "wait 1")

    def pour(self):
        """The open box in the hand, into the compartment in aim until it is full or the box is empty."""
        game = self.game
        game("key P down")
        game.attempt("until 8 hand.box.amount == 0")
        game("key P up", "wait 0.2")

    def pick_up(self, box):
        game = self.game
        if not all(game.attempt(step)["ok"] for step in (f"walk {box['id']}", f"aim {box['id']}")):
            self.out_of_reach.add(box["id"])
            return False
        game("mouse left", "wait 0.2")
        return bool(game["hand.box"])

    def empty_box_into(self, node, box):
        game = self.game
        game(f"walk {node}", f"aim {node}", "key R")
        if not game.attempt("until 1 hand.box.open == true")["ok"]:
            self.failed.append(f"could not open a box at {node}")
            self.set_aside.add(box)
            self.drop_in_corner()
            return
        game("wait 0.3")
        self.pour()
        if game["hand.box.amount"] > 0:
            # The compartment is full: the rest waits for another one.
            for other, kind, amount in self.compartments():
                if other != node and (not amount or kind == game["hand.box.type"]):
                    game(f"walk {other}", f"aim {other}")
                    self.pour()
                    if not game["hand.box.amount"]:
                        break
        if game["hand.box.amount"] > 0:
            # What is left waits on the floor for a gap on the shelves.
            self.set_aside.add(box)
            game("key R", "wait 0.3")
            self.drop_in_corner()
            return
        game(*BIN, "key P", "wait 0.3")

    def price_goods(self):
        """Each kind on the shelves at the market's price, once for every kind, again when the market moves."""
        priced = set()
        for node, kind, amount in self.compartments():
            if not amount or kind in priced:
                continue
            priced.add(kind)
            line = laptop.line_of(self.game, kind)
            if abs(line["price"] - line["marketPrice"]) > 0.005:
                self.careful(laptop.set_price, self.game, f"{node}/InteractablePriceTag", needed=False)

    def restock(self):
        self.do_task()
        if not self.is_guided():
            self.order_for_empty_shelves()
        self.stock_shelves()
        self.price_goods()

    def open_pack(self):
        """Takes a pack off the shelf and opens it, for the album and the experience."""
        game = self.game
        packs = [node for node, kind, amount in self.compartments() if kind.endswith("CardPack") and amount > 1]
        if not packs:
            return
        game(f"walk {packs[0]}", f"aim {packs[0]}", "key T", "until 1 hand.items.count == 1", "wait 0.5")
        cards.open_packs(game)

    # Purchases, out of the day's budget: what yesterday earned over its goods, so that each day still shows a profit.

    def can_spend(self, price):
        return self.spent + price <= self.budget and price <= self.game["money"] - RESERVE

    def goods_left(self):
        """What today's goods may still cost: a good day lets them cost more than half of what it has taken."""
        return max(self.goods_budget, 0.6 * takings(self.game["report"])) - self.goods_spent

    def spend(self, price, is_paid):
        if is_paid:
            self.spent += price
        return is_paid

    def pay_bills(self):
        owed = sum(bill["amount"] for bill in self.game["bills"].values())
        if owed > 0:
            if owed <= self.game["money"] and laptop.pay_bills(self.game):
                return
            self.failed.append(f"could not pay bills of {owed:.2f}")

    def buy_licence(self):
        """The cheapest licence that the shop's level allows, while the shelves have room for one more kind."""
        level, catalogue = self.game["level"], self.game["catalogue"]
        kinds = {line["type"] for line in catalogue if line["licensed"]}
        if len(kinds) >= len(self.compartments()) // 2:
            return None
        lines = [line for line in catalogue
                 if not line["licensed"] and line["level"] <= level and line["units"] <= 32 and line["type"] not in kinds]
        for line in sorted(lines, key=lambda line: line["licensePrice"])[:1]:
            price = line["licensePrice"]
            if self.can_spend(price) and self.spend(price, laptop.buy_license(self.game, line["type"], line["units"])):
                return line["label"]
        return None

    def buy_room(self):
        price, level = next_room(self.game["rooms"]["shop"])
        if self.game["level"] < level or not self.can_spend(price):
            return False
        return self.spend(price, laptop.buy_room(self.game))

    def shelf_places(self):
        """The middle of each bought section away from the street; the front ones keep their doors free."""
        sections = range(self.game["rooms"]["shop"])
        return [(4 + 4 * (index // 4) + 2, 4 * (index % 4) + 2) for index in sections if index % 4]

    def buy_shelf(self):
        game = self.game
        taken = [piece["position"] for piece in game["shelves"] + game["furniture"] + game["tables"]]
        free = [(x, z) for x, z in self.shelf_places()
                if all(abs(x - at[0]) > 1.5 or abs(z - at[2]) > 1.5 for at in taken)]
        price = FURNITURE[SHELF]["price"]
        if not free or game["level"] < FURNITURE[SHELF]["level"] or not self.can_spend(price):
            return False
        if not self.spend(price, laptop.buy_furniture(game, SHELF)):
            return False
        game("wait 1.5")
        if not self.put_down(*free[0]):
            self.failed.append(f"could not put the shelf at {free[0]}")
        return True

    def put_down(self, x, z):
        """The piece of furniture in the box on the pavement, there."""
        game = self.game
        till.use(game, "InteractablePackagingBox_Shelf")
        game(f"walk to {x - 1.8} {z}", "wait 0.3", "key R", f"aim at {x} 0 {z}")
        if game.attempt("until 2 carried.valid == true")["ok"]:
            game("wait 0.3", "mouse left", "wait 0.5")
            return game["mode"] == "DefaultState"
        game("key F", "wait 0.5")
        return False

    def hire(self):
        """A worker to restock the shelves; the shop's own keeper stays at the till."""
        level = self.game["level"]
        for index, worker in enumerate(self.game["workers"]):
            if worker["hired"]:
                continue
            if worker["level"] > level or not self.can_spend(worker["fee"] + 3 * worker["wage"]):
                return None
            if self.spend(worker["fee"], staff.hire(self.game, index)):
                return worker["name"]
            return None
        return None

    def put_workers_to_work(self):
        """Those who were hired last night come in the morning."""
        for index, worker in enumerate(self.game["workers"]):
            if worker["hired"] and worker["task"] == "Rest":
                staff.give_task(self.game, index, "RestockShelf")

    def is_guided(self):
        """While the guided steps show the way, the laptop offers nothing else."""
        if self.game.attempt("until 1 guide.ring == null")["ok"]:
            return False
        self.failed.append(f"the guided steps wait for: {tutorial.instruction(self.game)}")
        return True

    def shop_around(self):
        bought = []
        self.do_task()
        if self.is_guided():
            return bought
        if self.buy_shelf():
            bought.append("shelf")
        if self.buy_room():
            bought.append("room")
        if self.buy_shelf():
            bought.append("shelf")
        while licence := self.buy_licence():
            bought.append(licence)
        if worker := self.hire():
            bought.append(worker)
        return bought

    # The tasks that ask for more than the day's round.

    def furnish(self, name):
        """Follows the guided steps that buy the piece, and puts it where they show."""
        game = self.game
        price = FURNITURE[name]["price"]
        if game["money"] < price + 100:
            return False
        # The guided steps begin a moment after the player leaves the till.
        if game.attempt("until 5 guide.ring != null")["ok"]:
            tutorial.obey_all(self.mouse)
        if "Buy this piece?" in game.texts():
            game('click "Buy"', "wait 0.2")
        while game.attempt('expect notext "Back"')["ok"] is False:
            game("key Escape")
        if game["uiMode"]:
            game('click "Close laptop"', "until 1 uiMode == false")
        game("wait 1.5")
        x, z = PLACES[name]
        card_floor.place_bought_furniture(game, x, z)
        game("wait 0.5")
        return True

    def display_card(self):
        game = self.game
        if game["guide.ring"]:
            self.game("wait 0.5")
            tutorial.obey(self.mouse)
        cards.wait_for_album(game)
        card_floor.carry_album_card_to_table(game)
        game("mouse left")
        game('until 3 text "Tutorial Complete!"', 'until 3.1 notext "Tutorial Complete!"')

    def do_task(self):
        """The current task, where the day's round does not do it anyway."""
        game = self.game
        text = tutorial.task_card(game)
        if text == "Buy a play table and place it":
            self.furnish("Play Table")
        elif text == "Buy a card table and place it":
            self.furnish("Card Table")
        elif text == "Put a card from your album on the card table":
            self.display_card()
        elif text == "Price a single card and sell it" and game["cardShelves"] and game["cardShelves.0.cards.0"]:
            card_floor.price_card(game, 0, 0)

    # The day.

    def serve_until_closing(self):
        game = self.game
        self.careful(till.open_shop, game)
        self.careful(self.till.man)
        hour = game["clock"] // 60
        while not game["dayEnded"]:
            if self.till.has_customer(within=2):
                self.till.serve()
            elif game["clock"] // 60 != hour and game["clock"] < till.CLOSING_TIME:
                hour = game["clock"] // 60
                empty = sum(not amount for _, _, amount in self.compartments())
                if empty >= EMPTY_ENOUGH:
                    self.till.leave()
                    self.restock()
                    self.careful(self.till.man)
            if game["clock"] > till.CLOSING_TIME + 300:
                raise Failure("the day does not end")
        self.till.leave()

    def day_profit(self):
        """So far today, as the report will show it."""
        report = self.game["report"]
        return takings(report) + sum(report[field] for field in COSTS)

    def play_day(self):
        game = self.game
        day, money, level = game["day"], game["money"], game["level"]
        self.failed = []
        self.goods_spent = 0
        self.set_aside = set()
        is_starting = len(self.days) < 2
        # Goods sell for about twice what they cost, and a day may take little more than half of the one before: goods
        # for less than half of yesterday's takings to begin with keep the day in profit.
        self.goods_budget = game["money"] - RESERVE if is_starting else 0.45 * self.days[-1]["sales"]
        self.do_task()
        self.pay_bills()
        self.put_workers_to_work()
        self.restock()
        self.careful(self.open_pack, needed=False)
        self.do_task()
        self.serve_until_closing()
        # The takings are in: what the day earned over its costs may go on the shop.
        self.spent = 0
        self.budget = game["money"] - START_RESERVE if is_starting else self.day_profit() - MARGIN
        bought = self.shop_around()
        till.end_day(game)
        report = game["report"]
        entry = {
            "day": day, "money": round(game["money"], 2), "profit": till.amount(game, "ProfitFigure"),
            "moneyChange": round(game["money"] - money, 2),
            "level": game["level"], "levelsGained": game["level"] - level, "experience": game["experience"],
            "rooms": game["rooms"]["shop"], "workers": sum(worker["hired"] for worker in game["workers"]),
            "customers": report["customerVisited"], "checkouts": report["checkoutCount"],
            "sales": round(takings(report), 2),
            "goods": round(-report["supplyCost"], 2), "investments": round(self.spent, 2),
            "bills": round(-report["billCost"] - report["rentCost"] - report["employeeCost"], 2),
            "bought": bought, "task": tutorial.task_card(game), "failed": self.failed,
        }
        self.days.append(entry)
        self.log(json.dumps(entry))
        till.start_next_day(game)
        return entry

    def summary(self):
        first_room = next((day["day"] for day in self.days if day["rooms"] > 0), None)
        level_on = {day["day"]: day["level"] for day in self.days}
        return {
            "days": len(self.days),
            "profits": [day["profit"] for day in self.days],
            "firstRoomDay": first_room,
            "level15": level_on.get(15), "level30": level_on.get(30),
            "lastLevel": self.days[-1]["level"] if self.days else None,
            "money": self.days[-1]["money"] if self.days else None,
            "failures": sum(len(day["failed"]) for day in self.days),
        }


def play(days, seed=1, log=print):
    """Plays so many days of a new game, and gives the bot with its days."""
    with Player(seed=seed) as game:
        keeper = Shopkeeper(game, log)
        keeper.arrive()
        for _ in range(days):
            keeper.play_day()
        keeper.game_day = game["day"]
        return keeper


def main():
    import argparse

    parser = argparse.ArgumentParser(description="Plays a new game for some days, through the driver.")
    parser.add_argument("--days", type=int, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--log", type=argparse.FileType("w"), default=sys.stdout)
    arguments = parser.parse_args()

    def log(line):
        print(line, file=arguments.log, flush=True)

    keeper = play(arguments.days, arguments.seed, log)
    log(json.dumps({"summary": keeper.summary()}))


if __name__ == "__main__":
    main()
