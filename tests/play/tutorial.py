"""From an empty data folder, only what the screen asks for: the intro, the name, every guided step and all 17 tasks.

With a folder as argument it leaves a picture of every step and task there.
"""

import sys
from itertools import count

from support import card_floor, cards, laptop, till, tutorial
from support.driver import Game

SHELF = "Shelf#1/ShelfCompartment"
PICTURES = count(1)
# Every guided step by its name, in their order, and what it says. The game brings some of them up by these names.
STEPS = {
    "Intro": "This little shop is yours now",
    "WalkToSign": "Walk into the golden ring",
    "OpenLaptop": "Open your laptop",
    "StockApp": "Choose Order Stock",
    "ChoosePacks": "Choose the card packs",
    "AddToCart": "Add one box to your cart",
    "OpenCart": "Open your cart",
    "PayOrder": "Pay for your order",
    "CloseApp": "Go back to the menu",
    "CloseLaptop": "Close your laptop",
    "PlayTableLaptop": "Open your laptop",
    "PlayTableApp": "Choose Furniture",
    "ChoosePlayTable": "Choose the play table",
    "BuyPlayTable": "Buy the play table",
    "CardShelfLaptop": "Open your laptop",
    "CardShelfApp": "Choose Furniture",
    "ChooseCardShelf": "Choose the card table, and buy it",
    "OpenAlbum": "Open your album",
    "CarryCard": "Take a card to your card table",
    "ShowCard": "Put the card on display",
    "PriceAtMarket": "Choose Market",
    "ConfirmPrice": "Choose Done",
}


def look(game):
    if len(sys.argv) > 1:
        game(f"shot {sys.argv[1]}/{next(PICTURES):02}.png")


