#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"
#include "game/player/EGameAction.h"

#include <functional>
#include <string>

/// The guided steps, in their order, by the names under which their completion is stored. Code that brings up or asks
/// after a step names it here, and the step list is built in this order (scenes/tutorial/GuidedSteps.cpp).
NAMED_ENUM(EGuidedStep, Intro, WalkToSign, OpenLaptop, StockApp, ChoosePacks, AddToCart, OpenCart, PayOrder, CloseApp,
           CloseLaptop, PlayTableLaptop, PlayTableApp, ChoosePlayTable, BuyPlayTable, CardShelfLaptop, CardShelfApp,
           ChooseCardShelf, OpenAlbum, CarryCard, ShowCard, PriceAtMarket, ConfirmPrice);

/// One instruction of the guided steps.
struct TutorialStep {
    /// The step's name, under which its completion is stored.
    std::string interactionEventName = {};
    /// A term.
    std::string instructionText = {};
    /// A second line, already translated.
    std::function<std::string()> detail = {};
    /// Its key or pad button is shown beside the text while there is no target to look at.
    EGameAction action = EGameAction::None;

    /// Empty for a step that is only text.
    Ref<Node> uiTarget = {};
    /// Lifted above the blocker in place of the target; needed when the target stretches to fill it.
    Ref<Node> uiTargetParent = {};
    /// The content of a list, held at `scrollviewAnimatePos` so that the target is in view.
    Ref<Node> scrollView = {};
    Vec3 scrollviewAnimatePos{0};
    /// Which of the laptop's marks shows in a step without blocker.
    int indicatorIndex = -1;
    Vec2 highlighterOffset{0};

    /// How many of the steps before it lead up to this one. A player who has backed out is shown those again.
    int wayBack = 0;
    /// Whether the game still calls for the step; if not, it ends by itself. Empty means yes, here and below.
    std::function<bool()> isDue = {};
    /// Whether the player could do it now. One who cannot is never blocked.
    std::function<bool()> isPossible = {};
    /// The term to show while it is not possible, if the way back does not help.
    std::string waitingText = {};

    bool IsDue() const { return !isDue || isDue(); }
    bool IsPossible() const { return !isPossible || isPossible(); }
};
