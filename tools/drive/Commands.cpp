/*
 * Maps the verbs of a script line to the code that carries them out. `Execute` looks a verb up in
 * two tables: questions return data, while actions drive the devices, the pilot or the frame clock
 * and answer with an empty object. Trouble is reported by throwing `Failure`, whose text says what
 * was wrong. Commands that press something share `Press`, and those that wait for a condition
 * share `Await`.
 */
#include "tools/drive/Commands.h"

#include "engine/audio/Audio.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "tools/drive/Devices.h"
#include "tools/drive/Frames.h"
#include "tools/drive/GameState.h"
#include "tools/drive/Lookup.h"
#include "tools/drive/PadMenu.h"
#include "tools/drive/Pilot.h"

namespace {

/// Money is a float, and scripts give it in cents.
constexpr double kEqualWithin = 0.001;

bool Compare(const Json& actual, const std::string& op, const std::string& wanted) {
    const std::optional<double> number = ParseNumber(wanted);
    // Numbers are compared as numbers only if both sides are; otherwise the texts must match
    // exactly. Values that are not strings are compared in their JSON form, so `true` and `null`
    // can be written as they are.
    const bool areNumbers = actual.is_number() && number;
    const double difference = areNumbers ? actual.get<double>() - *number : 0;
    const bool isEqual = areNumbers ? std::abs(difference) < kEqualWithin
                                    : wanted == (actual.is_string() ? actual.get<std::string>() : actual.dump());
    if (op == "==") return isEqual;
    if (op == "!=") return !isEqual;
    // Ordering excludes values within the tolerance: 4.9995 is not below 5, but it does satisfy
    // `<=`. Without two numbers, all four ordering operators are false.
    if (op == "<") return areNumbers && !isEqual && difference < 0;
    if (op == ">") return areNumbers && !isEqual && difference > 0;
    if (op == "<=") return areNumbers && (isEqual || difference < 0);
    if (op == ">=") return areNumbers && (isEqual || difference > 0);
    throw Failure("'" + op + "' is not a comparison");
}

/// The condition starts at word `first`: PATH OP VALUE, text "TEXT", or notext "TEXT".
void Await(float seconds, const Command& command, int first) {
    const std::string& subject = command.Word(first);
    if (subject == "text" || subject == "notext") {
        const std::string& text = command.Word(first + 1);
        const bool isWanted = subject == "text";
        // Waiting for `notext` succeeds as soon as the label is out of sight.
        if (frames::Until(seconds, [&] { return lookup::IsTextVisible(text) == isWanted; })) return;
        throw Failure((isWanted ? "no visible label contains '" : "a visible label contains '") + text + "'");
    }
    const std::string &op = command.Word(first + 1), &wanted = command.Word(first + 2);
    // The state is looked up afresh at each test, since it changes as frames pass.
    if (frames::Until(seconds, [&] { return Compare(GameStateAt(subject), op, wanted); })) return;
    // Reads the state once more, so the message tells the value at the end of the wait.
    throw Failure(subject + " is " + GameStateAt(subject).dump() + ", not " + op + " " + wanted);
}

/// "down" or "up" at word `index` sends that alone; without it, a tap over two frames.
void Press(const Command& command, int index, const std::function<void(bool isDown)>& send) {
    if (command.Is(index, "down") || command.Is(index, "up")) return send(command.Is(index, "down"));
    // A stray word is refused rather than taken for a tap.
    if (index < command.Size()) throw Failure("'" + command.Word(index) + "' is neither down nor up");
    for (const bool isDown : {true, false}) {
        send(isDown);
        // The frame between the two sends lets the game see the button held; the one after the
        // release lets it react before the next command.
        frames::Step();
    }
}

void Key(const Command& command) {
    Press(command, 2, [&](bool isDown) { devices::Key(command.Word(1), isDown); });
}

void Mouse(const Command& command) {
    // Moving and turning the wheel return without stepping a frame; only a button without "down"
    // or "up" does that, through `Press`.
    if (command.Is(1, "to")) return devices::MouseTo({command.Number(2), command.Number(3)});
    if (command.Is(1, "by")) return devices::MouseBy({command.Number(2), command.Number(3)});
    if (command.Is(1, "wheel")) return devices::MouseWheel(int(command.Number(2)));
    Press(command, 2, [&](bool isDown) { devices::MouseButton(command.Word(1), isDown); });
}

void Pad(const Command& command) {
    const std::string& name = command.Word(1);
    if (name == "plug" || name == "unplug") return devices::PlugPad(name == "plug");
    // The size is tested first because `Word(2)` throws when it is missing. So `pad leftx 0.5`
    // sets the axis and leaves it there, while `pad lefttrigger` falls through to a tap.
    if (devices::IsPadAxis(name) && command.Size() > 2 && ParseNumber(command.Word(2))) {
        return devices::PadAxis(name, command.Number(2));
    }
    Press(command, 2, [&](bool isDown) { devices::PadButton(name, isDown); });
}

void Touch(const Command& command) {
    using enum devices::Phase;
    const std::string& phase = command.Word(2);
    // Checked here because the choice below would treat an unknown phase as a move. All phases
    // need a position, "up" included.
    if (phase != "down" && phase != "move" && phase != "up") throw Failure("a finger goes down, moves or goes up");
    devices::Finger(int(command.Number(1)),
                    phase == "down" ? Down
                    : phase == "up" ? Up
                                    : Move,
                    {command.Number(3), command.Number(4)});
}

void Type(const Command& command) {
    devices::Text(command.Word(1));
    frames::Step();
}

void Click(const Command& command) {
    // The target is looked up for "up" as well, so the pointer goes to where it is at that moment;
    // this is how a drag can end on another target.
    devices::MouseTo(lookup::ClickPoint(command.Word(1)));
    Press(command, 2, [](bool isDown) { devices::MouseButton("left", isDown); });
}

/// As `click`, with a finger.
void Tap(const Command& command) {
    constexpr int kFinger = 9;
    // Kept between commands: `tap NAME down` stores the point and a later `tap NAME up` lifts the
    // finger there, even if the target has moved or gone. Word 1 is not looked up then, but it
    // must be present to make "up" word 2.
    static Vec2 point;
    if (!command.Is(2, "up")) point = lookup::ClickPoint(command.Word(1));
    Press(command, 2,
          [](bool isDown) { devices::Finger(kFinger, isDown ? devices::Phase::Down : devices::Phase::Up, point); });
}

void Steer(const Command& command) {
    using enum pilot::Device;
    const std::string& name = command.Word(1);
    if (name != "keys" && name != "pad" && name != "touch") throw Failure("one steers by keys, pad or touch");
    // The enumerators brought in by `using enum` hide the command functions `Pad` and `Touch` in
    // this scope.
    pilot::SteerBy(name == "pad" ? Pad : name == "touch" ? Touch : Keys);
}

void Walk(const Command& command) {
    // The two numbers are x and z; the height is fixed at 0. The word "to" is taken first, so a
    // node of that name cannot be reached this way.
    if (command.Is(1, "to")) return pilot::WalkTo(Vec3(command.Number(2), 0, command.Number(3)));
    pilot::WalkTo(lookup::NodeNamed(command.Word(1)));
}

void Aim(const Command& command) {
    if (command.Is(1, "at")) return pilot::AimAt(Vec3(command.Number(2), command.Number(3), command.Number(4)));
    pilot::AimAt(lookup::NodeNamed(command.Word(1)));
}

Json Where(const Command& command) {
    const Vec2 point = pilot::ScreenPointOf(lookup::NodeNamed(command.Word(1)));
    return {{"point", {point.x, point.y}}};
}

Json Find(const Command& command) {
    // No match gives an empty list here.
    Json nodes = Json::array();
    for (const Node* node : lookup::NodesWith(command.Word(1))) {
        nodes.push_back({{"id", node->Id()}, {"name", node->Name()}, {"position", ToJson(node->Position())}});
    }
    return {{"nodes", nodes}};
}

// `wait` rounds up to whole frames. The small deduction absorbs float error: a time worth 30
// frames that divides to 30.000002 gives 30, not 31. `until` has its limit in word 1 and its
// condition from word 2, whereas `expect` allows no time and starts at word 1. For `draw`, any
// word but "on" switches drawing off.
const std::map<std::string, std::function<void(const Command&)>> kActions{
    {"wait", [](const Command& c) { frames::Step(CeilToInt(c.Number(1) / frames::kSeconds - 0.01f)); }},
    {"until", [](const Command& c) { Await(c.Number(1), c, 2); }},
    {"expect", [](const Command& c) { Await(0, c, 1); }},
    {"key", Key},
    {"mouse", Mouse},
    {"pad", Pad},
    {"touch", Touch},
    {"type", Type},
    {"click", Click},
    {"tap", Tap},
    {"select", [](const Command& c) { padMenu::Select(c.Word(1)); }},
    {"steer", Steer},
    {"walk", Walk},
    {"aim", Aim},
    {"shot", [](const Command& c) { frames::Shoot(c.Word(1)); }},
    {"draw", [](const Command& c) { frames::SetDrawing(c.Word(1) == "on"); }},
    {"close", [](const Command&) { Application::RequestClose(); }},
    {"quit", [](const Command&) { Application::Quit(); }},
};

// Verbs whose result goes into the answer. A verb must not stand in both tables, as this one is
// searched first.
const std::map<std::string, std::function<Json(const Command&)>> kQuestions{
    {"find", Find},
    {"where", Where},
    {"state", [](const Command&) { return GameState(); }},
    {"get",
     [](const Command& c) {
         return Json{{"value", GameStateAt(c.Word(1))}};
     }},
    {"ui",
     [](const Command&) {
         return Json{{"items", lookup::VisibleItems()}};
     }},
    {"sounds",
     [](const Command&) {
         return Json{{"clips", Audio::TakeStartedClips()}};
     }},
    {"stats", [](const Command&) { return frames::TakeStats(); }},
};

}  // namespace

Json Execute(const Command& command) {
    const std::string& verb = command.Word(0);
    if (kQuestions.contains(verb)) return kQuestions.at(verb)(command);
    // Checked before `at`, which would throw an exception that is not a `Failure`.
    if (!kActions.contains(verb)) throw Failure("there is no command '" + verb + "'");
    kActions.at(verb)(command);
    return Json::object();
}
