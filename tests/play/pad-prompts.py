"""By pad, each screen of the first days says which button does what, and starts on its main action: the card reveal,
the pack's "Collect", "How many boxes?", the day's end and the report's "Next day". The day's end reads in the order of
the language's words: left to right in English, right to left in Arabic."""

from support.driver import Game


def next_day_pieces(game):
    """The left edges of the words before the button and of those after it."""
    items = {item["name"]: item["rect"] for item in game("ui")["items"]}
    return items["NextDayWords"][0], items["NextDayWordsAfter"][0]


def expect_highlight_on(game, control, has_back=False):
    game(f'until 1 selected == "{control}"', "wait 0.1")
    assert game["highlight"] == {"shown": True, "confirm": True, "back": has_back}, game["highlight"]


with Game(save="fine-packs") as game:
    game("pad plug", "steer pad")
    game.continue_game()
    game("pad y", "wait 0.8", "pad a down", "until 5 opening.state == ShowingCard", "pad a up")
    game('until 1 text "Next card"')
    for _ in range(60):
        if game["opening.state"] == "Done":
            break
        game("pad a", "wait 0.5")
    expect_highlight_on(game, "Collect")
    game("pad a", "until 2 collection.packsOpened == 1")

with Game(save="floor") as game:
    game("pad plug", "steer pad")
    game.continue_game()
    game("pad back", "until 2 mode == PhoneState", "wait 0.4", 'select "Order Stock"', "pad a", "wait 0.4")
    game('select "Order"', "pad a", 'until 1 text "How many boxes?"', "wait 0.3")
    expect_highlight_on(game, "Add to Cart", has_back=True)
    # One press orders a box; one on "-" would have left nothing to order.
    game("pad a", 'until 1 notext "How many boxes?"', 'until 1 text "64.00"')

with Game(save="evening") as game:
    game("pad plug", "steer pad")
    game.continue_game()
    game("pad a", "until 900 dayEnded == true", 'until 1 text "to start next day"')
    assert not any("Enter" in text or "L3" in text for text in game.texts()), game.texts()
    before, after = next_day_pieces(game)
    assert before < after, (before, after)
    game("pad leftstick", "until 2 reportShown == true", 'until 15 text "Next day"')
    expect_highlight_on(game, "Next day")
    game("pad a", "until 5 day == 2")

with Game(save="evening") as game:
    game("until 30 scene == Title", "until 10 ready == true")
    game('click "Settings"', 'click "Language"', 'click "العربية"', "wait 0.3", "key Escape", "wait 0.5")
    game("pad plug", "steer pad", "pad a", "until 30 scene == Start", "until 10 ready == true")
    game("pad a", "until 900 dayEnded == true", 'until 1 text "لبدء اليوم التالي"')
    before, after = next_day_pieces(game)
    assert before > after, (before, after)
