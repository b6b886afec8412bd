"""Hiring workers and telling them what to do. A worker is its place in the state's `workers`."""

from .driver import Failure
from .laptop import app, paid


def hire(game, index):
    """Tells whether the fee was paid."""
    button = "Hire" if game["level"] >= game[f"workers.{index}.level"] else "Locked"
    with app(game, "Hire Staff"):
        is_paid = paid(game, f'click "{button}{index}"')
    return is_paid


def talk_to(game, index):
    """Opens the popup. A worker who is walking may take a few attempts."""
    body = f"{game[f'workers.{index}.id']}/WorkerCollider"
    for _ in range(40):
        if all(game.attempt(step)["ok"] for step in (f"walk {body}", f"aim {body}", "expect aimed == WorkerCollider")):
            game("mouse left", "wait 0.1")
            if game["mode"] == "WorkerInteractState":
                return
        game("wait 0.5")
    raise Failure(f"worker {index} cannot be reached")


def end_talk(game, button):
    game(f'click "{button}"', "expect mode == DefaultState", "until 1 uiMode == false")


def give_task(game, index, task):
    """`task` is "ManCounter", "RestockShelf" or "Rest". A new worker is awaited at its rest point."""
    if game[f"workers.{index}.task"] == "Rest":
        game(f"until 60 workers.{index}.state == Idle")
    talk_to(game, index)
    end_talk(game, f"Assign{task}")
    game(f"expect workers.{index}.task == {task}")


def fire(game, index):
    talk_to(game, index)
    end_talk(game, "Fire")
    game(f"expect workers.{index}.hired == false")
