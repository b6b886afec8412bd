"""Works the controls of the three developer scenes. With a folder as its argument it also takes their pictures."""

import sys
from contextlib import contextmanager

from support.driver import Game


@contextmanager
def scene(name):
    with Game(options=["--scene", name]) as game:
        game("until 10 ready == true", "wait 0.5")
        yield game
        game(f"expect scene == {name}")
        game.quit()
        # The lock that every game holds on its data folder is no save.
        written = [file.name for file in game.data.rglob("*") if file.is_file() and file.name != "running.lock"]
        assert all(file.startswith("preferences") for file in written), f"{name} wrote {written}"


def shot(game, name):
    if len(sys.argv) > 1:
        game(f"shot {sys.argv[1]}/{name}.png")


def item(game, name, number=0):
    return [item for item in game("ui")["items"] if item["name"] == name][number]


def slide(game, name, fraction, number=0):
    x, y, width, height = item(game, f"{name} slider", number)["rect"]
    game(f"mouse to {x + 14 + (width - 28) * fraction} {y + height / 2}", "mouse left")


def drag(game, button, start, by):
    game(f"mouse to {start[0]} {start[1]}", "wait 0.05", f"mouse {button} down", "wait 0.05")
    game(f"mouse by {by[0]} {by[1]}", "wait 0.05", f"mouse {button} up", "wait 0.05")


def near(value, wanted, tolerance=0.01):
    assert abs(value - wanted) <= tolerance, f"{value} is not near {wanted}"


def pickers_wrap(game):
    for arrow, shown in [("left", "4/4"), ("right", "1/4"), ("right", "2/4")]:
        game(f'click "Brows {arrow}"')
        assert item(game, "Brows value")["text"] == shown
    game('click "Outfit"', 'expect text "Coral Hoodie"')
    shot(game, "outfit")
    game('click "Garments left"', 'expect text "Boots"', 'expect notext "Coral Hoodie"')
    game('click "Hair"', 'click "Hairstyle left"', 'expect text "9/9"', 'click "Bun"')
    shot(game, "hair")
    game('click "Colour"')
    slide(game, "Hue", 0.5)
    x, y, *_ = item(game, "Hue slider")["rect"]
    drag(game, "left", (x + 120, y + 270), (900, -400))
    shot(game, "colour")


def shares_stay_within_one(game):
    game('click "Body"')
    slide(game, "Build", 0.8)
    for share, wanted in zip(game["customizer.shares"], [0.8, 0.12, 0.08]):
        near(share, wanted)
    for number, fraction in [(1, 1), (2, 0.6), (0, 1), (0, 0.2), (1, 0.5), (2, 0.9)]:
        slide(game, "Build", fraction, number)
        shares = game["customizer.shares"]
        near(shares[number], fraction)
        assert sum(shares) <= 1.0001, shares


def rig_shapes_the_figure(game):
    for name in ["Head", "Heels", "Height"]:
        before = game["customizer.top"]
        slide(game, name, 1)
        assert game["customizer.top"] > before + 0.04, name
    top = game["customizer.top"]
    game("wait 3")
    near(game["customizer.top"], top, 0.03)
    shot(game, "body")

    x, y, *_ = item(game, "Fold")["rect"]
    drag(game, "left", (x - 60, y + 20), (-100, 50))
    assert item(game, "Fold")["rect"][:2] == [x - 100, y + 50]
    game('click "Fold"', "wait 2", 'expect notext "Heels"')


def camera_orbits(game):
    game("mouse to 200 600", "mouse wheel 1", "wait 0.1", "expect customizer.zoom == 1")
    game("mouse to 640 360", "mouse wheel 1", "wait 3")
    near(game["customizer.camera.z"], -2.85)
    drag(game, "right", (640, 360), (200, 0))
    drag(game, "middle", (640, 360), (0, -100))
    game("wait 3")
    near(game["customizer.yaw"], 220, 0.1)
    near(game["customizer.camera.y"], 0.2)
    shot(game, "orbit")
    game('click "Name"', "key F", "key Return", "wait 0.1", "expect customizer.zoom < 1")
    game("key F", "wait 3")
    near(game["customizer.yaw"], 180, 0.1)
    near(game["customizer.camera.z"], -3.1)


with scene("Customizer") as game:
    shot(game, "face")
    pickers_wrap(game)
    shares_stay_within_one(game)
    rig_shapes_the_figure(game)
    game('click "Previous character"', "expect customizer.character == Tobias", 'expect text "Tobias"')
    camera_orbits(game)
    game('click "Save"', 'click "Load"', 'click "Next character"', "expect customizer.character == Juniper")

with scene("Catalogue") as game:
    before = game["options.shown"]
    assert before["Hair"] == ["Ponytail"] and before["Tops"] == ["Hoodie"]
    shot(game, "catalogue")
    game('click "Beanie"', 'click "Tops"', 'click "Dungarees"')
    assert game["options.shown"] == before | {"Hair": ["Beanie"], "Tops": ["Dungarees"]}
    game('click "Wave"', "wait 0.5", "expect options.waving == true")
    shot(game, "catalogue-changed")
    game.restart()
    assert "Tops_7" in next(game.data.glob("preferences*")).read_text()


def click_object(game, name):
    x, y = game(f"where {name}")["point"]
    game(f"mouse to {x} {y}", "mouse left", "wait 0.05")


with scene("Effects") as game:
    game('expect text "[1] Stars"', "key Z", 'expect text "[4] Slash"', "key Right", 'expect text "[1] Stars"')
    game("mouse to 250 200", "mouse left")
    click_object(game, "UI-arrow-right")
    game('expect text "[2] Confetti"', "key Space", "wait 0.3")
    assert len(game.find("DrawOnTop")) == 2
    shot(game, "effects")
    click_object(game, "UI-arrow-left")
    click_object(game, "Instructions")
    game("expect effects.index == 0", 'expect notext "Click this note to remove it"')

    game(*['click "Take Explosion"'] * 11, "expect effects.explosions.count == 10", 'expect text "0/10 free"')
    game('click "Return Explosion"', "expect effects.explosions.count == 9")
    game('click "Take Explosion"', "expect effects.explosions.count == 10", 'click "Take Slash"', "wait 0.7")
    shot(game, "pool")

    for _ in range(2):
        game("until 20 effects.arrived == true", "wait 0.5")
        near(game["effects.mover.x"], game["effects.goal.x"], 0.1)
        near(game["effects.slashes.0.x"], game["effects.mover.x"])
        game('click "Move the goal"', "wait 1")
    assert all(node["name"].startswith("Pooled") for node in game.find("DrawOnTop"))