class Newcomer:
    def __init__(self, game):
        self.game = game
        self.mouse = tutorial.Mouse(game)
        self.till = till.Till(game)
        self.steps_seen = {}

    def note_step(self):
        guide = self.game["guide"]
        if guide["step"] is not None:
            self.steps_seen[guide["step"]] = (guide["name"], tutorial.instruction(self.game))
        look(self.game)

    def follow_guide(self):
        self.game("until 5 guide.ring != null")
        while self.game["guide.ring"]:
            self.game("wait 0.5")
            self.note_step()
            tutorial.obey(self.mouse)

    def arrive(self):
        game = self.game
        game.new_game()
        start = game["position"]
        game("key W down", 'until 5 text "Welcome to the shop!"', "key W up", "expect task == 0")
        assert game["position"] == start
        self.note_step()
        tutorial.watch_intro(game)
        self.note_step()
        tutorial.walk_into_ring(game)
        tutorial.name_shop(game, "The Lucky Pull")

    def pick_up_goods(self):
        box = max((box for box in self.game["boxes"] if box["amount"] > 0), key=lambda box: box["position"][1])
        till.use(self.game, box["id"])

    def fill_shelf(self):
        game = self.game
        empty = next(number for number, place in enumerate(game["shelves.0.stock"], 1) if number > 2 and not place["amount"])
        game(f"walk {SHELF}#{empty}", f"aim {SHELF}#{empty}", "key R", "until 1 hand.box.open == true", "wait 0.5")
        game("key P down", "until 8 hand.box.amount == 0", "key P up", 'until 1 text "Empty boxes go in the bin"')
        if game["task"] == 4:
            look(game)
        game("walk to 2.3 1.8", "aim at 3.3 0.5 0.7", "key P", "expect hand.box == null")

    def restock(self):
        free = sum(not place["amount"] for place in self.game["shelves.0.stock"][2:])
        boxes = min(free, 3)
        if free > 3 and laptop.order(self.game, "BasicCardPack", boxes):
            self.game("wait 3")
            for _ in range(boxes):
                self.pick_up_goods()
                self.fill_shelf()

    def set_price(self):
        game = self.game
        label = f"{SHELF}#3/InteractablePriceTag"
        game(f"walk {label}", f"aim {label}", "mouse left", 'until 1 text "Set Price"')
        self.follow_guide()
        game("until 1 uiMode == false")
        tutorial.expect_priced_above_cost(game)

    def run_shop_until(self, is_done):
        game = self.game
        while not is_done():
            assert game["day"] < 15, f"stuck at task {game['task']}"
            if game["mode"] != "CashCounterState":
                self.restock()
                till.open_shop(game)
                self.till.man()
            if self.till.has_customer(within=2):
                self.till.serve()
            elif game["dayEnded"]:
                self.till.leave()
                till.end_day(game)
                till.start_next_day(game)
        if game["mode"] == "CashCounterState":
            self.till.leave()

    def run_shop(self):
        task = tutorial.task_card(self.game)
        self.run_shop_until(lambda: tutorial.task_card(self.game) != task)

    def open_pack(self):
        game = self.game
        self.restock()
        stocked = next(number for number, place in enumerate(game["shelves.0.stock"], 1) if place["amount"])
        game(f"walk {SHELF}#{stocked}", f"aim {SHELF}#{stocked}", "key T", "until 1 hand.items.count == 1", "wait 0.5")
        cards.open_packs(game)

    def furnish(self, x, z):
        game = self.game
        game("wait 3.5")
        self.run_shop_until(lambda: game["money"] > 350)
        self.follow_guide()
        if "Buy this piece?" in game.texts():
            game('click "Buy"', "wait 0.2")
        game('click "Back"', 'click "Close laptop"', "wait 1.5")
        assert "place it" in tutorial.task_card(game)
        card_floor.place_bought_furniture(game, x, z)

    def display_card(self):
        game = self.game
        self.follow_guide()
        cards.wait_for_album(game)
        self.note_step()
        card_floor.carry_album_card_to_table(game)
        self.note_step()
        game("mouse left", 'until 1 text "Tutorial Complete!"')
        look(game)
        game('until 3.1 notext "Tutorial Complete!"')

    def sell_card(self):
        card_floor.price_card(self.game, 0, 0)
        self.run_shop()

    def buy_licence(self):
        line = laptop.line_of(self.game, "BasicCardBox")
        self.run_shop_until(lambda: self.game["money"] > line["licensePrice"] and self.game["level"] >= line["level"])
        assert laptop.buy_license(self.game, "BasicCardBox")

    def do_task(self, text):
        game = self.game
        {
            "Order a box of goods on your laptop": self.follow_guide,
            "Pick up the box outside the shop": self.pick_up_goods,
            "Open the box and put goods on a shelf": self.fill_shelf,
            "Set a price on the shelf label": self.set_price,
            "Turn the sign by the door to open the shop": lambda: till.open_shop(game),
            "Step behind the counter": self.till.man,
            "Serve customers at the counter": self.run_shop,
            "Take a card pack from the shelf and open it": self.open_pack,
            "Raise your shop level": self.run_shop,
            "Buy a play table and place it": lambda: self.furnish(2.2, 9),
            "Have customers play at your table": self.run_shop,
            "Raise your shop level again": self.run_shop,
            "Buy a card table and place it": lambda: self.furnish(2.6, 5),
            "Put a card from your album on the card table": self.display_card,
            "Price a single card and sell it": self.sell_card,
            "Buy the licence for the basic card box": self.buy_licence,
            "Serve 50 customers": self.run_shop,
        }[text]()


with Game() as game:
    player = Newcomer(game)
    player.arrive()
    for _ in range(17):
        game("wait 1")
        if text := tutorial.task_card(game):
            print(f"day {game['day']}, task {game['task']}: {text}")
            look(game)
            player.do_task(text)
    game("wait 1", "expect guide.step == null", 'expect shopName == "The Lucky Pull"')
    assert tutorial.task_card(game) is None
    assert player.steps_seen == dict(enumerate(STEPS.items())), player.steps_seen
